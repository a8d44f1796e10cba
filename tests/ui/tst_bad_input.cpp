// Bad input of every kind the program meets: a catalogue that is missing, unreadable, empty or
// damaged, pictures and icons that are missing or broken, a missing help page, bad numbers of
// questions and lists too small for a kind. Each case checks the German message the player sees,
// word for word, and that the program is still usable afterwards: a kind can be chosen and played
// where the data allows, and nothing can be started where it does not.

#include "autoplay.h"
#include "support.h"
#include "ui/common/text.h"

#include "catalogue/names.h"
#include "catalogue/reader.h"
#include "ui/help/help_opener.h"
#include "ui/main_window/petalix.h"

#include <QBuffer>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QInputDialog>
#include <QMessageBox>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>


namespace {

// How the catalogue of a case is put in place.
enum class Setup {
    Bytes,        // the row's bytes as Blumen.txt
    Missing,      // no Blumen.txt
    Directory,    // a directory named Blumen.txt
    NoPermission, // the row's bytes, with all permissions taken away
    ReadError,    // a file whose reading fails (a link to this process's memory at address 0)
    Pipe,         // a named pipe without a writer
    EndlessData,  // a link to /dev/zero
    LinkLoop,     // a symbolic link that points back to itself through a second one
    Sparse,       // a file of 4 GiB that holds almost nothing (sparse)
};

// The message of a catalogue that cannot be read, as the error dialog shows it.
QString CatalogueMessage(const QString& where, const QString& reason) {
    return "Der Blumenkatalog kann nicht gelesen werden.\n\nDatei: Blumen.txt\nVerzeichnis: " +
           QDir::toNativeSeparators(QDir::currentPath()) + "\n" +
           (where.isEmpty() ? QString() : where + "\n") + reason +
           "\n\nOhne einen lesbaren Katalog kann kein Quiz gestartet werden.";
}

// The catalogue file as the refusals name it.
QString CatalogueFile() {
    return QDir::toNativeSeparators(QDir::current().absoluteFilePath("Blumen.txt"));
}

QByteArray Lines(const QStringList& lines, const char* end = "\n") {
    return (lines.join(QString::fromLatin1(end)) + QString::fromLatin1(end)).toUtf8();
}

// `count` flowers named after `name`, "#" standing for each one's tag counted from `firstTag`,
// with every field but a simplified name; the lists as InventedFlowers gives them (all three for
// the first 20).
InventedFlowers Full(int count, const std::string& name, const std::string& firstTag = "A") {
    return {.count = count,
            .firstTag = firstTag,
            .name = name,
            .simple = "",
            .sci = "Flora #",
            .alt = "Anderer Name #",
            .colors = {"WG"},
            .periods = {"0408"}};
}

// Colour and gray pictures for every flower of the catalogue in the working directory (for the
// first `count` when given), the title pictures and both icons.
void WritePictures(const WorkDir& dir, int count = -1) {
    dir.WriteCataloguePictures([](int i) { return QColor::fromHsv(i * 37 % 360, 200, 230); },
                               count);
}

// Seven flowers, all in every list.
QStringList SevenFlowers() {
    return SmallCatalogue() + CatalogueLines(Full(4, "Gemeine Blume #", "D"));
}

QStringList Entries(const QComboBox* list) {
    QStringList entries;
    for (int i = 0; i < list->count(); ++i)
        entries << list->itemText(i);
    return entries;
}

const QString kRunOver = QStringLiteral("Petalix|Alle Fragen gestellt. Ende des Quizes.");

// What stands at the path of a picture or an icon.
enum class Stands {
    Bytes,     // a file with the row's bytes; none at all when they are empty
    Pipe,      // a named pipe without a writer
    Directory, // a directory
    LinkLoop,  // a symbolic link that points back to itself through a second one
};

// Replaces whatever stands at `relativePath` in `dir`.
void PutInPlace(const WorkDir& dir, const QString& relativePath, Stands stands,
                const QByteArray& bytes = {}) {
    const QString path = dir.Path() + "/" + relativePath;
    QFile::remove(path);
    switch (stands) {
    case Stands::Bytes:
        if (!bytes.isEmpty())
            dir.WriteBytes(relativePath, bytes);
        break;
    case Stands::Pipe:
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        break;
    case Stands::Directory:
        QVERIFY(QDir().mkpath(path));
        break;
    case Stands::LinkLoop:
        QVERIFY(QFile::link(path + ".Schleife", path));
        QVERIFY(QFile::link(path, path + ".Schleife"));
        break;
    }
}

// A JPEG of `size`, in a smooth gradient (as a photo compresses, not as a solid colour).
QByteArray Jpeg(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = qRgb(x * 255 / size.width(), y * 255 / size.height(), 120);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 85);
    return bytes;
}

// A small JPEG whose header claims `width` x `height` pixels.
QByteArray JpegClaiming(int width, int height) {
    QByteArray bytes = Jpeg({16, 16});
    const qsizetype frame = bytes.indexOf("\xFF\xC0"); // start of frame: length, precision, h, w
    if (frame < 0)
        return {};
    bytes[frame + 5] = char(height >> 8);
    bytes[frame + 6] = char(height & 0xFF);
    bytes[frame + 7] = char(width >> 8);
    bytes[frame + 8] = char(width & 0xFF);
    return bytes;
}

const QString kNotRegularPipe =
    QStringLiteral("Das ist keine gewöhnliche Datei, sondern eine benannte Pipe (FIFO).");

} // namespace

class BadInputTest : public UiFixture {
    Q_OBJECT

private slots:
    void cleanup();

    void unreadableCatalogue_data();
    void unreadableCatalogue();
    void catalogueWithoutUsableFlowers_data();
    void catalogueWithoutUsableFlowers();
    void oddCatalogueStillPlays_data();
    void oddCatalogueStillPlays();
    void tenThousandRecords();
    void nulByteInAName();
    void badPicture_data();
    void badPicture();
    void missingIcon_data();
    void missingIcon();
    void missingHelpPage();
    void helpPageNoRegularFile_data();
    void helpPageNoRegularFile();
    void titlePictureOrPicturesFolderNoFile_data();
    void titlePictureOrPicturesFolderNoFile();
    void badNumberOfQuestions_data();
    void badNumberOfQuestions();
    void listTooSmallForKind_data();
    void listTooSmallForKind();

private:
    // Plays a whole run of `kind` and checks that it ends with the closing message; returns the
    // questions answered.
    int PlayWholeRun(int kind, bool nameList = true, bool pictures = true);
};

void BadInputTest::cleanup() {
    FinishProgram();
}

int BadInputTest::PlayWholeRun(int kind, bool nameList, bool pictures) {
    WindowPlayer player(program_, 1234u + unsigned(kind));
    const int answered = player.PlayRun(kind, nameList, pictures);
    const QStringList messages = player.TakeMessages();
    if (answered <= 0 || messages != QStringList{kRunOver})
        qWarning("kind %d: %d answered, messages: %s", kind, answered,
                 qPrintable(messages.join(" / ")));
    return messages == QStringList{kRunOver} ? answered : -1;
}

void BadInputTest::unreadableCatalogue_data() {
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("where");  // line and column as the message names them
    QTest::addColumn<QString>("reason");

    const QStringList small = SmallCatalogue();
    QStringList badMonth = small;
    badMonth[1] = CatalogueLine({.name = "Gänseblümchen", .period1 = "--03"});
    QStringList letterMonth = small;
    letterMonth[2] = CatalogueLine({.name = "Königskerze", .period1 = "0608", .period2 = "Ma10"});
    QStringList cut = small;
    cut[1] = cut[1].left(67); // ends after the first month of the period "0311"
    QByteArray latin1Month = Lines(small);
    latin1Month.replace("0311", "\xFF"
                                "311");

    QTest::newRow("no catalogue") << Setup::Missing << QByteArray() << ""
                                  << "Die Datei wurde nicht gefunden.";
    QTest::newRow("a directory in its place") << Setup::Directory << QByteArray() << ""
                                              << "Das ist ein Verzeichnis, keine Datei.";
    QTest::newRow("no permission to read") << Setup::NoPermission << Lines(small) << ""
                                           << "Keine Berechtigung, die Datei zu lesen.";
    QTest::newRow("reading fails") << Setup::ReadError << QByteArray() << "Zeile 1"
                                   << "Lesefehler (Ein-/Ausgabefehler).";
    QTest::newRow("a named pipe") << Setup::Pipe << QByteArray() << ""
                                  << "Das ist keine gewöhnliche Datei, sondern eine benannte "
                                     "Pipe (FIFO).";
    QTest::newRow("a link to /dev/zero")
        << Setup::EndlessData << QByteArray() << ""
        << "Das ist keine gewöhnliche Datei, sondern ein Gerät.";
    QTest::newRow("a loop of symbolic links")
        << Setup::LinkLoop << QByteArray() << ""
        << "Die symbolischen Verknüpfungen auf dem Weg zur Datei bilden eine Schleife.";
    QTest::newRow("4 GiB, sparse")
        << Setup::Sparse << QByteArray() << ""
        << "Die Datei ist mit 4096 MB zu groß; ein Blumenkatalog hat höchstens 16 MB.";
    QTest::newRow("an endless first line")
        << Setup::Bytes << QByteArray(3'000'000, 'x') << "Zeile 1"
        << "Zeile 1 ist länger als 4096 Zeichen.";
    QTest::newRow("a month that is no number")
        << Setup::Bytes << Lines(badMonth) << "Zeile 2, Spalte 66"
        << "Monat „--“ ist keine Zahl.";
    QTest::newRow("letters in the second period")
        << Setup::Bytes << Lines(letterMonth) << "Zeile 3, Spalte 71"
        << "Monat „Ma“ ist keine Zahl.";
    // The column counts the line as it stands, leading blanks included.
    QTest::newRow("bad month in an indented line")
        << Setup::Bytes << QByteArray("\n") + Lines({small[0], "  " + badMonth[1]})
        << "Zeile 3, Spalte 68"
        << "Monat „--“ ist keine Zahl.";
    QTest::newRow("a line cut inside a period")
        << Setup::Bytes << Lines(cut) << "Zeile 2, Spalte 68"
        << "Monatsangabe fehlt, die Zeile endet vorher.";
    QTest::newRow("malformed UTF-8 in a month")
        << Setup::Bytes << latin1Month << "Zeile 2, Spalte 66"
        << "Monat „\uFFFD3“ ist keine Zahl.";
    QTest::newRow("CR-only line ends, bad month in line 2")
        << Setup::Bytes << Lines(badMonth, "\r") << "Zeile 2, Spalte 66"
        << "Monat „--“ ist keine Zahl.";
}

// The start-up reports the catalogue once, with file, folder, line and column; then nothing can
// be started, while help, information and leaving still work. Once the file is put right, the
// next start of the program plays.
void BadInputTest::unreadableCatalogue() {
    QFETCH(Setup, setup);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, where);
    QFETCH(QString, reason);
    if (setup == Setup::ReadError && !QFile::exists("/proc/self/mem"))
        QSKIP("no /proc/self/mem on this system");
    StartProgram([&](const WorkDir& dir) {
        dir.WriteStandardData();
        QFile::remove(dir.Path() + "/Blumen.txt");
        const QString file = dir.Path() + "/Blumen.txt";
        switch (setup) {
        case Setup::Bytes:
            dir.WriteBytes("Blumen.txt", bytes);
            break;
        case Setup::Missing:
            break;
        case Setup::Directory:
            QDir().mkpath(file);
            break;
        case Setup::NoPermission:
            dir.WriteBytes("Blumen.txt", bytes);
            QFile::setPermissions(file, {});
            break;
        case Setup::ReadError:
            QFile::link("/proc/self/mem", file);
            break;
        case Setup::Pipe:
            QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
            break;
        case Setup::EndlessData:
            QFile::link("/dev/zero", file);
            break;
        case Setup::LinkLoop:
            QFile::link(dir.Path() + "/Schleife", file);
            QFile::link(file, dir.Path() + "/Schleife");
            break;
        case Setup::Sparse: {
            QFile sparse(file);
            QVERIFY(sparse.open(QIODevice::WriteOnly));
            QVERIFY(sparse.resize(qint64(4) << 30));
            break;
        }
        }
    });
    if (setup == Setup::NoPermission && ::access("Blumen.txt", R_OK) == 0) {
        // Root reads whatever the permissions say.
        TakeErrors();
        QSKIP("permissions do not stop this user from reading (running as root)");
    }

    TfPetalix& w = *program_.main;
    QCOMPARE(TakeErrors(), QStringList{CatalogueMessage(where, reason)});
    QCOMPARE(V(w).edQuestion->text(), "Der Blumenkatalog „Blumen.txt“ fehlt oder ist fehlerhaft.");
    QVERIFY(!V(w).btQuestion->isEnabled());
    for (QAction* kind : {V(w).mQuiz1, V(w).mQuiz2, V(w).mQuiz3, V(w).mQuiz4, V(w).mQuiz5,
                          V(w).mQuiz6, V(w).mQuiz7, V(w).mQuiz8})
        QVERIFY(!kind->isEnabled());
    QVERIFY(!V(w).mOptions->menuAction()->isEnabled());

    // Help and information still answer; the window takes clicks and closes.
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    {
        WindowPlayer player(program_, 1);
        V(w).mHelpAbout->trigger();
        QCOMPARE(player.TakeMessages().size(), 1);
        QTest::mouseClick(V(w).btQuestion, Qt::LeftButton);
        QCOMPARE(player.TakeMessages(), QStringList{});
    }
    QCOMPARE(TakeErrors(), QStringList{});
    V(w).mQuizExit->trigger();
    QVERIFY(!w.isVisible());

    // Put right, the catalogue plays at the next start.
    program_ = {};
    QFile::setPermissions("Blumen.txt", QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (QFileInfo("Blumen.txt").isDir())
        QDir("Blumen.txt").removeRecursively();
    QFile::remove("Blumen.txt");
    dir_->WriteCatalogue(SmallCatalogue());
    WritePictures(*dir_);
    RestartProgram();
    QCOMPARE(TakeErrors(), QStringList{});
    QCOMPARE(PlayWholeRun(1), 3);
}

void BadInputTest::catalogueWithoutUsableFlowers_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("refusal"); // after the catalogue file's name

    const QString noFlower = "“ enthält keine Blume.\nOhne Blumen kann kein Quiz gestartet werden; "
                             "bitte den Katalog prüfen.";
    QTest::newRow("empty") << QByteArray() << noFlower;
    QTest::newRow("only blank lines") << QByteArray("\n   \n\t\n\r\n \xC2\xA0 \n\n") << noFlower;
    InventedFlowers unlisted = Full(2, "Gemeine Blume #");
    unlisted.vary = [](int i, Record& f) { f.lists = i == 0 ? "   " : "4  "; };
    QTest::newRow("no flower in any list")
        << Lines(CatalogueLines(unlisted))
        << "“ enthält keine Blume, die in einer der drei Blumenlisten steht (Spalten 31 bis "
           "33).\nOhne solche Blumen kann kein Quiz gestartet werden; bitte den Katalog prüfen.";
}

// The catalogue reads without a message, but no run can start: every kind says why, and stays
// ready to start; the options can still be changed.
void BadInputTest::catalogueWithoutUsableFlowers() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, refusal);
    StartProgram([&](const WorkDir& dir) {
        dir.WriteStandardData();
        dir.WriteBytes("Blumen.txt", bytes);
    });
    TfPetalix& w = *program_.main;
    QCOMPARE(TakeErrors(), QStringList{});
    WindowPlayer player(program_, 2);
    for (int kind = 1; kind <= 8; ++kind) {
        QCOMPARE(player.PlayRun(kind), 0);
        QCOMPARE(player.TakeMessages(),
                 QStringList{"Petalix|Der Blumenkatalog „" + CatalogueFile() + refusal});
        QCOMPARE(V(w).btQuestion->text(), "Start");
        QVERIFY(V(w).btQuestion->isEnabled());
        QVERIFY(V(w).mOptions->menuAction()->isEnabled());
    }
    V(w).mOptionsFlowersAll->trigger();
    QCOMPARE(player.PlayRun(3), 0);
    QCOMPARE(player.TakeMessages().size(), 1);
}

void BadInputTest::oddCatalogueStillPlays_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("names"); // the name list of kind 1 in the long form

    // "Gänseblümchen" saved with a Latin-1 ü: the byte reads as U+FFFD, the rest stays.
    QByteArray latin1 = Lines(SevenFlowers());
    latin1.replace("Gänseblümchen", "Gänsebl\xFCmchen");
    QTest::newRow("malformed UTF-8 in a name")
        << latin1 << QStringList{"Echte Kamille",           "Gemeine Blume D", "Gemeine Blume E",
                                 "Gemeine Blume F",         "Gemeine Blume G", "Gänsebl\uFFFDmchen",
                                 "Kleinblütige Königskerze"};
    QTest::newRow("CR-only line ends")
        << Lines(SevenFlowers(), "\r")
        << QStringList{"Echte Kamille",           "Gemeine Blume D", "Gemeine Blume E",
                       "Gemeine Blume F",         "Gemeine Blume G", "Gänseblümchen",
                       "Kleinblütige Königskerze"};
}

// The catalogue reads without a message; every kind plays a whole run.
void BadInputTest::oddCatalogueStillPlays() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, names);
    StartProgram([&](const WorkDir& dir) {
        dir.WriteBytes("Blumen.txt", bytes);
        WritePictures(dir);
    });
    TfPetalix& w = *program_.main;
    QCOMPARE(TakeErrors(), QStringList{});
    QCOMPARE(w.Run().State().aFlowers.size(), 7u);
    V(w).mOptionsNamesSimple->trigger();
    V(w).mOptionsNamesShort->trigger();
    QTest::mouseClick(V(w).btQuestion, Qt::LeftButton);
    QCOMPARE(Qt8(NameFormText(w.Run().State().sNameForm)), "long");
    QCOMPARE(Entries(V(w).cobNames), names);
    // Two of the seven flowers have no alternative name for kind 8.
    for (int kind = 1; kind <= 8; ++kind)
        QCOMPARE(PlayWholeRun(kind), kind == 8 ? 5 : 7);
}

// 10 000 records: the first 20 in every list, the rest in the list of all flowers only. Runs draw
// from all of them.
void BadInputTest::tenThousandRecords() {
    StartProgram([](const WorkDir& dir) {
        InventedFlowers numbered = Full(10000, "Blume Nummer #", "00000");
        numbered.vary = [](int i, Record& f) { f.lists = i < 20 ? "123" : "  3"; };
        dir.WriteCatalogue(CatalogueLines(numbered));
        WritePictures(dir, 20);
    });
    TfPetalix& w = *program_.main;
    QCOMPARE(TakeErrors(), QStringList{});
    QCOMPARE(w.Run().State().aFlowers.size(), 10000u);
    QCOMPARE(PlayWholeRun(1), 20);
    QCOMPARE(PlayWholeRun(2), 20);
    // The options can be changed once a kind is chosen again.
    V(w).mQuiz4->trigger();
    V(w).mOptionsFlowersAll->trigger();
    // Without pictures, so that the flowers without picture files can be asked.
    for (int kind : {4, 5, 6, 7, 8})
        QCOMPARE(PlayWholeRun(kind, false, false), 20);
    // The last run asked flowers beyond the first 20.
    const std::vector<bool>& asked = w.Run().State().aAsked;
    QVERIFY(std::count(asked.begin() + 20, asked.end(), true) > 0);
}

// A name holding a NUL byte: no crash, the picture is reported with the whole name, the NUL made
// visible, and the run goes on to its end.
void BadInputTest::nulByteInAName() {
    StartProgram([](const WorkDir& dir) {
        QStringList lines = SmallCatalogue();
        lines << CatalogueLine({.name = QStringLiteral("Klatsch") + QChar(0) + "mohn",
                                .colors = "R",
                                .sciName = "Papaver rhoeas"});
        dir.WriteCatalogue(lines);
        WritePictures(dir);
    });
    TfPetalix& w = *program_.main;
    QCOMPARE(TakeErrors(), QStringList{});
    QCOMPARE(w.Run().State().aFlowers.size(), 4u);
    QCOMPARE(w.Run().State().aFlowers[3].Name, std::string("Klatsch\0mohn", 12));
    QCOMPARE(PlayWholeRun(1), 3);
    const QStringList errors = TakeErrors();
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors[0], "Bild „./pics/Klatsch␀mohn.jpg“ kann nicht geladen werden.\n"
                        "Der Name enthält Steuerzeichen (oben sichtbar gemacht, z. B. ␀); ein "
                        "solches Bild wird nicht geöffnet.");
    QCOMPARE(PlayWholeRun(5, true, false), 4);
}

void BadInputTest::badPicture_data() {
    QTest::addColumn<int>("kind"); // 1: the colour picture, 3: the black-and-white one
    QTest::addColumn<Stands>("stands");
    QTest::addColumn<QByteArray>("bytes"); // empty: no file
    QTest::addColumn<QString>("reason");   // empty: the picture loads

    QFile shipped(QStringLiteral(PETALIX_DATA_DIR) + "/pics/Gaensebluemchen.jpg");
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    const QByteArray jpeg = shipped.readAll();
    QByteArray random(4096, '\0');
    TwisterRandom draws(7);
    for (char& byte : random)
        byte = char(draws.Random(256));
    random[0] = 'x'; // no picture format's signature
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(QColor(20, 200, 20));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    const QByteArray huge = JpegClaiming(30000, 30000);
    QVERIFY(!huge.isEmpty());

    const Stands file = Stands::Bytes;
    QTest::newRow("missing picture") << 1 << file << QByteArray()
                                     << "Die Datei wurde nicht gefunden.";
    QTest::newRow("missing black-and-white picture")
        << 3 << file << QByteArray() << "Die Datei wurde nicht gefunden.";
    QTest::newRow("truncated JPEG, half") << 1 << file << jpeg.left(jpeg.size() / 2) << "";
    QTest::newRow("truncated JPEG, inside the header")
        << 1 << file << jpeg.left(200) << "Die Bilddaten sind fehlerhaft.";
    QTest::newRow("random bytes as a JPEG")
        << 1 << file << random << "Das Dateiformat wird nicht unterstützt.";
    QTest::newRow("random bytes as a black-and-white JPEG")
        << 3 << file << random << "Das Dateiformat wird nicht unterstützt.";
    QTest::newRow("a PNG named .jpg") << 1 << file << png << "";
    QTest::newRow("a camera picture of 6000 x 4000") << 1 << file << Jpeg({6000, 4000}) << "";
    QTest::newRow("30000 x 30000 pixels, beyond the reader's memory limit")
        << 1 << file << huge
        << "Bild zu groß: 30000 × 30000 Pixel. So große Bilder werden nicht geladen.";
    QTest::newRow("a named pipe") << 1 << Stands::Pipe << QByteArray() << kNotRegularPipe;
    QTest::newRow("a named pipe, black-and-white")
        << 3 << Stands::Pipe << QByteArray() << kNotRegularPipe;
    QTest::newRow("a directory") << 1 << Stands::Directory << QByteArray()
                                 << "Das ist ein Verzeichnis, keine Datei.";
    QTest::newRow("a loop of symbolic links")
        << 1 << Stands::LinkLoop << QByteArray()
        << "Die symbolischen Verknüpfungen auf dem Weg zur Datei bilden eine Schleife.";
}

// Kind 1 (colour pictures) or 3 (black-and-white pictures) over seven flowers, the picture of
// "Gänseblümchen" broken: the player sees the message once, and the run ends without that flower.
// A picture that still decodes plays; one larger than the picture area is shown reduced to fit.
void BadInputTest::badPicture() {
    QFETCH(int, kind);
    QFETCH(Stands, stands);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    const QString file = Qt8(PictureFile("Gänseblümchen", kind == 3 ? kPicGray : kPicColor));
    StartProgram([&](const WorkDir& dir) {
        dir.WriteCatalogue(SevenFlowers());
        WritePictures(dir);
        PutInPlace(dir, file, stands, bytes);
    });
    QCOMPARE(TakeErrors(), QStringList{});
    const int answered = PlayWholeRun(kind, false);
    if (reason.isEmpty()) {
        QCOMPARE(answered, 7);
        QCOMPARE(TakeErrors(), QStringList{});
    } else {
        QCOMPARE(answered, 6);
        QCOMPARE(TakeErrors(),
                 QStringList{"Bild „" + file + "“ kann nicht geladen werden.\n" + reason});
    }
    // Whatever was shown fits the picture area.
    const QSizeF shown = V(*program_.main).imFlower->pixmap().deviceIndependentSize();
    QVERIFY2(shown.width() <= 200 && shown.height() <= 150,
             qPrintable(QStringLiteral("%1 x %2").arg(shown.width()).arg(shown.height())));
    // Kind 5 shows no pictures when they are not wanted: all seven flowers play.
    QCOMPARE(PlayWholeRun(5, true, false), 7);
    QCOMPARE(TakeErrors(), QStringList{});
}

void BadInputTest::missingIcon_data() {
    QTest::addColumn<QString>("icon");
    QTest::addColumn<Stands>("stands");
    QTest::addColumn<QString>("reason");
    QTest::newRow("correct.png") << "correct.png" << Stands::Bytes
                                 << "Die Datei wurde nicht gefunden.";
    QTest::newRow("false.png") << "false.png" << Stands::Bytes
                               << "Die Datei wurde nicht gefunden.";
    QTest::newRow("correct.png a named pipe") << "correct.png" << Stands::Pipe << kNotRegularPipe;
    QTest::newRow("false.png a named pipe") << "false.png" << Stands::Pipe << kNotRegularPipe;
}

// Every answer whose mark is missing or no regular file reports the icon; the answers still count
// and the run ends.
void BadInputTest::missingIcon() {
    QFETCH(QString, icon);
    QFETCH(Stands, stands);
    QFETCH(QString, reason);
    StartProgram([&](const WorkDir& dir) {
        dir.WriteCatalogue(SevenFlowers());
        WritePictures(dir);
        PutInPlace(dir, icon, stands);
    });
    TfPetalix& w = *program_.main;
    QCOMPARE(PlayWholeRun(3), 7);
    const int right = w.Run().State().iCorrect;
    const int marked = icon == "correct.png" ? right : 7 - right;
    QVERIFY(marked > 0);
    const QString message = "Bild „" + icon + "“ kann nicht geladen werden.\n" + reason;
    QCOMPARE(TakeErrors(), QStringList(marked, message));
    QCOMPARE(V(w).sgEval->item(0, 1)->text(), "    7");
    QCOMPARE(V(w).sgEval->item(1, 1)->text(), QString::number(right).rightJustified(5));
}

// The help page is handed to the desktop whether it exists or not; the program says nothing and
// plays on.
void BadInputTest::missingHelpPage() {
    StartProgram([](const WorkDir& dir) {
        dir.WriteCatalogue(SevenFlowers());
        WritePictures(dir);
    });
    QVERIFY(!QFile::exists("help.html"));
    DesktopShowsPages desktop(*help_);
    UrlRecorder recorder;
    QDesktopServices::setUrlHandler("file", &recorder, "open");
    V(*program_.main).mHelpHelp->trigger();
    QDesktopServices::unsetUrlHandler("file");
    QCOMPARE(recorder.urls,
             QList<QUrl>{QUrl::fromLocalFile(QDir::current().absoluteFilePath("help.html"))});
    QCOMPARE(TakeErrors(), QStringList{});
    QCOMPARE(PlayWholeRun(1), 7);
}

void BadInputTest::helpPageNoRegularFile_data() {
    QTest::addColumn<Stands>("stands");
    QTest::addColumn<bool>("desktopShowsPages");
    QTest::addColumn<QString>("reason");
    const QString directory = QStringLiteral("Das ist ein Verzeichnis, keine Datei.");
    QTest::newRow("a named pipe, desktop") << Stands::Pipe << true << kNotRegularPipe;
    QTest::newRow("a named pipe, own window") << Stands::Pipe << false << kNotRegularPipe;
    QTest::newRow("a directory, desktop") << Stands::Directory << true << directory;
    QTest::newRow("a directory, own window") << Stands::Directory << false << directory;
}

// A help page that is there but no regular file is refused with a message, whichever way it would
// have been shown: the desktop is not given it, and no help window opens.
void BadInputTest::helpPageNoRegularFile() {
    QFETCH(Stands, stands);
    QFETCH(bool, desktopShowsPages);
    QFETCH(QString, reason);
    StartProgram([&](const WorkDir& dir) {
        dir.WriteCatalogue(SevenFlowers());
        WritePictures(dir);
        PutInPlace(dir, "help.html", stands);
    });
    QList<QUrl> given;
    const DesktopOpener previous = help_->SetDesktop([&](const QUrl& url) {
        given << url;
        return desktopShowsPages;
    });
    V(*program_.main).mHelpHelp->trigger();
    help_->SetDesktop(previous);
    QCOMPARE(given, QList<QUrl>{});
    QCOMPARE(TakeErrors(), QStringList{"Die Hilfeseite „" +
                                       QDir::toNativeSeparators(
                                           QDir::current().absoluteFilePath("help.html")) +
                                       "“ kann nicht geöffnet werden.\n" + reason});
    QVERIFY(!program_.main->findChild<QDialog*>("fHelp"));
    QCOMPARE(PlayWholeRun(1), 7);
}

void BadInputTest::titlePictureOrPicturesFolderNoFile_data() {
    QTest::addColumn<bool>("folderIsAFile");
    QTest::addColumn<QString>("reason");
    QTest::newRow("title picture a named pipe") << false << kNotRegularPipe;
    QTest::newRow("pics a file") << true << "Ein Teil des Pfades ist kein Verzeichnis.";
}

// The title picture is loaded at the start: a pipe in its place, or a file in place of the picture
// folder, is reported then, and the quiz still plays without pictures.
void BadInputTest::titlePictureOrPicturesFolderNoFile() {
    QFETCH(bool, folderIsAFile);
    QFETCH(QString, reason);
    const QString title = Qt8(PictureFile(kTitlePicture, kPicColor));
    StartProgram([&](const WorkDir& dir) {
        dir.WriteCatalogue(SevenFlowers());
        WritePictures(dir);
        if (folderIsAFile) {
            QVERIFY(QDir(dir.Path() + "/pics").removeRecursively());
            dir.WriteBytes("pics", "kein Ordner");
        } else {
            PutInPlace(dir, title, Stands::Pipe);
        }
    });
    const QString message = "Bild „" + title + "“ kann nicht geladen werden.\n" + reason;
    QCOMPARE(TakeErrors(), QStringList{message});
    QVERIFY(V(*program_.main).imFlower->pixmap().isNull());
    // Kind 7 shows the colour title picture and, without pictures wanted, none in its questions.
    QCOMPARE(PlayWholeRun(7, true, false), 7);
    QCOMPARE(TakeErrors(), QStringList{message});
}

void BadInputTest::badNumberOfQuestions_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("message"); // empty: none

    const QString notANumber = "“ ist keine ganze Zahl. Bitte die Anzahl der Fragen in Ziffern "
                               "eingeben. Es bleibt bei 20 Fragen.";
    const QString tooSmall = " ist als Anzahl der Fragen nicht möglich. Es bleibt bei 20 Fragen.";
    const QString outOfRange = "“ liegt außerhalb des zulässigen Bereichs (1 bis 2147483647). Es "
                               "bleibt bei 20 Fragen.";
    QTest::newRow("empty text") << ""
                                << "";
    QTest::newRow("letters") << "zehn"
                             << "„zehn" + notANumber;
    QTest::newRow("0") << "0"
                       << "Ein Quiz braucht mindestens eine Frage; 0" + tooSmall;
    QTest::newRow("-5") << "-5"
                        << "Ein Quiz braucht mindestens eine Frage; -5" + tooSmall;
    QTest::newRow("−5 (minus sign U+2212)") << "−5"
                                            << "„−5" + notANumber;
    QTest::newRow("2147483648") << "2147483648"
                                << "Die Zahl „2147483648" + outOfRange;
    QTest::newRow("99999999999") << "99999999999"
                                 << "Die Zahl „99999999999" + outOfRange;
}

// "Quizfragen ..." with bad text: the message, the number stays 20, and a good number entered
// afterwards rules the next run.
void BadInputTest::badNumberOfQuestions() {
    QFETCH(QString, input);
    QFETCH(QString, message);
    StartProgram([](const WorkDir& dir) {
        dir.WriteCatalogue(SevenFlowers());
        WritePictures(dir);
    });
    TfPetalix& w = *program_.main;
    auto enter = [&](const QString& text) {
        int dialogs = 0;
        ModalResponder responder([&](QWidget* modal) {
            auto* box = qobject_cast<QInputDialog*>(modal);
            QVERIFY(box);
            ++dialogs;
            box->setTextValue(text);
            box->accept();
        });
        V(w).mOptionsQuestions->trigger();
        QCOMPARE(dialogs, 1);
    };
    enter(input);
    QCOMPARE(TakeErrors(), message.isEmpty() ? QStringList{} : QStringList{message});
    QCOMPARE(w.Run().Settings().questionsWanted, 20);
    QCOMPARE(PlayWholeRun(1), 7);

    // The options can be changed once a kind is chosen again.
    V(w).mQuiz2->trigger();
    enter("3");
    QCOMPARE(TakeErrors(), QStringList{});
    QCOMPARE(PlayWholeRun(2), 3);
}

void BadInputTest::listTooSmallForKind_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("list");
    QTest::addColumn<QString>("refusal");

    const char* titles[] = {"Blumen-Bilder (Name)",          "Blumen-Bilder (Auswahl)",
                            "Blütenfarben (Farbe)",          "Blütenfarben (Blumen)",
                            "Blütezeit (Jahreszeit)",        "Blütezeit (Blumen)",
                            "Systematik (wissenschaftlich)", "Systematik (Alternativnamen)"};
    const char* lists[] = {"20 Blumen", "50 Blumen", "Alle Blumen (90)"};
    for (int list = 0; list < 3; ++list) {
        for (int kind = 1; kind <= 8; ++kind) {
            const QString title = QString::fromUtf8(titles[kind - 1]);
            const QString caption = QString::fromUtf8(lists[list]);
            const QString refusal =
                kind == 2 || kind == 4 || kind == 6
                    ? "Für das Quiz „" + title +
                          "“ braucht es 6 Blumen zur Auswahl, die Blumenliste „" + caption +
                          "“ bietet nur 5.\nBitte eine andere Blumenliste oder Quizart wählen."
                    : "In der Blumenliste „" + caption +
                          "“ gibt es keine Blume, die sich für das Quiz „" + title +
                          "“ eignet.\nBitte eine andere Blumenliste oder Quizart wählen.";
            QTest::addRow("kind %d, list %s", kind, lists[list]) << kind << list << refusal;
        }
    }
}

// The list's own flowers lack what the kind needs (or are too few to choose six from); eight
// flowers of the other lists carry every kind. The start in the list is refused and changes
// nothing; the same kind then plays in another list.
void BadInputTest::listTooSmallForKind() {
    QFETCH(int, kind);
    QFETCH(int, list);
    QFETCH(QString, refusal);
    StartProgram([&](const WorkDir& dir) {
        std::string others = "123";
        others[size_t(list)] = ' ';
        std::string only = "   ";
        only[size_t(list)] = char('1' + list);
        InventedFlowers good = Full(8, "Gute Blume #", "0");
        good.vary = [&](int, Record& f) { f.lists = others; };
        // The list holds no flower at all for kind 1, only the first five for kind 2.
        InventedFlowers listed = Full(kind == 1 ? 0 : kind == 2 ? 5 : 8, "Listenblume #", "0");
        listed.vary = [&](int i, Record& f) {
            f.lists = only;
            const bool lacking = i >= 5; // the first five have everything
            switch (kind) {
            case 3:
            case 4:
                if (lacking || kind == 3)
                    f.colors = "-";
                break;
            case 5:
            case 6:
                if (lacking || kind == 5)
                    f.period1 = "";
                break;
            case 7:
                f.sci = i % 2 == 0 ? "Rosa × hybrida" : "Taraxacum sect. Ruderalia";
                break;
            case 8:
                f.alt = "";
                break;
            }
        };
        dir.WriteCatalogue(CatalogueLines(good) + CatalogueLines(listed));
        WritePictures(dir);
    });
    TfPetalix& w = *program_.main;
    QCOMPARE(TakeErrors(), QStringList{});
    QAction* lists[] = {V(w).mOptionsFlowers20, V(w).mOptionsFlowers50, V(w).mOptionsFlowersAll};
    {
        WindowPlayer player(program_, 3);
        lists[list]->trigger();
        QCOMPARE(player.PlayRun(kind), 0);
        QCOMPARE(player.TakeMessages(), QStringList{"Petalix|" + refusal});
    }
    QCOMPARE(V(w).btQuestion->text(), "Start");
    QVERIFY(V(w).btQuestion->isEnabled());
    QVERIFY(V(w).mOptions->menuAction()->isEnabled());
    QCOMPARE(w.Run().Phase(), RunPhase::Ready);

    lists[(list + 1) % 3]->trigger();
    QCOMPARE(PlayWholeRun(kind), 8);
}

QTEST_MAIN(BadInputTest)
#include "tst_bad_input.moc"
