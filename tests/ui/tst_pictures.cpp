// Pictures on screens of both densities: beside "Name.jpg" a "Name@2x.jpg" of twice the size is
// shown at device pixel ratio 2 where the screen's ratio is above 1; at ratio 1 nothing changes.
// The suite runs twice, with QT_SCALE_FACTOR=1 and =2; PETALIX_EXPECTED_RATIO says which.

#include "ui/common/picture_reads.h"
#include "ui/common/pictures.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <stdexcept>

#include <sys/stat.h>

namespace {

// The message LoadPicture gives for `path`; empty when it loads.
QString LoadError(QLabel& label, const std::string& path) {
    try {
        LoadPicture(&label, path);
        return {};
    } catch (const std::runtime_error& e) {
        return QString::fromStdString(e.what());
    }
}

// Whether the centre of `shown` is clearly blue (or else clearly red), the colours the pictures
// of a pair are written in.
bool CentreIs(const QPixmap& shown, bool blue) {
    const QColor centre = shown.toImage().pixelColor(shown.width() / 2, shown.height() / 2);
    const bool ok = blue ? centre.blue() > 200 && centre.red() < 60
                         : centre.red() > 200 && centre.blue() < 60;
    if (!ok)
        qWarning("centre %s", qPrintable(centre.name()));
    return ok;
}

} // namespace

class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void loadsTheSizeForTheScreen_data();
    void loadsTheSizeForTheScreen();
    void unusableAskedFileFailsEvenWithADoubleSizeOne_data();
    void unusableAskedFileFailsEvenWithADoubleSizeOne();
    void largerPicturesDecodedToFitTheArea_data();
    void largerPicturesDecodedToFitTheArea();
    void pipesRefusedWithoutWaiting();
    void readAtOnceAsOneByOne();

private:
    void Write(const QString& file, QSize size, Qt::GlobalColor colour);
    QTemporaryDir dir;
    qreal ratio = 1;
};

void PicturesTest::Write(const QString& file, QSize size, Qt::GlobalColor colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QVERIFY(image.save(dir.filePath(file), "JPEG", 95));
}

void PicturesTest::initTestCase() {
    QVERIFY(dir.isValid());
    ratio = qApp->devicePixelRatio();
    const QByteArray expected = qgetenv("PETALIX_EXPECTED_RATIO");
    QVERIFY2(!expected.isEmpty(), "PETALIX_EXPECTED_RATIO not set");
    QCOMPARE(ratio, expected.toDouble());

    Write("Pair.jpg", {200, 150}, Qt::red);
    Write("Pair@2x.jpg", {400, 300}, Qt::blue);
    Write("Single.jpg", {200, 150}, Qt::red);
    Write("Broken.jpg", {200, 150}, Qt::red);
    QFile broken(dir.filePath("Broken@2x.jpg"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();
    Write("Missing@2x.jpg", {400, 300}, Qt::blue);
    QFile garbled(dir.filePath("Garbled.jpg"));
    QVERIFY(garbled.open(QIODevice::WriteOnly));
    garbled.write("not a picture");
    garbled.close();
    Write("Garbled@2x.jpg", {400, 300}, Qt::blue);
    Write("Wide.jpg", {1200, 600}, Qt::red);
    Write("Tall.jpg", {300, 600}, Qt::red);
    Write("WiderOnly.jpg", {400, 100}, Qt::red);
    Write("TallerOnly.jpg", {100, 300}, Qt::red);
    Write("Camera.jpg", {6000, 4000}, Qt::red);
    Write("Big.jpg", {800, 600}, Qt::red);
    Write("Big@2x.jpg", {1600, 1200}, Qt::blue);
    Write("Fitting.jpg", {200, 150}, Qt::red);
    Write("Fitting@2x.jpg", {1600, 1200}, Qt::blue);
    Write("Piped.jpg", {200, 150}, Qt::red);
    for (const char* pipe : {"Pipe.jpg", "Piped@2x.jpg"})
        QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath(pipe)).constData(), 0600), 0);
}

void PicturesTest::loadsTheSizeForTheScreen_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("doubleSizeUsable");
    QTest::addColumn<bool>("doubleSizeExists");
    QTest::newRow("with a double-size picture") << "Pair.jpg" << true << true;
    QTest::newRow("without one") << "Single.jpg" << false << false;
    QTest::newRow("with an unreadable one") << "Broken.jpg" << false << true;
}

void PicturesTest::loadsTheSizeForTheScreen() {
    QFETCH(QString, file);
    QFETCH(bool, doubleSizeUsable);
    QFETCH(bool, doubleSizeExists);
    // A picture without a double-size one is the normal case for a small source: it is shown
    // without any message, also at ratio 2 (LoadPicture would throw, Qt would warn).
    if (!doubleSizeExists)
        QTest::failOnWarning(QRegularExpression(".*"));
    QLabel label;
    LoadPicture(&label, dir.filePath(file).toStdString());
    const QPixmap shown = label.pixmap();
    const bool doubled = doubleSizeUsable && ratio > 1;
    QCOMPARE(shown.size(), doubled ? QSize(400, 300) : QSize(200, 150));
    QCOMPARE(shown.devicePixelRatio(), doubled ? 2.0 : 1.0);
    // Either way it takes the room of a 200 x 150 picture.
    QCOMPARE(shown.deviceIndependentSize(), QSizeF(200, 150));
    QVERIFY(CentreIs(shown, doubled));
}

void PicturesTest::unusableAskedFileFailsEvenWithADoubleSizeOne_data() {
    QTest::addColumn<QString>("file"); // beside a readable double-size picture
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << "Missing.jpg"
                             << "Die Datei wurde nicht gefunden.";
    QTest::newRow("no picture") << "Garbled.jpg"
                                << "Das Dateiformat wird nicht unterstützt.";
}

void PicturesTest::unusableAskedFileFailsEvenWithADoubleSizeOne() {
    QFETCH(QString, file);
    QFETCH(QString, reason);
    QLabel label;
    LoadPicture(&label, dir.filePath("Single.jpg").toStdString());
    const std::string asked = dir.filePath(file).toStdString();
    QCOMPARE(LoadError(label, asked),
             QString::fromStdString("Bild „" + asked + "“ kann nicht geladen werden.\n") + reason);
    QCOMPARE(label.pixmap().size(), QSize(200, 150)); // keeps what it showed
}

void PicturesTest::largerPicturesDecodedToFitTheArea_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("fitted"); // logical pixels
    QTest::addColumn<bool>("doubled"); // shown from the double-size file at ratio 2
    QTest::newRow("wide, no double size") << "Wide.jpg" << QSize(200, 100) << false;
    QTest::newRow("tall, no double size") << "Tall.jpg" << QSize(75, 150) << false;
    // One side fits, the other does not: the picture does not fit.
    QTest::newRow("only wider than the area") << "WiderOnly.jpg" << QSize(200, 50) << false;
    QTest::newRow("only taller than the area") << "TallerOnly.jpg" << QSize(50, 150) << false;
    QTest::newRow("camera-sized, no double size") << "Camera.jpg" << QSize(200, 133) << false;
    QTest::newRow("both too large") << "Big.jpg" << QSize(200, 150) << true;
    QTest::newRow("double size too large") << "Fitting.jpg" << QSize(200, 150) << true;
}

// A picture larger than its 200 x 150 area is decoded at the size that fits the area, in device
// pixels of the screen, its proportions kept; at ratio 2 a double-size file is preferred as ever.
void PicturesTest::largerPicturesDecodedToFitTheArea() {
    QFETCH(QString, file);
    QFETCH(QSize, fitted);
    QFETCH(bool, doubled);
    QTest::failOnWarning(QRegularExpression(".*"));
    QLabel label;
    label.resize(200, 150);
    LoadPicture(&label, dir.filePath(file).toStdString());
    const QPixmap shown = label.pixmap();
    QCOMPARE(shown.deviceIndependentSize().toSize(), fitted);
    QCOMPARE(shown.size(), fitted * ratio);
    QVERIFY(CentreIs(shown, doubled && ratio > 1));
}

// A pipe in place of a picture is refused at once, with the reason; one in place of the double-size
// file leaves the asked picture shown.
void PicturesTest::pipesRefusedWithoutWaiting() {
    QLabel label;
    const std::string pipe = dir.filePath("Pipe.jpg").toStdString();
    QCOMPARE(LoadError(label, pipe),
             QString::fromStdString("Bild „" + pipe +
                                    "“ kann nicht geladen werden.\nDas ist keine gewöhnliche "
                                    "Datei, sondern eine benannte Pipe (FIFO)."));
    LoadPicture(&label, dir.filePath("Piped.jpg").toStdString());
    QCOMPARE(label.pixmap().size(), QSize(200, 150));
    QCOMPARE(label.pixmap().devicePixelRatio(), 1.0);
}

// Pictures read at once on several threads give what reading them one by one gives, each in its
// place: the same picture, or the same message, for more pictures than a question has.
void PicturesTest::readAtOnceAsOneByOne() {
    const QStringList files = {"Pair.jpg",    "Missing.jpg", "Single.jpg", "Garbled.jpg",
                               "Broken.jpg",  "Wide.jpg",    "Pipe.jpg",   "Fitting.jpg",
                               "Big.jpg",     "Camera.jpg",  "Tall.jpg",   "Pair.jpg"};
    const PictureArea area{{200, 150}, ratio};
    std::vector<PictureRequest> requests;
    for (const QString& file : files)
        requests.push_back({dir.filePath(file).toStdString(), area});
    const std::vector<PictureRead> reads = ReadPicturesAtOnce(requests);
    QCOMPARE(reads.size(), requests.size());
    int failed = 0;
    for (size_t i = 0; i < requests.size(); ++i) {
        const QString what = files[int(i)];
        try {
            const QImage alone = ReadPictureForArea(requests[i].path, area);
            QVERIFY2(!reads[i].failure, qPrintable(what));
            QCOMPARE(reads[i].picture, alone);
            QCOMPARE(reads[i].picture.devicePixelRatio(), alone.devicePixelRatio());
        } catch (const std::runtime_error& alone) {
            ++failed;
            QVERIFY2(reads[i].failure, qPrintable(what));
            try {
                std::rethrow_exception(reads[i].failure);
            } catch (const std::runtime_error& atOnce) {
                QCOMPARE(QString(atOnce.what()), QString(alone.what()));
            }
        }
    }
    QCOMPARE(failed, 3); // missing, no picture, a pipe
}

QTEST_MAIN(PicturesTest)
#include "tst_pictures.moc"
