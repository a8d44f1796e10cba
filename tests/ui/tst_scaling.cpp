// The windows scaled as a whole: on a screen too small for the layout they are scaled down until
// they fit, with "Großansicht" (F11) they fill the screen, and unmarked they return to the layout.
// The suite runs on three screens, named by PETALIX_TEST_SCREEN: "small" (640 × 480), "projector"
// (1280 × 1024) and "scaled" (1280 × 1024 at QT_SCALE_FACTOR=2, 640 × 512 logical pixels).

#include "autoplay.h"
#include "support.h"

#include "catalogue/names.h"
#include "ui/common/pictures.h"
#include "ui/common/placement.h"
#include "ui/common/scaling.h"
#include "ui/common/text.h"

#include <QApplication>
#include <QImage>
#include <QScreen>
#include <QWindow>
#include <QtTest>

#include <map>

namespace {

enum class Screen { Small, Projector, Scaled };

Screen TestScreen() {
    const QByteArray name = qgetenv("PETALIX_TEST_SCREEN");
    if (name == "small")
        return Screen::Small;
    if (name == "scaled")
        return Screen::Scaled;
    if (name != "projector")
        qFatal("PETALIX_TEST_SCREEN is „%s“, not small, projector or scaled", name.constData());
    return Screen::Projector;
}

// The pictures of the fixture: each file at its own size in its own colour, so that a picture
// shows which file it was drawn from.
const QColor kOneTimes{220, 30, 30}; // Name.jpg, 200 × 150
const QColor kTwoTimes{30, 30, 220}; // Name@2x.jpg, 400 × 300
const QColor kIconColour{0, 160, 0}; // correct.png, false.png and their @2x

void WritePicture(const WorkDir& dir, const QString& path, QSize size, const QColor& colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    dir.WriteBytes(path, {});
    if (!image.save(dir.Path() + "/" + path))
        qFatal("cannot write %s", qPrintable(path));
}

// Eight flowers, every picture at 200 × 150 and at 400 × 300 beside it.
void WriteData(const WorkDir& dir) {
    dir.WriteCatalogue(CatalogueLines({.count = 8}));
    QStringList pictures = {"pics/Blumen", "pics/Blumen2"};
    for (const std::string& name : SampleNames(8))
        for (PicType type : {PicType::Color, PicType::Gray})
            pictures << Qt8(PictureFile(name, type)).chopped(4);
    for (const QString& base : pictures) {
        WritePicture(dir, base + ".jpg", {200, 150}, kOneTimes);
        WritePicture(dir, base + "@2x.jpg", {400, 300}, kTwoTimes);
    }
    dir.WriteBytes("help.html", "<html><body><h1>Hilfe</h1><p>Text.</p></body></html>");
    for (const char* icon : {"correct", "false"}) {
        WritePicture(dir, QString::fromLatin1(icon) + ".png", {31, 31}, kIconColour);
        WritePicture(dir, QString::fromLatin1(icon) + "@2x.png", {62, 62}, kIconColour);
    }
}

bool Near(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) < 30 && std::abs(a.green() - b.green()) < 30 &&
           std::abs(a.blue() - b.blue()) < 30;
}

QColor Centre(const QPixmap& pixmap) {
    const QImage image = pixmap.toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

// Whether a picture drawn at `drawn` fills an area of `area`: the scaled picture keeps its
// proportions, which whole pixels may round a pixel off the area's.
bool Fills(QSizeF drawn, QSize area) {
    return std::abs(drawn.width() - area.width()) <= 1 &&
           std::abs(drawn.height() - area.height()) <= 1;
}

QRect OnScreen(const QWidget* widget) {
    return {widget->mapToGlobal(QPoint(0, 0)), widget->size()};
}

// The controls a window lays out in fixed pixels: the children of its client area.
QList<QWidget*> Controls(QWidget* area) {
    return area->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
}

// What a window's scaling sets: each control's geometry and font size, and the window's size.
struct Snapshot {
    QSize window;
    std::map<QString, std::pair<QRect, int>> controls;
    std::vector<int> gridColumns;
    bool operator==(const Snapshot&) const = default;
};

Snapshot Take(QWidget* window, QWidget* area) {
    Snapshot shot{window->size(), {}, {}};
    for (QWidget* control : Controls(area))
        shot.controls[control->objectName()] = {control->geometry(), control->font().pixelSize()};
    if (auto* grid = area->findChild<QTableWidget*>("sgEval"))
        shot.gridColumns = {grid->columnWidth(0), grid->columnWidth(1), grid->rowHeight(0)};
    return shot;
}

// Fails naming the control when a shown control of `area` lies outside the screen's available
// area or is set in a font under 10 pixels.
void ExpectInsideAndLegible(QWidget* area, const QRect& available) {
    for (QWidget* control : Controls(area)) {
        if (!control->isVisible())
            continue;
        QVERIFY2(available.contains(OnScreen(control)),
                 qPrintable(control->objectName() + " outside the screen"));
        QVERIFY2(control->font().pixelSize() < 0 || control->font().pixelSize() >= 10,
                 qPrintable(control->objectName() + " set in a font under 10 pixels"));
    }
}

} // namespace

class ScalingTest : public UiFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void factorForScreen_data();
    void factorForScreen();
    void scaledRectsKeepNeighboursTouching();
    void mainWindowFitsTheScreen();
    void everyAnswerGroupInsideTheScreen();
    void sixPictureWindowFitsTheScreen();
    void largeViewFillsTheScreen();
    void largeViewByKeyDuringARun();
    void unmarkingRestoresTheLayout();
    void solutionPictureGivesBackTheScaledPicture();
    void otherWindowsFitTheScreen();

private:
    TfPetalix* w_ = nullptr;
    QRect available_;
};

void ScalingTest::init() {
    StartProgram(WriteData);
    w_ = program_.main.get();
    available_ = w_->screen()->availableGeometry();
    switch (TestScreen()) {
    case Screen::Small:
        QCOMPARE(available_.size(), QSize(640, 480));
        break;
    case Screen::Projector:
        QCOMPARE(available_.size(), QSize(1280, 1024));
        break;
    case Screen::Scaled:
        QCOMPARE(available_.size(), QSize(640, 512));
        QCOMPARE(w_->screen()->devicePixelRatio(), 2.0);
        break;
    }
}

void ScalingTest::cleanup() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window != program_.main.get() &&
            window != program_.flowers.get())
            window->close();
    if (program_.main)
        program_.main->hide();
    FinishProgram();
}

// The factor for a screen: what scales (the layout's client area), what does not (the menu bar,
// the window manager's frame), "Großansicht" or not, and the smallest factor.
void ScalingTest::factorForScreen_data() {
    QTest::addColumn<QSize>("content");
    QTest::addColumn<int>("fixedHeight");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<bool>("large");
    QTest::addColumn<double>("factor");
    const QSize main(865, 323);
    const QSize six(810, 440);
    const QMargins frame(1, 25, 1, 1); // a title bar and thin borders
    QTest::newRow("main window fits: the layout's size")
        << main << 25 << QRect(0, 0, 1280, 1024) << frame << false << 1.0;
    QTest::newRow("main window fills a projector")
        << main << 25 << QRect(0, 0, 1280, 1024) << frame << true << 1278.0 / 865;
    QTest::newRow("main window, 640 × 480: the width decides")
        << main << 25 << QRect(0, 0, 640, 480) << frame << false << 638.0 / 865;
    QTest::newRow("main window, 640 × 480, large: no larger")
        << main << 25 << QRect(0, 0, 640, 480) << frame << true << 638.0 / 865;
    QTest::newRow("main window, a wide low screen: the height decides")
        << main << 25 << QRect(0, 30, 1920, 400) << frame << true << (400.0 - 26 - 25) / 323;
    QTest::newRow("six pictures on a projector")
        << six << 0 << QRect(0, 0, 1280, 1024) << frame << true << 1278.0 / 810;
    QTest::newRow("six pictures, 640 × 480")
        << six << 0 << QRect(0, 0, 640, 480) << frame << false << 638.0 / 810;
    QTest::newRow("six pictures, 1366 × 768 at scale 2")
        << six << 0 << QRect(0, 0, 683, 384) << frame << false << (384.0 - 26) / 440;
    QTest::newRow("too small even at the smallest factor")
        << main << 25 << QRect(0, 0, 320, 240) << frame << false << kSmallestScale;
    QTest::newRow("too small, large")
        << six << 0 << QRect(0, 0, 320, 240) << frame << true << kSmallestScale;
}

void ScalingTest::factorForScreen() {
    QFETCH(QSize, content);
    QFETCH(int, fixedHeight);
    QFETCH(QRect, available);
    QFETCH(QMargins, frame);
    QFETCH(bool, large);
    QFETCH(double, factor);
    const double chosen = FitFactor(FillFactor(content, fixedHeight, available, frame), large);
    QVERIFY2(std::abs(chosen - factor) < 1e-9, qPrintable(QString::number(chosen, 'g', 12)));
}

// Scaled by edges, controls that touch in the layout touch when scaled, and factor 1 changes
// nothing.
void ScalingTest::scaledRectsKeepNeighboursTouching() {
    const QRect left(10, 48, 200, 150);
    const QRect right(210, 48, 39, 150); // touches `left`
    for (double factor : {kSmallestScale, 0.7353, 1.0, 1.4774, 1.58}) {
        const QRect a = ScaledRect(left, factor);
        const QRect b = ScaledRect(right, factor);
        QCOMPARE(a.right() + 1, b.left());
        QCOMPARE(a.top(), b.top());
    }
    QCOMPARE(ScaledRect(left, 1), left);
    QCOMPARE(ScaledPixels(17, 1.4774), 25);
    QCOMPARE(ScaledPixels(15, kSmallestScale), 10);
}

// Shown, the main window is at the layout's size where it fits (the projector) and otherwise
// scaled down as a whole to fit the available area, frame included, at its place or just inside.
void ScalingTest::mainWindowFitsTheScreen() {
    TfPetalix& w = *w_;
    ShowMainWindow(program_);
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTRY_VERIFY(available_.contains(w.frameGeometry()));
    const QMargins frame = w.windowHandle()->frameMargins();
    const int bar = V(w).mMenu->height();
    if (TestScreen() == Screen::Projector) {
        QCOMPARE(w.Scale(), 1.0);
        QCOMPARE(w.size(), QSize(865, 348));
        QCOMPARE(w.frameGeometry().topLeft(), QPoint(197, 135));
        return;
    }
    // The width decides: the framed window is as wide as the screen.
    const double expected = (available_.width() - frame.left() - frame.right()) / 865.0;
    QVERIFY2(std::abs(w.Scale() - expected) < 1e-9, qPrintable(QString::number(w.Scale())));
    QCOMPARE(w.frameGeometry().width(), available_.width());
    QCOMPARE(w.height(), bar + ScaledPixels(348 - bar, w.Scale()));
    QCOMPARE(w.frameGeometry().topLeft(), QPoint(available_.left(), 135));
    // Every value comes from the layout: the picture, the button, the fonts.
    QCOMPARE(V(w).imFlower->geometry(), ScaledRect({472, 128, 200, 150}, w.Scale()));
    QCOMPARE(V(w).btQuestion->geometry(), ScaledRect({762, 288, 94, 31}, w.Scale()));
    QCOMPARE(V(w).centralwidget->font().pixelSize(), ScaledPixels(17, w.Scale()));
    QCOMPARE(V(w).cbFlower1->font().pixelSize(), ScaledPixels(15, w.Scale()));
    QCOMPARE(V(w).sgEval->columnWidth(0), ScaledPixels(82, w.Scale()));
    // The button and the grid, outside a 640 × 480 screen at the layout's size, are on it.
    ExpectInsideAndLegible(V(w).centralwidget, available_);
    // The grid's labels stand whole in their column (no „Richt…“).
    QTableWidget* grid = V(w).sgEval;
    for (int row = 0; row < 4; ++row)
        QVERIFY2(grid->fontMetrics().horizontalAdvance(grid->item(row, 0)->text()) <
                     grid->columnWidth(0) - 4,
                 qPrintable(grid->item(row, 0)->text()));
    // The title picture fills its scaled area, drawn from the file that covers it.
    const QPixmap title = V(w).imFlower->pixmap();
    QVERIFY(Fills(title.deviceIndependentSize(), V(w).imFlower->size()));
    QVERIFY(Near(Centre(title), TestScreen() == Screen::Scaled ? kTwoTimes : kOneTimes));
}

// Every kind's answer group, shown in turn, lies on the screen and stays legible.
void ScalingTest::everyAnswerGroupInsideTheScreen() {
    TfPetalix& w = *w_;
    ShowMainWindow(program_);
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTRY_VERIFY(available_.contains(w.frameGeometry()));
    for (QAction* kind : {V(w).mQuiz1, V(w).mQuiz2, V(w).mQuiz3, V(w).mQuiz4, V(w).mQuiz5,
                          V(w).mQuiz6, V(w).mQuiz7, V(w).mQuiz8}) {
        kind->trigger();
        for (bool nameList : {true, false}) {
            if (V(w).cbList->isVisible())
                V(w).cbList->setChecked(nameList);
            QApplication::processEvents();
            ExpectInsideAndLegible(V(w).centralwidget, available_);
            if (QTest::currentTestFailed())
                qWarning("in %s", qPrintable(kind->objectName()));
        }
    }
}

// The six-picture window, shown for a question of kind 2, fits the screen as a whole, with its
// pictures drawn at the scaled size from the file that covers it.
void ScalingTest::sixPictureWindowFitsTheScreen() {
    TfPetalix& w = *w_;
    ShowMainWindow(program_);
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    V(w).mQuiz2->trigger();
    TfFlowers& six = *program_.flowers;
    const auto done = WhenModalOpens([&](QWidget* modal) {
        QCOMPARE(modal, &six);
        QTRY_VERIFY(available_.contains(six.frameGeometry()));
        const QMargins frame = six.windowHandle()->frameMargins();
        const double fill = FillFactor({810, 440}, 0, available_, frame);
        QCOMPARE(six.Scale(), std::min(fill, 1.0));
        QCOMPARE(six.size(), QSize(ScaledPixels(810, six.Scale()), ScaledPixels(440, six.Scale())));
        ExpectInsideAndLegible(&six, available_);
        const QPoint corners[] = {{10, 48},  {249, 48},  {488, 48},
                                  {10, 248}, {249, 248}, {488, 248}};
        for (size_t place = 0; place < 6; ++place) {
            QLabel* picture = S(six).imFlowers[place];
            QCOMPARE(picture->geometry(),
                     ScaledRect({corners[place], QSize(200, 150)}, six.Scale()));
            const QPixmap shown = picture->pixmap();
            QVERIFY(Fills(shown.deviceIndependentSize(), picture->size()));
            QVERIFY(Near(Centre(shown), TestScreen() == Screen::Scaled ? kTwoTimes : kOneTimes));
        }
        QCOMPARE(S(six).imFlower5->geometry(), ScaledRect({249, 248, 200, 150}, six.Scale()));
        QCOMPARE(S(six).btAnswer->geometry(), ScaledRect({712, 401, 94, 31}, six.Scale()));
        S(six).btAnswer->click();
    });
    QTest::mouseClick(V(w).btQuestion, Qt::LeftButton);
    QVERIFY(*done);
}

// "Großansicht" scales both windows to fill the screen, centred in it, the pictures drawn from
// the double-size files; the item is marked.
void ScalingTest::largeViewFillsTheScreen() {
    TfPetalix& w = *w_;
    ShowMainWindow(program_);
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTRY_VERIFY(available_.contains(w.frameGeometry()));
    QAction* item = w.findChild<QAction*>("mOptionsLargeView");
    QVERIFY(item);
    QVERIFY(!item->isChecked());
    item->trigger();
    QVERIFY(item->isChecked());
    QVERIFY(w.LargeView());
    QVERIFY(program_.flowers->LargeView());

    const QMargins frame = w.windowHandle()->frameMargins();
    const int bar = V(w).mMenu->height();
    const double fill = FillFactor({865, 348 - bar}, bar, available_, frame);
    QVERIFY2(std::abs(w.Scale() - fill) < 1e-9, qPrintable(QString::number(w.Scale())));
    QTRY_COMPARE(w.frameGeometry().width(), available_.width());
    QTRY_COMPARE(w.frameGeometry().center().y(), available_.center().y());
    QVERIFY(available_.contains(w.frameGeometry()));
    if (TestScreen() == Screen::Projector) {
        // The projector view: 1276 pixels wide, the picture half as large again.
        QVERIFY(w.Scale() > 1.47);
        QCOMPARE(V(w).imFlower->size(), QSize(295, 221));
    }
    QCOMPARE(V(w).imFlower->geometry(), ScaledRect({472, 128, 200, 150}, w.Scale()));
    const QPixmap title = V(w).imFlower->pixmap();
    QVERIFY(Fills(title.deviceIndependentSize(), V(w).imFlower->size()));
    const bool doubled = TestScreen() != Screen::Small;
    QVERIFY(Near(Centre(title), doubled ? kTwoTimes : kOneTimes));
    // Not enlarged from the 200 × 150 file: as many device pixels as the area has.
    QVERIFY(Fills(title.size(), V(w).imFlower->size() * w.devicePixelRatio()));

    // The six-picture window as well.
    V(w).mQuiz2->trigger();
    TfFlowers& six = *program_.flowers;
    const auto done = WhenModalOpens([&](QWidget*) {
        QTRY_COMPARE(six.frameGeometry().width(), available_.width());
        const double sixFill = FillFactor({810, 440}, 0, available_, frame);
        QCOMPARE(six.Scale(), sixFill);
        if (TestScreen() == Screen::Projector)
            QCOMPARE(S(six).imFlower1->size(), QSize(315, 236));
        for (QLabel* picture : S(six).imFlowers) {
            QVERIFY(Fills(picture->pixmap().deviceIndependentSize(), picture->size()));
            QVERIFY(Near(Centre(picture->pixmap()), doubled ? kTwoTimes : kOneTimes));
        }
        ExpectInsideAndLegible(&six, available_);
        S(six).btAnswer->click();
    });
    QTest::mouseClick(V(w).btQuestion, Qt::LeftButton);
    QVERIFY(*done);
}

// F11 marks "Großansicht" also during a run, when "Einstellungen" is disabled, and in the
// six-picture window.
void ScalingTest::largeViewByKeyDuringARun() {
    TfPetalix& w = *w_;
    ShowMainWindow(program_);
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    V(w).mQuiz2->trigger();
    TfFlowers& six = *program_.flowers;
    bool largeInside = false;
    const auto done = WhenModalOpens([&](QWidget*) {
        QVERIFY(!V(w).mOptions->isEnabled());
        six.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&six));
        const double before = six.Scale();
        QTest::keyClick(&six, Qt::Key_F11);
        largeInside = six.LargeView() && w.LargeView() && six.Scale() >= before;
        QTest::keyClick(&six, Qt::Key_F11);
        largeInside = largeInside && !six.LargeView() && six.Scale() == before;
        S(six).btAnswer->click();
    });
    QTest::mouseClick(V(w).btQuestion, Qt::LeftButton);
    QVERIFY(*done);
    QVERIFY(largeInside);
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, Qt::Key_F11);
    QVERIFY(w.LargeView());
    QVERIFY(w.findChild<QAction*>("mOptionsLargeView")->isChecked());
}

// Unmarking returns every position, size and font size to what it was before, exactly, in both
// windows, also after the view was switched on and off more than once.
void ScalingTest::unmarkingRestoresTheLayout() {
    TfPetalix& w = *w_;
    TfFlowers& six = *program_.flowers;
    ShowMainWindow(program_);
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTRY_VERIFY(available_.contains(w.frameGeometry()));
    six.show();
    QVERIFY(QTest::qWaitForWindowExposed(&six));
    QTRY_VERIFY(available_.contains(six.frameGeometry()));
    const Snapshot main = Take(&w, V(w).centralwidget);
    const Snapshot sixShot = Take(&six, &six);
    const QPoint place = w.frameGeometry().topLeft();
    if (TestScreen() == Screen::Projector) {
        QCOMPARE(main.window, QSize(865, 348));
        QCOMPARE(sixShot.window, QSize(810, 440));
        QCOMPARE(main.controls.at("cbList").first.topLeft(), QPoint(272, 130));
        QCOMPARE(main.controls.at("cbFlower1").second, 15);
        QCOMPARE(sixShot.controls.at("imFlower6").first, QRect(488, 248, 200, 150));
    }
    QAction* item = w.findChild<QAction*>("mOptionsLargeView");
    for (int round = 0; round < 3; ++round) {
        item->trigger();
        QVERIFY(w.LargeView());
        item->trigger();
        QVERIFY(!w.LargeView());
    }
    QCOMPARE(Take(&w, V(w).centralwidget), main);
    QCOMPARE(Take(&six, &six), sixShot);
    QTRY_COMPARE(w.frameGeometry().topLeft(), place);
    six.hide();
}

// With "Lösung zeigen" the main window shows the asked flower's picture after a wrong answer in
// the six-picture window. Switched to the large view meanwhile, the picture it gives back at the
// next question is the one it showed before, drawn for the new size.
void ScalingTest::solutionPictureGivesBackTheScaledPicture() {
    TfPetalix& w = *w_;
    ShowMainWindow(program_);
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QAction* solution = w.findChild<QAction*>("mOptionsSolution");
    QVERIFY(solution);
    solution->trigger();
    V(w).mQuiz2->trigger();
    const std::string title = ShownPicturePath(V(w).imFlower);
    QCOMPARE(QString::fromStdString(PictureFile(kTitlePicture, PicType::Color)),
             QString::fromStdString(title));
    const auto wrong = WhenModalOpens([&](QWidget*) {
        const std::array<bool, 6> right = RightTicks(w);
        for (size_t place = 0; place < 6; ++place)
            S(*program_.flowers).cbFlowers[place]->setChecked(!right[place]);
        S(*program_.flowers).btAnswer->click();
    });
    QTest::mouseClick(V(w).btQuestion, Qt::LeftButton); // asked, answered and judged
    QVERIFY(*wrong);
    QVERIFY(ShownPicturePath(V(w).imFlower) != title); // the solution is shown

    w.findChild<QAction*>("mOptionsLargeView")->trigger();
    QVERIFY(Fills(V(w).imFlower->pixmap().deviceIndependentSize(), V(w).imFlower->size()));
    const auto next = WhenModalOpens([&](QWidget*) {
        // The main window has given back its picture before the next question is shown.
        QCOMPARE(ShownPicturePath(V(w).imFlower), title);
        QVERIFY(Fills(V(w).imFlower->pixmap().deviceIndependentSize(), V(w).imFlower->size()));
        S(*program_.flowers).btAnswer->click();
    });
    QTest::mouseClick(V(w).btQuestion, Qt::LeftButton);
    QVERIFY(*next);
}

// The windows with layouts of their own fit the screen too: the review, the flower browser, the
// flash cards, the big picture, the print preview and the help window.
void ScalingTest::otherWindowsFitTheScreen() {
    TfPetalix& w = *w_;
    ShowMainWindow(program_);
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    {
        WindowPlayer player(program_, 7);
        QVERIFY(player.PlayRun(1) > 0);
        player.TakeMessages();
    }
    QStringList seen;
    const auto fits = [&](QWidget* window) {
        seen << window->objectName();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_VERIFY2(available_.contains(window->frameGeometry()),
                     qPrintable(window->objectName() + " larger than the screen"));
        QVERIFY2(window->minimumSizeHint().width() <= available_.width() &&
                     window->minimumSizeHint().height() <= available_.height() * 9 / 10,
                 qPrintable(window->objectName() + " cannot be made small enough"));
    };
    // Those that open beside the main window.
    w.findChild<QAction*>("mQuizReview")->trigger();
    w.findChild<QAction*>("mQuizBrowse")->trigger();
    w.findChild<QAction*>("mQuizCards")->trigger();
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window != &w)
            fits(window);
    // Those that open over it and wait: the big picture of the main window's picture (a double
    // click on it) and the help window (a desktop without an application for the page).
    const auto bigPicture = WhenModalOpens([&](QWidget* modal) {
        fits(modal);
        modal->close();
    });
    QTest::mouseDClick(V(w).imFlower, Qt::LeftButton);
    QTRY_VERIFY(*bigPicture);
    // The print preview of the browser's flowers.
    QWidget* browser = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == "fBrowser" && window->isVisible())
            browser = window;
    QVERIFY(browser);
    const auto preview = WhenModalOpens([&](QWidget* modal) {
        fits(modal);
        qobject_cast<QDialog*>(modal)->reject();
    });
    browser->findChild<QAction*>("mPrintProfiles")->trigger();
    QVERIFY(*preview);
    TestDesktop desktop(false, false);
    UseDesktop use(*help_, desktop);
    help_->Show(&w);
    QWidget* help = nullptr;
    QTRY_VERIFY([&] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->objectName() == "fHelp" && window->isVisible())
                help = window;
        return help != nullptr;
    }());
    fits(help);
    help->close();
    seen.sort();
    QCOMPARE(seen, (QStringList{"fBigPicture", "fBrowser", "fCards", "fHelp", "fPrintPreview",
                                "fReview"}));
}

QTEST_MAIN(ScalingTest)
#include "tst_scaling.moc"
