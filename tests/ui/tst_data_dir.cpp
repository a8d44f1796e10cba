// Finding the data: a start in a folder with the catalogue stays there, a start elsewhere moves
// into the installation's data folder next to the program, and a catalogue missing from both
// places is reported with both of them.

#include "support.h"

#include "ui/program/data_dir.h"
#include "ui/six_pictures/flowers.h"
#include "ui/main_window/petalix.h"

#include <QDir>
#include <QtTest>

namespace {

// The layout of an installation under a prefix, as configured.
QString DataUnder(const QString& prefix) {
    return QDir::cleanPath(prefix + QStringLiteral("/" PETALIX_TEST_DATADIR "/petalix"));
}
QString BinUnder(const QString& prefix) {
    return QDir::cleanPath(prefix + QStringLiteral("/" PETALIX_TEST_BINDIR));
}

} // namespace

class DataDirTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void installedDataFollowsThePrefix_data();
    void installedDataFollowsThePrefix();
    void startFolderDecides_data();
    void startFolderDecides();
    void startUpReadsTheInstalledData();
    void missingCatalogueNamesBothPlaces();
};

void DataDirTest::cleanup() {
    QVERIFY2(OpenWindows().isEmpty(), qPrintable(OpenWindows().join(", ") + " left open"));
}

void DataDirTest::installedDataFollowsThePrefix_data() {
    QTest::addColumn<QString>("prefix");
    QTest::newRow("system") << "/usr";
    QTest::newRow("local") << "/usr/local";
    QTest::newRow("relocated, with blanks") << "/home/anna/Meine Programme/petalix";
    QTest::newRow("with dot segments") << "/opt/x/../petalix";
}

void DataDirTest::installedDataFollowsThePrefix() {
    QFETCH(QString, prefix);
    QCOMPARE(InstalledDataDirectory(BinUnder(prefix)), DataUnder(prefix));
}

void DataDirTest::startFolderDecides_data() {
    QTest::addColumn<bool>("catalogueInStart");
    QTest::addColumn<bool>("dataFolderExists");
    QTest::addColumn<bool>("catalogueInData");
    QTest::addColumn<QString>("expectedFolder"); // "start" or "data"
    QTest::addColumn<int>("placesLookedIn");
    QTest::addColumn<bool>("noteNamesBoth");

    // A checkout's data/ or any folder with a catalogue wins, even next to an installation.
    QTest::newRow("catalogue in start folder") << true << true << true << "start" << 1 << false;
    QTest::newRow("installed data") << false << true << true << "data" << 2 << false;
    QTest::newRow("no installation") << false << false << false << "start" << 2 << true;
    QTest::newRow("installation without catalogue")
        << false << true << false << "data" << 2 << true;
}

void DataDirTest::startFolderDecides() {
    QFETCH(bool, catalogueInStart);
    QFETCH(bool, dataFolderExists);
    QFETCH(bool, catalogueInData);
    QFETCH(QString, expectedFolder);
    QFETCH(int, placesLookedIn);
    QFETCH(bool, noteNamesBoth);

    WorkDir dir;
    const QString start = dir.Path() + QStringLiteral("/Dokumente");
    const QString prefix = dir.Path() + QStringLiteral("/prefix");
    const QString data = DataUnder(prefix);
    QVERIFY(QDir().mkpath(start));
    if (catalogueInStart)
        dir.WriteBytes(QStringLiteral("Dokumente/Blumen.txt"), "x\n");
    if (dataFolderExists)
        QVERIFY(QDir().mkpath(data));
    if (catalogueInData)
        dir.WriteBytes(QDir(dir.Path()).relativeFilePath(data + QStringLiteral("/Blumen.txt")),
                       "x\n");
    QVERIFY(QDir::setCurrent(start));

    EnterDataDirectory(BinUnder(prefix));

    QCOMPARE(QDir::currentPath(), expectedFolder == QLatin1String("start") ? start : data);
    const QStringList looked = DataDirectoriesLookedIn();
    QCOMPARE(looked.size(), placesLookedIn);
    QCOMPARE(looked.first(), start);
    if (placesLookedIn > 1)
        QCOMPARE(looked[1], data);
    const QString note = DataDirectoriesNote();
    QCOMPARE(!note.isEmpty(), noteNamesBoth);
    if (noteNamesBoth) {
        QVERIFY2(note.contains(QDir::toNativeSeparators(start)), qPrintable(note));
        QVERIFY2(note.contains(QDir::toNativeSeparators(data)), qPrintable(note));
    }
}

void DataDirTest::startUpReadsTheInstalledData() {
    WorkDir dir;
    const QString prefix = dir.Path() + QStringLiteral("/prefix");
    const QString data = QDir(dir.Path()).relativeFilePath(DataUnder(prefix));
    dir.WriteBytes(data + QStringLiteral("/Blumen.txt"),
                   (SmallCatalogue().join(u'\n') + u'\n').toUtf8());
    dir.WritePicture(QDir(data).filePath(QStringLiteral("pics/Blumen.jpg")), kTitleColor);
    dir.WritePicture(QDir(data).filePath(QStringLiteral("pics/Blumen2.jpg")), kTitleGray);
    QVERIFY(QDir().mkpath(dir.Path() + QStringLiteral("/home")));
    QVERIFY(QDir::setCurrent(dir.Path() + QStringLiteral("/home")));
    ErrorCapture errors;

    EnterDataDirectory(BinUnder(prefix));
    Program program = CreateProgram(errors);

    QVERIFY2(errors.messages.isEmpty(), qPrintable(errors.messages.join("\n")));
    QCOMPARE(program.main->Run().State().aFlowers.size(), size_t{3});
    QCOMPARE(WhatIsShown(V(*program.main).imFlower->pixmap()), Shown::ColorTitle);
}

void DataDirTest::missingCatalogueNamesBothPlaces() {
    WorkDir dir;
    const QString prefix = dir.Path() + QStringLiteral("/prefix");
    ErrorCapture errors;

    EnterDataDirectory(BinUnder(prefix));
    Program program = CreateProgram(errors);

    QCOMPARE(errors.messages.size(), 1);
    const QString& message = errors.messages[0];
    for (const QString& part :
         {QStringLiteral("Blumen.txt"), QStringLiteral("Gesucht in: "),
          QDir::toNativeSeparators(dir.Path()), QDir::toNativeSeparators(DataUnder(prefix))})
        QVERIFY2(message.contains(part), qPrintable(message));
}

QTEST_MAIN(DataDirTest)
#include "tst_data_dir.moc"
