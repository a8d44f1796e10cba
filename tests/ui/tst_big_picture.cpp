// Big pictures: which file of a picture a window shows (the largest there is for the big picture
// window, the one with the device pixels the frame needs for the browser and the cards), the big
// picture window's size on the screen the test runs on (CTest runs it on a large and a small
// screen, and at device pixel ratio 2), and opening it from every flower picture: the main
// window, the six-picture window, the review, the browser and the cards.

#include "autoplay.h"
#include "support.h"

#include "catalogue/names.h"
#include "quiz/kinds.h"
#include "ui/big_picture/big_picture.h"
#include "ui/big_picture/shown_picture.h"
#include "ui/browser/browser.h"
#include "ui/common/sized_pictures.h"
#include "ui/common/text.h"
#include "ui/main_window/petalix.h"
#include "ui/six_pictures/flowers.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTableWidget>
#include <QtTest>

namespace {

// The colour each size of the fixture's pictures is painted in, to tell the files apart.
const QColor kScaleColor[5] = {{}, {220, 30, 30}, {30, 180, 30}, {30, 30, 220}, {230, 200, 20}};

// A solid picture of `scale` times 200 × 150 pixels at `path` (relative to the working directory,
// "./pics/…").
void WriteSized(const std::string& path, int scale) {
    QImage image(200 * scale, 150 * scale, QImage::Format_RGB32);
    image.fill(kScaleColor[scale]);
    const QString file = QString::fromStdString(SizedPictureFile(path, scale));
    QDir().mkpath(QFileInfo(file).path());
    if (!image.save(file))
        qFatal("cannot write %s", qPrintable(file));
}

// The scale of the fixture file an image was read from, by its colour.
int ScaleOf(const QImage& image) {
    const QColor centre = image.pixelColor(image.width() / 2, image.height() / 2);
    for (int scale = 1; scale <= 4; ++scale)
        if (std::abs(centre.red() - kScaleColor[scale].red()) < 30 &&
            std::abs(centre.green() - kScaleColor[scale].green()) < 30 &&
            std::abs(centre.blue() - kScaleColor[scale].blue()) < 30)
            return scale;
    return 0;
}

enum Flower { Klatschmohn, Enzian, Kornblume, Sonnenblume, Margerite, Rose, Lavendel };

QStringList BigCatalogue() {
    return {
        CatalogueLine({.name = "Klatschmohn", .colors = "R", .sciName = "Papaver rhoeas"}),
        CatalogueLine({.name = "Stängelloser Enzian", .colors = "B", .sciName = "Gentiana acaulis"}),
        CatalogueLine({.name = "Kornblume", .colors = "B", .sciName = "Centaurea cyanus"}),
        CatalogueLine({.name = "Sonnenblume", .colors = "G", .sciName = "Helianthus annuus"}),
        CatalogueLine({.name = "Wiesen-Margerite", .colors = "W", .sciName = "Leucanthemum vulgare"}),
        CatalogueLine({.name = "Garten-Rose", .colors = "R", .sciName = "Rosa × hybrida"}),
        CatalogueLine({.name = "Echter Lavendel", .colors = "V", .sciName = "Lavandula angustifolia"}),
    };
}

QByteArray BigFacts() {
    return "name\tpicture\tpicture_note\n"
           "Stängelloser Enzian\tplate\tHistorische Tafel; die Blüten sind in Wirklichkeit "
           "tiefblau.\n";
}

template <typename T> T* Child(QWidget* root, const char* name) {
    T* found = root->findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

// The big picture window open over `window`, if any.
TfBigPicture* BigPictureOver(QWidget* window) {
    for (TfBigPicture* big : window->findChildren<TfBigPicture*>())
        if (big->isVisible())
            return big;
    return nullptr;
}

QString CaptionOf(TfBigPicture* big) {
    return Child<QLabel>(big, "laBigCaption")->text();
}

} // namespace

class BigPictureTest : public UiFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fittedSize_data();
    void fittedSize();
    void room();
    void sizedFileNames_data();
    void sizedFileNames();
    void learningFrame_data();
    void learningFrame();
    void frameTakesTheFileItNeeds_data();
    void frameTakesTheFileItNeeds();
    void frameWithoutAnyFileNamesIt();
    void windowShowsTheLargestFile_data();
    void windowShowsTheLargestFile();
    void windowFitsTheScreen();
    void fromTheMainWindow();
    void fromTheMainWindowByKeyboard();
    void fromTheSixPictureWindow();
    void fromTheReview();
    void fromTheBrowser();

private:
    TfBrowser* OpenBrowser();
};

void BigPictureTest::init() {
    StartProgram([](const WorkDir& dir) {
        dir.WriteCatalogue(BigCatalogue());
        dir.WriteCataloguePictures([](int i) { return QColor::fromHsv(i * 50, 200, 220); });
        dir.WriteBytes("Blumenfakten.tsv", BigFacts());
    });
}

void BigPictureTest::cleanup() {
    FinishProgram();
}

TfBrowser* BigPictureTest::OpenBrowser() {
    TfPetalix& w = *program_.main;
    w.findChild<QAction*>("mQuizBrowse")->trigger();
    auto* browser = w.findChild<TfBrowser*>("fBrowser");
    if (!browser || !QTest::qWaitFor([browser] { return QApplication::activeWindow() == browser; }))
        return nullptr;
    return browser;
}

void BigPictureTest::fittedSize_data() {
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<QSize>("room");
    QTest::addColumn<QSize>("shown");
    QTest::newRow("fits") << QSize(800, 600) << QSize(1000, 900) << QSize(800, 600);
    QTest::newRow("never enlarged") << QSize(200, 150) << QSize(1000, 900) << QSize(200, 150);
    QTest::newRow("exactly") << QSize(800, 600) << QSize(800, 600) << QSize(800, 600);
    QTest::newRow("too wide") << QSize(800, 600) << QSize(400, 600) << QSize(400, 300);
    QTest::newRow("too high") << QSize(800, 600) << QSize(800, 300) << QSize(400, 300);
    QTest::newRow("small screen") << QSize(800, 600) << QSize(600, 380) << QSize(506, 380);
    QTest::newRow("tiny room") << QSize(800, 600) << QSize(1, 1) << QSize(1, 1);
    QTest::newRow("no room") << QSize(800, 600) << QSize(0, 0) << QSize();
}

void BigPictureTest::fittedSize() {
    QFETCH(QSize, pixels);
    QFETCH(QSize, room);
    QFETCH(QSize, shown);
    QCOMPARE(FittedPictureSize(pixels, room), shown);
}

// The room for the picture: the screen's area less the frame and the window's own controls.
void BigPictureTest::room() {
    QCOMPARE(BigPictureRoom(QRect(0, 0, 1920, 1200), QMargins(4, 30, 4, 4), QSize(24, 120)),
             QSize(1888, 1046));
    QCOMPARE(BigPictureRoom(QRect(100, 50, 640, 480), QMargins(), QSize(20, 100)),
             QSize(620, 380));
    QCOMPARE(BigPictureRoom(QRect(0, 0, 100, 80), QMargins(10, 40, 10, 10), QSize(100, 100)),
             QSize(1, 1));
}

void BigPictureTest::sizedFileNames_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("scale");
    QTest::addColumn<QString>("sized");
    QTest::newRow("colour @3x") << "./pics/Klatschmohn.jpg" << 3 << "./pics/Klatschmohn@3x.jpg";
    QTest::newRow("gray @4x") << "./pics/Klatschmohn2.jpg" << 4 << "./pics/Klatschmohn2@4x.jpg";
    QTest::newRow("scale 1 is the file") << "./pics/Mohn.jpg" << 1 << "./pics/Mohn.jpg";
    QTest::newRow("dots in the name") << "./pics/St._Johann.jpg" << 2 << "./pics/St._Johann@2x.jpg";
    QTest::newRow("dot only in a folder") << "./a.b/Mohn" << 2 << "./a.b/Mohn@2x";
    QTest::newRow("no folder") << "Blumen.jpg" << 3 << "Blumen@3x.jpg";
}

void BigPictureTest::sizedFileNames() {
    QFETCH(QString, path);
    QFETCH(int, scale);
    QFETCH(QString, sized);
    QCOMPARE(QString::fromStdString(SizedPictureFile(path.toStdString(), scale)), sized);
}

void BigPictureTest::learningFrame_data() {
    QTest::addColumn<QSize>("available");
    QTest::addColumn<QSize>("frame");
    QTest::newRow("room enough") << QSize(1280, 1000) << QSize(400, 300);
    QTest::newRow("narrow") << QSize(640, 1000) << QSize(280, 210);
    QTest::newRow("low") << QSize(1280, 450) << QSize(280, 210);
    QTest::newRow("never below 200 × 150") << QSize(300, 200) << QSize(200, 150);
}

void BigPictureTest::learningFrame() {
    QFETCH(QSize, available);
    QFETCH(QSize, frame);
    QCOMPARE(LearningPictureFrame(available, 360, 220), frame);
}

void BigPictureTest::frameTakesTheFileItNeeds_data() {
    QTest::addColumn<QList<int>>("present"); // the scales written
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<int>("scale"); // of the file shown
    QTest::addColumn<QSize>("logical");
    QTest::addColumn<QSize>("pixels");
    const QList<int> all{1, 2, 3, 4};
    QTest::newRow("the @2x file at 400 × 300")
        << all << 1.0 << QSize(400, 300) << 2 << QSize(400, 300) << QSize(400, 300);
    QTest::newRow("ratio 2: the @4x file")
        << all << 2.0 << QSize(400, 300) << 4 << QSize(400, 300) << QSize(800, 600);
    QTest::newRow("ratio 1.5: the @3x file")
        << all << 1.5 << QSize(400, 300) << 3 << QSize(400, 300) << QSize(600, 450);
    QTest::newRow("ratio 2 without @4x: the next larger one there is")
        << QList<int>{1, 2, 3} << 2.0 << QSize(400, 300) << 3 << QSize(400, 300)
        << QSize(600, 450);
    QTest::newRow("ratio 2 with @2x only: shown at 400 × 300, not smaller")
        << QList<int>{1, 2} << 2.0 << QSize(400, 300) << 2 << QSize(400, 300) << QSize(400, 300);
    QTest::newRow("without @2x: the larger one, made smaller")
        << QList<int>{1, 4} << 1.0 << QSize(400, 300) << 4 << QSize(400, 300) << QSize(400, 300);
    QTest::newRow("only 200 × 150: never enlarged")
        << QList<int>{1} << 1.0 << QSize(400, 300) << 1 << QSize(200, 150) << QSize(200, 150);
    QTest::newRow("the quiz's frame takes the small file")
        << all << 1.0 << QSize(200, 150) << 1 << QSize(200, 150) << QSize(200, 150);
}

// The browser and the cards show 400 × 300 from the @2x file, on denser screens from the file
// with the device pixels; never larger than the file has pixels.
void BigPictureTest::frameTakesTheFileItNeeds() {
    QFETCH(QList<int>, present);
    QFETCH(double, ratio);
    QFETCH(QSize, frame);
    QFETCH(int, scale);
    QFETCH(QSize, logical);
    QFETCH(QSize, pixels);
    const std::string path = "./pics/Probe.jpg";
    for (int s : present)
        WriteSized(path, s);
    const SizedPicture picture = ReadPictureForFrame(path, frame, ratio);
    QCOMPARE(ScaleOf(picture.image), scale);
    QCOMPARE(QString::fromStdString(picture.file),
             QString::fromStdString(SizedPictureFile(path, scale)));
    QCOMPARE(picture.logical, logical);
    QCOMPARE(picture.image.size(), pixels);
    QCOMPARE(picture.image.deviceIndependentSize().toSize(), logical);
}

// A larger file that cannot be read is passed over; where none can, the error names the file of
// 200 × 150.
void BigPictureTest::frameWithoutAnyFileNamesIt() {
    const std::string path = "./pics/Probe.jpg";
    WriteSized(path, 1);
    dir_->WriteBytes("pics/Probe@2x.jpg", "kein Bild");
    QCOMPARE(ScaleOf(ReadPictureForFrame(path, QSize(400, 300), 1).image), 1);
    QCOMPARE(ScaleOf(ReadLargestPicture(path, QSize(900, 900), 1).image), 1);
    try {
        ReadLargestPicture("./pics/Fehlt.jpg", QSize(900, 900), 1);
        QFAIL("a missing picture was read");
    } catch (const std::runtime_error& error) {
        QVERIFY2(QString::fromUtf8(error.what()).startsWith("Bild „./pics/Fehlt.jpg“"), error.what());
    }
    // The big picture window reports it and opens nothing.
    TfPetalix& w = *program_.main;
    QVERIFY(!OpenBigPicture(&w, BigPictureRequest{"./pics/Fehlt.jpg", "Fehlt", {}}, *errors_));
    const QStringList errors = TakeErrors();
    QCOMPARE(errors.size(), 1);
    QVERIFY(errors.front().contains("./pics/Fehlt.jpg"));
    QVERIFY(!BigPictureOver(&w));
}

void BigPictureTest::windowShowsTheLargestFile_data() {
    QTest::addColumn<QList<int>>("present");
    QTest::addColumn<int>("scale");
    QTest::newRow("@4x") << QList<int>{1, 2, 3, 4} << 4;
    QTest::newRow("@3x") << QList<int>{1, 2, 3} << 3;
    QTest::newRow("@2x") << QList<int>{1, 2} << 2;
    QTest::newRow("200 × 150") << QList<int>{1} << 1;
}

// The big picture window shows the largest file there is, at its own size where the screen has
// the room; what the picture is stands above it, the note below.
void BigPictureTest::windowShowsTheLargestFile() {
    QFETCH(QList<int>, present);
    QFETCH(int, scale);
    TfPetalix& w = *program_.main;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const std::string path = "./pics/Probe2.jpg";
    for (int s : present)
        WriteSized(path, s);
    TfBigPicture* big =
        OpenBigPicture(&w, BigPictureRequest{path, "Probe (Schwarzweißbild)", "Eine Notiz."}, *errors_);
    QVERIFY(big);
    QVERIFY(QTest::qWaitForWindowExposed(big));
    QCOMPARE(QString::fromStdString(big->ShownFile()),
             QString::fromStdString(SizedPictureFile(path, scale)));
    auto* picture = Child<QLabel>(big, "imBigPicture");
    QCOMPARE(ScaleOf(picture->pixmap().toImage()), scale);
    const QSize own(200 * scale, 150 * scale);
    const QRect available = w.screen()->availableGeometry();
    if (own.width() + 60 <= available.width() && own.height() + 160 <= available.height())
        QCOMPARE(big->ShownSize(), own); // room enough: never smaller, never larger
    else
        QVERIFY(big->ShownSize().width() <= own.width());
    QCOMPARE(picture->size(), big->ShownSize());
    QCOMPARE(big->windowTitle(), "Großes Bild – Probe (Schwarzweißbild)");
    QCOMPARE(CaptionOf(big), "Probe (Schwarzweißbild)");
    QCOMPARE(Child<QLabel>(big, "laBigNote")->text(), "Eine Notiz.");
    QCOMPARE(Child<QLabel>(big, "laBigNote")->textFormat(), Qt::PlainText);
    QCOMPARE(Child<QLabel>(big, "laBigCaption")->textFormat(), Qt::PlainText);
    QCOMPARE(picture->accessibleName(), "Großes Bild: Probe (Schwarzweißbild)");
    QVERIFY(big->isModal());
    QCOMPARE(big->parentWidget(), &w);
    QTest::keyClick(big, Qt::Key_Escape);
    QTRY_VERIFY(!BigPictureOver(&w));
}

// On the screen this test runs on, the window fits whole, its picture at the size the screen
// allows, its proportions kept. CTest runs the test on a large screen (the picture at its 800 ×
// 600 pixels), a small one and at device pixel ratio 2 (made smaller to fit).
void BigPictureTest::windowFitsTheScreen() {
    const QByteArray expected = qgetenv("PETALIX_EXPECTED_SCREEN"); // "1920x1200", logical
    TfPetalix& w = *program_.main;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QRect available = w.screen()->availableGeometry();
    if (!expected.isEmpty())
        QCOMPARE(QString("%1x%2").arg(w.screen()->geometry().width()).arg(w.screen()->geometry().height()),
                 QString::fromLatin1(expected));
    const std::string path = "./pics/Probe.jpg";
    for (int s : {1, 2, 3, 4})
        WriteSized(path, s);
    TfBigPicture* big = OpenBigPicture(&w, BigPictureRequest{path, "Probe", {}}, *errors_);
    QVERIFY(big);
    QVERIFY(QTest::qWaitForWindowExposed(big));
    QVERIFY2(available.contains(big->frameGeometry()),
             qPrintable(QString("%1,%2 %3x%4 in %5x%6")
                            .arg(big->frameGeometry().x())
                            .arg(big->frameGeometry().y())
                            .arg(big->frameGeometry().width())
                            .arg(big->frameGeometry().height())
                            .arg(available.width())
                            .arg(available.height())));
    const QSize shown = big->ShownSize();
    QVERIFY(std::abs(shown.width() * 3 - shown.height() * 4) <= 4);
    const bool roomy = available.width() >= 1000 && available.height() >= 800;
    if (roomy)
        QCOMPARE(shown, QSize(800, 600));
    else
        QVERIFY(shown.width() < 800 && shown.height() < 600);
    // At least as large as the window's height and width allow (the controls need a little).
    QVERIFY(shown.height() >= std::min(600, available.height() - 160) ||
            shown.width() >= std::min(800, available.width() - 60));
    // Device pixels from the file where the screen has more of them.
    const QImage image = Child<QLabel>(big, "imBigPicture")->pixmap().toImage();
    QCOMPARE(image.deviceIndependentSize().toSize(), shown);
    QVERIFY(image.width() <= 800);
    big->close();
    QTRY_VERIFY(!BigPictureOver(&w));
}

// The main window's picture: the title picture, the picture of an open question without the
// flower's name, and after the answer the flower with the note on its picture.
void BigPictureTest::fromTheMainWindow() {
    TfPetalix& w = *program_.main;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTest::mouseDClick(V(w).imFlower, Qt::LeftButton);
    TfBigPicture* big = BigPictureOver(&w);
    QVERIFY(big);
    QCOMPARE(CaptionOf(big), "Titelbild");
    QCOMPARE(QString::fromStdString(big->ShownFile()), "./pics/Blumen.jpg");
    big->close();
    QTRY_VERIFY(!BigPictureOver(&w));

    // Kind 3 asks the colours of a flower shown in gray.
    V(w).mQuiz3->trigger();
    QTest::mouseClick(V(w).btQuestion, Qt::LeftButton);
    QCOMPARE(w.Run().Phase(), RunPhase::Asking);
    const TFlower& asked = w.Run().State().aFlowers[size_t(w.Run().State().iFlower)];
    QTest::mouseDClick(V(w).imFlower, Qt::LeftButton);
    big = BigPictureOver(&w);
    QVERIFY(big);
    QCOMPARE(CaptionOf(big), "Bild der Frage");
    QVERIFY(!CaptionOf(big).contains(Qt8(asked.Name)));
    QVERIFY(!big->windowTitle().contains(Qt8(asked.Name)));
    QVERIFY(Child<QLabel>(big, "laBigNote")->isHidden());
    QCOMPARE(big->ShownFile(), PictureFile(asked.Name, PicType::Gray));
    big->close();
    QTRY_VERIFY(!BigPictureOver(&w));

    // Answered: the flower's name, and the note of a plate.
    QTest::mouseClick(V(w).btQuestion, Qt::LeftButton);
    QVERIFY(w.Run().Phase() != RunPhase::Asking);
    QTest::mouseDClick(V(w).imFlower, Qt::LeftButton);
    big = BigPictureOver(&w);
    QVERIFY(big);
    QCOMPARE(CaptionOf(big), Qt8(asked.Name) + " (Schwarzweißbild)");
    const bool plate = asked.Name == "Stängelloser Enzian";
    QCOMPARE(Child<QLabel>(big, "laBigNote")->text(),
             plate ? "Historische Tafel; die Blüten sind in Wirklichkeit tiefblau." : "");
    big->close();
    QTRY_VERIFY(!BigPictureOver(&w));
}

// Tab reaches the picture after every specified control; "+" on it shows it large, and a ring
// shows its focus.
void BigPictureTest::fromTheMainWindowByKeyboard() {
    TfPetalix& w = *program_.main;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    V(w).mQuiz5->trigger();
    V(w).cbPicture->setFocus();
    QTest::keyClick(V(w).cbPicture, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), V(w).imFlower);
    auto* ring = w.findChild<QWidget*>("focusRing");
    QVERIFY(ring && ring->isVisible());
    QVERIFY(ring->geometry().contains(V(w).imFlower->geometry()));
    QVERIFY(V(w).imFlower->accessibleDescription().contains("„+“"));
    QTest::keyClick(V(w).imFlower, Qt::Key_Plus);
    TfBigPicture* big = BigPictureOver(&w);
    QVERIFY(big);
    QCOMPARE(CaptionOf(big), "Titelbild");
    QTest::keyClick(big, Qt::Key_Escape);
    QTRY_VERIFY(!BigPictureOver(&w));
    // A click does not take the focus to the picture: the keys stay with the answer.
    V(w).btQuestion->setFocus();
    QTest::mouseClick(V(w).imFlower, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), V(w).btQuestion);
    QTest::keyClick(V(w).btQuestion, Qt::Key_Tab);
    QVERIFY(!ring->isVisible());
}

// In the six-picture window a double click on a picture, or "+" on the box below it, shows the
// picture named by its place only, and leaves the ticks as they were; the tab order stays.
void BigPictureTest::fromTheSixPictureWindow() {
    TfPetalix& w = *program_.main;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    TfFlowers& f = *program_.flowers;
    QString byClick, byKey, title;
    bool tickedAfter = true;
    QString focusAfterTab;
    bool firstTicked = false;
    WhenModalOpens([&](QWidget* modal) {
        QCOMPARE(modal, &f);
        // A click ticks; a double click, as a mouse sends it (a click, then the double click),
        // shows the picture and leaves the tick as it was.
        QTest::mouseClick(S(f).imFlower1, Qt::LeftButton);
        firstTicked = S(f).cbFlower1->isChecked();
        QTest::mouseClick(S(f).imFlower3, Qt::LeftButton);
        QTest::mouseDClick(S(f).imFlower3, Qt::LeftButton);
        TfBigPicture* big = BigPictureOver(&f);
        QVERIFY(big);
        byClick = CaptionOf(big);
        title = big->windowTitle();
        QCOMPARE(big->ShownFile(), ShownPictureFile(S(f).imFlower3));
        big->close();
        QTRY_VERIFY(!BigPictureOver(&f));
        tickedAfter = S(f).cbFlower3->isChecked();
        // The double click alone, as a test sends it, neither.
        QTest::mouseDClick(S(f).imFlower3, Qt::LeftButton);
        QTRY_VERIFY(BigPictureOver(&f));
        BigPictureOver(&f)->close();
        QTRY_VERIFY(!BigPictureOver(&f));
        tickedAfter = tickedAfter || S(f).cbFlower3->isChecked();
        QTest::keyClick(S(f).cbFlower5, Qt::Key_Plus);
        big = BigPictureOver(&f);
        QVERIFY(big);
        byKey = CaptionOf(big);
        big->close();
        QTRY_VERIFY(!BigPictureOver(&f));
        f.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &f);
        S(f).cbFlower6->setFocus();
        QTest::keyClick(S(f).cbFlower6, Qt::Key_Tab);
        focusAfterTab = QApplication::focusWidget()->objectName();
        QTest::mouseClick(S(f).btAnswer, Qt::LeftButton);
    });
    V(w).mQuiz2->trigger();
    QTest::mouseClick(V(w).btQuestion, Qt::LeftButton);
    QVERIFY(firstTicked);
    QCOMPARE(byClick, "Bild 3");
    QCOMPARE(title, "Großes Bild – Bild 3");
    QVERIFY(!tickedAfter);
    QCOMPARE(byKey, "Bild 5");
    QCOMPARE(focusAfterTab, "btAnswer");
}

// The review: a double click on a thumbnail, or "+" in the table, shows the row's picture with
// the flower's name; a double click elsewhere in the row opens the browser, as before.
void BigPictureTest::fromTheReview() {
    TfPetalix& w = *program_.main;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    {
        // The player closes every modal window while it lives; the big pictures are the test's.
        WindowPlayer player(program_, 4);
        QVERIFY(player.PlayRun(1) > 0);
    }
    w.findChild<QAction*>("mQuizReview")->trigger();
    QDialog* review = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == "fReview" && window->isVisible())
            review = qobject_cast<QDialog*>(window);
    QVERIFY(review);
    auto* table = Child<QTableWidget>(review, "tbReview");
    const int flower = table->item(0, 0)->data(Qt::UserRole).toInt();
    const QString name = Qt8(w.Run().State().aFlowers[size_t(flower)].Name);
    const QRect thumbnail = table->visualItemRect(table->item(0, 1));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, thumbnail.center());
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, thumbnail.center());
    TfBigPicture* big = BigPictureOver(review);
    QVERIFY(big);
    QCOMPARE(CaptionOf(big), name);
    QCOMPARE(big->ShownFile(), PictureFile(w.Run().State().aFlowers[size_t(flower)].Name, PicType::Color));
    QVERIFY(!w.findChild<TfBrowser*>("fBrowser"));
    big->close();
    QTRY_VERIFY(!BigPictureOver(review));

    table->setFocus();
    table->selectRow(0);
    QTest::keyClick(table, Qt::Key_Plus);
    big = BigPictureOver(review);
    QVERIFY(big);
    QCOMPARE(CaptionOf(big), name);
    big->close();
    QTRY_VERIFY(!BigPictureOver(review));

    // As a mouse sends it: a click, then the double click.
    const QRect question = table->visualItemRect(table->item(0, 2));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, question.center());
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, question.center());
    QTRY_VERIFY(w.findChild<TfBrowser*>("fBrowser"));
    QVERIFY(!BigPictureOver(review));
    w.findChild<TfBrowser*>("fBrowser")->close();
    review->close();
}

// The browser's picture: its name, gray where it shows gray, the note of a plate; reached by Tab
// after the list.
void BigPictureTest::fromTheBrowser() {
    TfPetalix& w = *program_.main;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    TfBrowser* browser = OpenBrowser();
    QVERIFY(browser);
    browser->ShowFlower(Enzian);
    auto* picture = Child<QLabel>(browser, "imPicture");
    Child<QWidget>(browser, "lbFlowers")->setFocus();
    QTest::keyClick(Child<QWidget>(browser, "lbFlowers"), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), picture);
    QTest::keyClick(picture, Qt::Key_Plus);
    TfBigPicture* big = BigPictureOver(browser);
    QVERIFY(big);
    QCOMPARE(CaptionOf(big), "Stängelloser Enzian");
    QCOMPARE(Child<QLabel>(big, "laBigNote")->text(),
             "Historische Tafel; die Blüten sind in Wirklichkeit tiefblau.");
    QCOMPARE(big->ShownFile(), PictureFile("Stängelloser Enzian", PicType::Color));
    big->close();
    QTRY_VERIFY(!BigPictureOver(browser));
    // The note stands below the browser's picture as well.
    QCOMPARE(Child<QLabel>(browser, "laPictureNote")->text(),
             "Historische Tafel; die Blüten sind in Wirklichkeit tiefblau.");

    Child<QCheckBox>(browser, "cbGray")->setChecked(true);
    browser->ShowFlower(Kornblume);
    QVERIFY(Child<QLabel>(browser, "laPictureNote")->isHidden());
    QTest::mouseDClick(picture, Qt::LeftButton);
    big = BigPictureOver(browser);
    QVERIFY(big);
    QCOMPARE(CaptionOf(big), "Kornblume (Schwarzweißbild)");
    QCOMPARE(big->ShownFile(), PictureFile("Kornblume", PicType::Gray));
    QVERIFY(Child<QLabel>(big, "laBigNote")->isHidden());
    big->close();
    QTRY_VERIFY(!BigPictureOver(browser));
    browser->close();
}

QTEST_MAIN(BigPictureTest)
#include "tst_big_picture.moc"
