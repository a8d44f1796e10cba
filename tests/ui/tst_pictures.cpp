// Pictures on screens of both densities: beside "Name.jpg" a "Name@2x.jpg" of twice the size is
// shown at device pixel ratio 2 where the screen's ratio is above 1; at ratio 1 nothing changes.
// In a window scaled up, the larger files (up to "Name@4x.jpg") are drawn from. Photos are
// shown upright by their EXIF orientation, and a JPEG cut short is refused. The suite runs
// twice, with QT_SCALE_FACTOR=1 and =2; PETALIX_EXPECTED_RATIO says which.

#include "support/jpeg_exif.h"
#include "ui/common/picture_reads.h"
#include "ui/common/pictures.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageWriter>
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
    const bool ok =
        blue ? centre.blue() > 200 && centre.red() < 60 : centre.red() > 200 && centre.blue() < 60;
    if (!ok)
        qWarning("centre %s", qPrintable(centre.name()));
    return ok;
}

bool CentreNear(const QPixmap& shown, const QColor& colour) {
    const QColor centre = shown.toImage().pixelColor(shown.width() / 2, shown.height() / 2);
    const bool ok = std::abs(centre.red() - colour.red()) < 40 &&
                    std::abs(centre.green() - colour.green()) < 40 &&
                    std::abs(centre.blue() - colour.blue()) < 40;
    if (!ok)
        qWarning("centre %s, not %s", qPrintable(centre.name()), qPrintable(colour.name()));
    return ok;
}

// A JPEG of `size`, its upper half red and its lower half blue; progressive where asked.
QByteArray HalfRedJpeg(QSize size, bool progressive = false) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::blue);
    for (int y = 0; y < size.height() / 2; ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(255, 0, 0));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(95);
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return bytes;
}

QByteArray WithOrientation(const QByteArray& jpeg, int orientation, const QByteArray& extra = {}) {
    return QByteArray::fromStdString(
        WithExifOrientation(jpeg.toStdString(), orientation, extra.toStdString()));
}

enum class Edge { Top, Bottom, Left, Right };

// Whether the picture's red half lies at `edge` (and its blue half opposite).
bool RedAt(const QPixmap& shown, Edge edge) {
    const QImage image = shown.toImage();
    const int w = image.width(), h = image.height();
    const QPoint near[] = {
        {w / 2, h / 8}, {w / 2, h - 1 - h / 8}, {w / 8, h / 2}, {w - 1 - w / 8, h / 2}};
    const QPoint opposite[] = {near[1], near[0], near[3], near[2]};
    const QColor red = image.pixelColor(near[int(edge)]);
    const QColor blue = image.pixelColor(opposite[int(edge)]);
    const bool ok = red.red() > 200 && red.blue() < 60 && blue.blue() > 200 && blue.red() < 60;
    if (!ok)
        qWarning("at the edge %s, opposite %s", qPrintable(red.name()), qPrintable(blue.name()));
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
    void smallestFileThatCoversTheArea_data();
    void smallestFileThatCoversTheArea();
    void reloadedForANewScale();
    void readAtOnceAsOneByOne();
    void exifOrientationShownUpright_data();
    void exifOrientationShownUpright();
    void jpegCutShortRefused_data();
    void jpegCutShortRefused();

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
    Write("Steps.jpg", {200, 150}, Qt::red);
    Write("Steps@2x.jpg", {400, 300}, Qt::blue);
    Write("Steps@3x.jpg", {600, 450}, Qt::green);
    Write("Steps@4x.jpg", {800, 600}, Qt::yellow);
    Write("Gap.jpg", {200, 150}, Qt::red);
    Write("Gap@4x.jpg", {800, 600}, Qt::yellow);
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
    // The asked file covers the area at ratio 2 already: it is the smallest that does.
    QTest::newRow("both too large") << "Big.jpg" << QSize(200, 150) << false;
    QTest::newRow("double size too large") << "Fitting.jpg" << QSize(200, 150) << true;
}

// A picture larger than its 200 x 150 area is decoded at the size that fits the area, in device
// pixels of the screen, its proportions kept; at ratio 2 a double-size file is taken where the
// asked one does not cover the area.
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

// In a window scaled as a whole, the picture is drawn at its own size times the window's factor,
// from the smallest of Name.jpg, Name@2x.jpg, Name@3x.jpg and Name@4x.jpg whose pixels cover the
// area in device pixels, else from the largest there is; a 200 × 150 file is enlarged only where
// no larger one lies beside it.
void PicturesTest::smallestFileThatCoversTheArea_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QColor>("atRatio1");
    QTest::addColumn<QColor>("atRatio2");
    const QColor red(Qt::red), blue(Qt::blue), green(Qt::green), yellow(Qt::yellow);
    QTest::newRow("the layout's size") << "Steps.jpg" << 1.0 << red << blue;
    QTest::newRow("half as large again") << "Steps.jpg" << 1.5 << blue << green;
    QTest::newRow("twice as large") << "Steps.jpg" << 2.0 << blue << yellow;
    QTest::newRow("three times: at ratio 2 the largest there is")
        << "Steps.jpg" << 3.0 << green << yellow;
    QTest::newRow("smaller than the layout") << "Steps.jpg" << 0.7 << red << blue;
    QTest::newRow("only a four-times file beside it") << "Gap.jpg" << 1.5 << yellow << yellow;
    QTest::newRow("no larger file: enlarged") << "Single.jpg" << 1.5 << red << red;
}

void PicturesTest::smallestFileThatCoversTheArea() {
    QFETCH(QString, file);
    QFETCH(double, scale);
    QFETCH(QColor, atRatio1);
    QFETCH(QColor, atRatio2);
    QTest::failOnWarning(QRegularExpression(".*"));
    QLabel label;
    const QSize area(qRound(200 * scale), qRound(150 * scale));
    label.resize(area);
    SetPictureScale(&label, scale);
    LoadPicture(&label, dir.filePath(file).toStdString());
    const QPixmap shown = label.pixmap();
    QVERIFY(CentreNear(shown, ratio > 1 ? atRatio2 : atRatio1));
    // It fills the area (to a pixel: proportions kept), in the screen's device pixels.
    const QSizeF drawn = shown.deviceIndependentSize();
    QVERIFY2(std::abs(drawn.width() - area.width()) <= 1 &&
                 std::abs(drawn.height() - area.height()) <= 1,
             qPrintable(QString("%1 x %2").arg(drawn.width()).arg(drawn.height())));
    if (scale != 1)
        QVERIFY(std::abs(shown.width() - area.width() * ratio) <= 1);
    QCOMPARE(ShownPicturePath(&label), dir.filePath(file).toStdString());
}

// A picture loaded again after its window was scaled is drawn for the new size, from the path it
// was loaded from; a label that shows no picture stays empty.
void PicturesTest::reloadedForANewScale() {
    QLabel label;
    label.resize(200, 150);
    LoadPicture(&label, dir.filePath("Steps.jpg").toStdString());
    QVERIFY(CentreNear(label.pixmap(), ratio > 1 ? QColor(Qt::blue) : QColor(Qt::red)));
    label.resize(400, 300);
    SetPictureScale(&label, 2);
    ReloadPicture(&label);
    QCOMPARE(label.pixmap().deviceIndependentSize(), QSizeF(400, 300));
    QVERIFY(CentreNear(label.pixmap(), ratio > 1 ? QColor(Qt::yellow) : QColor(Qt::blue)));
    label.resize(200, 150);
    SetPictureScale(&label, 1);
    ReloadPicture(&label);
    QCOMPARE(label.pixmap().deviceIndependentSize(), QSizeF(200, 150));

    QLabel empty;
    ReloadPicture(&empty);
    QVERIFY(empty.pixmap().isNull());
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

void PicturesTest::exifOrientationShownUpright_data() {
    QTest::addColumn<QSize>("stored");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QSize>("shown"); // logical pixels, in the area of 200 x 150
    QTest::addColumn<Edge>("red");    // where the upper half of the stored picture is shown

    QTest::newRow("1, as stored") << QSize(80, 60) << 1 << QSize(80, 60) << Edge::Top;
    QTest::newRow("3, half a turn") << QSize(80, 60) << 3 << QSize(80, 60) << Edge::Bottom;
    QTest::newRow("5, mirrored on the diagonal")
        << QSize(80, 60) << 5 << QSize(60, 80) << Edge::Left;
    QTest::newRow("6, a portrait turned right")
        << QSize(80, 60) << 6 << QSize(60, 80) << Edge::Right;
    QTest::newRow("7, mirrored on the other diagonal")
        << QSize(80, 60) << 7 << QSize(60, 80) << Edge::Right;
    QTest::newRow("8, turned left") << QSize(80, 60) << 8 << QSize(60, 80) << Edge::Left;
    // Decoded smaller to fit: the size to decode at is that of the picture as stored.
    QTest::newRow("6, a camera portrait decoded to fit")
        << QSize(1800, 1200) << 6 << QSize(100, 150) << Edge::Right;
    QTest::newRow("8, a wide camera picture decoded to fit")
        << QSize(1200, 2400) << 8 << QSize(200, 100) << Edge::Left;
}

// A photo's EXIF orientation turns it upright in its area, at its own size where it fits, else
// decoded at the size that fits, with width and height swapped for orientations 5 to 8.
void PicturesTest::exifOrientationShownUpright() {
    QFETCH(QSize, stored);
    QFETCH(int, orientation);
    QFETCH(QSize, shown);
    QFETCH(Edge, red);
    const QString file =
        dir.filePath(QStringLiteral("Exif%1-%2.jpg").arg(orientation).arg(stored.width()));
    QFile photo(file);
    QVERIFY(photo.open(QIODevice::WriteOnly));
    photo.write(WithOrientation(HalfRedJpeg(stored), orientation));
    photo.close();
    QLabel label;
    label.resize(200, 150);
    LoadPicture(&label, file.toStdString());
    QCOMPARE(label.pixmap().deviceIndependentSize().toSize(), shown);
    QVERIFY(RedAt(label.pixmap(), red));
    // The review's thumbnails are read the same way.
    const QImage thumbnail = ReadPictureToFit(file.toStdString(), {80, 60});
    QCOMPARE(thumbnail.size(), shown.scaled(80, 60, Qt::KeepAspectRatio));
    QVERIFY(RedAt(QPixmap::fromImage(thumbnail), red));
}

void PicturesTest::jpegCutShortRefused_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason"); // empty: it loads

    const QString cut =
        "Die Bilddaten sind unvollständig: die Datei endet vor dem Ende des Bildes.";
    const QByteArray jpeg = HalfRedJpeg({400, 300});
    const QByteArray progressive = HalfRedJpeg({400, 300}, true);
    // An EXIF segment holding an end marker, as a camera's preview picture ends with one.
    const QByteArray withPreview = WithOrientation(jpeg, 1, QByteArray("\xFF\xD8\xFF\xD9", 4));
    QTest::newRow("whole") << jpeg << "";
    QTest::newRow("whole, with bytes after its end") << jpeg + QByteArray(100, '\0') + "Kamera"
                                                     << "";
    QTest::newRow("whole, progressive") << progressive << "";
    QTest::newRow("cut at half") << jpeg.left(jpeg.size() / 2) << cut;
    QTest::newRow("its end marker cut off") << jpeg.left(jpeg.size() - 2) << cut;
    QTest::newRow("progressive, cut at half") << progressive.left(progressive.size() / 2) << cut;
    QTest::newRow("cut short after a preview's end marker")
        << withPreview.left(withPreview.size() / 2) << cut;
    QTest::newRow("cut inside the header") << jpeg.left(200) << "Die Bilddaten sind fehlerhaft.";
}

// A JPEG cut short is refused like any picture that cannot be read, not shown half grey.
void PicturesTest::jpegCutShortRefused() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    const QString file = dir.filePath("Cut.jpg");
    QFile picture(file);
    QVERIFY(picture.open(QIODevice::WriteOnly | QIODevice::Truncate));
    picture.write(bytes);
    picture.close();
    QLabel label;
    const QString error = LoadError(label, file.toStdString());
    if (reason.isEmpty()) {
        QCOMPARE(error, QString());
        QVERIFY(RedAt(label.pixmap(), Edge::Top));
    } else {
        QCOMPARE(error, "Bild „" + file + "“ kann nicht geladen werden.\n" + reason);
        QVERIFY(label.pixmap().isNull());
    }
}

QTEST_MAIN(PicturesTest)
#include "tst_pictures.moc"
