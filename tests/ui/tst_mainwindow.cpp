// The main window: what the player sees after start-up and after choosing each quiz kind,
// the list check box, the layout, and the accessible names of both windows.

#include "support.h"
#include "ui/common/text.h"

#include "ui/common/placement.h"

#include "quiz/kinds.h"
#include "ui/main_window/petalix.h"
#include "ui/six_pictures/flowers.h"

#include <QAccessible>
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QHeaderView>
#include <QIcon>
#include <QScopeGuard>
#include <QWindow>
#include <QtTest>

#include <algorithm>
#include <chrono>
#include <set>

// Checks the main window by building whole programs with CreateProgram, driving them through menu
// actions, buttons and check boxes, and comparing the widgets and the run's state with expected
// values. init prepares a working directory and an error capture before each test row; a test may
// change the data files before it creates its program, because the program should start from them.
// cleanup then fails the row if an error was captured or a window was left open, so those two
// checks apply even where a test does not mention them. Functions ending in _data fill the tables
// whose columns the tests of the same name fetch, and declaring Shown as a metatype lets it be
// such a column.
Q_DECLARE_METATYPE(Shown)

namespace {

// Counting starts at 1, as the object names do: Numbered("cbSeason", 4) gives cbSeason1 to
// cbSeason4. A count of 0 gives an empty list.
QStringList Numbered(const QString& prefix, int count) {
    QStringList names;
    for (int i = 1; i <= count; ++i)
        names << prefix + QString::number(i);
    return names;
}

// The controls whose visibility depends on the quiz kind.
QStringList AnswerControls() {
    // The order matters: ShownAnswerControls reports in this order and string lists compare
    // element by element, so an expected list must name cobNames before cbList and cbPicture last.
    return Numbered("cbSeason", 4) + Numbered("cbColor", 6) + Numbered("cbFlower", 6) +
           QStringList{"cobNames", "edName", "cbList", "cbPicture"};
}

// Asks isHidden rather than isVisible, because a child of a window not yet shown is never visible,
// while isHidden tells whether the control itself is hidden. This lets tests call it before
// w.show(). Each name in AnswerControls must belong to a widget of the window, as the result of
// findChild is used at once.
QStringList ShownAnswerControls(TfPetalix& window) {
    QStringList shown;
    for (const QString& name : AnswerControls())
        if (!window.findChild<QWidget*>(name)->isHidden())
            shown << name;
    return shown;
}

// Reads the cells from top to bottom. The grid must hold an item in each cell of the column, since
// item() gives null for a cell that was never filled.
QStringList Column(const QTableWidget* grid, int column) {
    QStringList texts;
    for (int row = 0; row < grid->rowCount(); ++row)
        texts << grid->item(row, column)->text();
    return texts;
}

// Every accessible name below `iface`, with the object that carries it.
void CollectNames(QAccessibleInterface* iface, QMap<QString, QObject*>& names) {
    // Also ends the recursion for a child that has no interface.
    if (!iface)
        return;
    // An object without a name is left out of the map, but its children are still visited below,
    // so a nameless container does not hide what it holds.
    const QString name = iface->text(QAccessible::Name);
    // QMap keeps one object per name. If a name occurs twice, the object visited later replaces
    // the earlier one, and a parent is visited before its children.
    if (!name.isEmpty())
        names.insert(name, iface->object());
    for (int i = 0; i < iface->childCount(); ++i)
        CollectNames(iface->child(i), names);
}

// Puts the window into the state of a run in progress, with every answer control filled in.
void MessUp(TfPetalix& w) {
    // Ticks cbList and cbPicture along with the answer boxes, so a later look at these two shows
    // what choosing a kind does to a ticked box.
    for (QCheckBox* box : w.findChildren<QCheckBox*>())
        box->setChecked(true);
    V(w).cobNames->addItem("Rest");
    V(w).cobNames->setCurrentIndex(0);
    V(w).edName->setText("Rest");
    for (int row = 0; row < 4; ++row)
        V(w).sgEval->item(row, 1)->setText("    9");
    V(w).imEval->show();
    // Stands for the mark of a judged answer; choosingKind expects the neutral name "Bewertung" to
    // come back.
    V(w).imEval->setAccessibleName("Richtig");
    V(w).btQuestion->setText("Frage");
    V(w).btQuestion->setEnabled(false);
    // Disabling a QMenu disables its menu action too, and that action is what the tests read.
    V(w).mOptions->setEnabled(false);
}

} // namespace

// Qt Test runs the private slots as tests, with init and cleanup around each one and, for a test
// with a table, around each row. A slot ending in _data is not a test but fills the table of its
// namesake. Rows therefore share no directory, no captured messages and no window, and can run
// singly or in another order.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startUpShowsKindOneReady();
    void startUpFillsStateAndArrays();
    void emptyCatalogueStillGivesKindOne();
    void layoutAfterStartUp_data();
    void layoutAfterStartUp();
    void windowFrameAndFonts();
    void tabOrderAndTabStops();
    void evaluationGrid();
    void captionsMatchTables();
    void choosingKind_data();
    void choosingKind();
    void kindEightUntickedPicturesCarryOver();
    void listCheckBoxSwapsControls();
    void listChoiceCarriesToKindSeven();
    void longFlowerNameGrowsWithinColumn();
    void longQuestionShownWhole();
    void randomSourceCanBeReplaced();
    void seededGeneratorDiffersBetweenStartUps();
    void placeInside_data();
    void placeInside();
    void windowsPlacedOnceFramed_data();
    void windowsPlacedOnceFramed();
    void windowsShowTheProgramIcon_data();
    void windowsShowTheProgramIcon();
    void accessibleNames();

private:
    // Lives from init to cleanup. The programs are local to the tests, so they are gone before
    // their directory is.
    std::unique_ptr<WorkDir> dir_;
    // Handed to CreateProgram by reference, so it must outlive the program made with it; it does,
    // as it is released in cleanup.
    std::unique_ptr<ErrorCapture> errors_;
};

// Writes the standard data first, so a test that needs other files replaces them before calling
// CreateProgram, as emptyCatalogueStillGivesKindOne does.
void MainWindowTest::init() {
    dir_ = std::make_unique<WorkDir>();
    dir_->WriteStandardData();
    errors_ = std::make_unique<ErrorCapture>();
}

// Releases both members before the first check, because a failing QVERIFY2 returns from the
// function at once and would skip what follows it.
void MainWindowTest::cleanup() {
    // Copied out, since the capture that holds the messages is destroyed on the next line.
    const QStringList errors = errors_->messages;
    errors_.reset();
    dir_.reset();
    ExpectModalHandlersDone();
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join("\n")));
    QVERIFY2(OpenWindows().isEmpty(), qPrintable(OpenWindows().join(", ") + " left open"));
}

// No menu action is triggered here: the window must come up in kind 1 by itself, ready for
// "Start". The state is compared before the window is shown, so it may not depend on showing.
void MainWindowTest::startUpShowsKindOneReady() {
    Program program = CreateProgram(*errors_);
    TfPetalix& w = *program.main;

    QCOMPARE(w.windowTitle(), "Petalix");
    QCOMPARE(V(w).stTitle->text(), "Petalix: Blumen-Bilder (Name).");
    QCOMPARE(V(w).edQuestion->text(), "Raten, wie eine bestimmte Blume heißt.");
    QCOMPARE(V(w).laQuestion->text(), "Frage:");
    // The list box is ticked, so the name list is shown and the text field edName, which shares
    // its place, is hidden.
    QCOMPARE(ShownAnswerControls(w), (QStringList{"cobNames", "cbList"}));
    QVERIFY(V(w).cbList->isChecked());
    QCOMPARE(V(w).cbList->pos(), QPoint(272, 130));
    QCOMPARE(V(w).cobNames->pos(), QPoint(8, 128));
    QCOMPARE(V(w).cobNames->count(), 0);
    QCOMPARE(V(w).cobNames->currentText(), "");
    QVERIFY(!V(w).imFlower->isHidden());
    // Before a run the picture place holds the title picture, not a flower.
    QCOMPARE(WhatIsShown(V(w).imFlower->pixmap()), Shown::ColorTitle);
    QVERIFY(V(w).imEval->isHidden());
    QCOMPARE(V(w).btQuestion->text(), "Start");
    QVERIFY(V(w).btQuestion->isEnabled());
    QCOMPARE(Column(V(w).sgEval, 0), (QStringList{"Fragen", "Richtig", "Falsch", "Erfolg"}));
    QCOMPARE(Column(V(w).sgEval, 1), (QStringList{"", "", "", ""}));
    QVERIFY(V(w).mOptions->menuAction()->isEnabled());
    QVERIFY(V(w).mQuiz->menuAction()->isEnabled());
    QVERIFY(V(w).cbPicture->isChecked());
    // The blank in front belongs to the caption as laid out; kinds 4 and 6 use captions without
    // it, as choosingKind checks.
    QCOMPARE(V(w).cbFlower1->text(), " Blume 1");

    w.show();
    // Runs the event loop until the window system has exposed the window, and gives false if that
    // does not happen in time.
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QVERIFY(w.isVisible());
    // The second window is created together with the main one but must stay hidden at start-up.
    QVERIFY(!program.flowers->isVisible());
}

// Looks behind the widgets at the run: its kind, its settings and the flowers read from the
// standard catalogue, then at the arrays through which the code reaches the numbered check boxes.
void MainWindowTest::startUpFillsStateAndArrays() {
    Program program = CreateProgram(*errors_);
    TfPetalix& w = *program.main;

    QCOMPARE(KindNumber(w.Run().State().iQuiz), 1);
    QCOMPARE(ListIndex(w.Run().Settings().list), 0);
    QCOMPARE(w.Run().Settings().questionsWanted, 20);
    QCOMPARE(Qt8(PicTypeText(w.Run().Settings().picType)), "color");
    QCOMPARE(w.Run().State().aFlowers.size(), 3u);
    QCOMPARE(w.Run().State().aFlowers[1].Name, "Gänseblümchen");
    // One flag per flower, none of them set before a run.
    QCOMPARE(w.Run().State().aAsked, std::vector<bool>(3, false));

    // Gathers the object names in array order, so a swapped or missing entry shows up: index i
    // must hold the control numbered i + 1.
    QStringList names;
    for (QCheckBox* box : V(w).cbFlowers)
        names << box->objectName();
    for (QCheckBox* box : V(w).cbColors)
        names << box->objectName();
    for (QCheckBox* box : V(w).cbSeasons)
        names << box->objectName();
    QCOMPARE(names, Numbered("cbFlower", 6) + Numbered("cbColor", 6) + Numbered("cbSeason", 4));
    // Index 3 is the fourth box, cbColor4.
    QCOMPARE(V(w).cbColors[3]->text(), " Violett");
    QCOMPARE(V(w).cbSeasons[3]->text(), " Winter");
}

// With no flowers the window must still come up as usual, with "Start" enabled. As cleanup fails
// on captured messages, the empty catalogue must not lead to a reported error either.
void MainWindowTest::emptyCatalogueStillGivesKindOne() {
    dir_->WriteCatalogue({});
    Program program = CreateProgram(*errors_);
    TfPetalix& w = *program.main;

    QVERIFY(w.Run().State().aFlowers.empty());
    QVERIFY(w.Run().State().aAsked.empty());
    QCOMPARE(V(w).stTitle->text(), "Petalix: Blumen-Bilder (Name).");
    QCOMPARE(V(w).btQuestion->text(), "Start");
    QVERIFY(V(w).btQuestion->isEnabled());
    QCOMPARE(ShownAnswerControls(w), (QStringList{"cobNames", "cbList"}));
}

// Positions are relative to the central widget. Several controls share a place because the kinds
// show them in turn: cbSeason1, cbColor1, cbFlower1, cobNames and edName all start at (8, 128).
void MainWindowTest::layoutAfterStartUp_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place"); // width is the least width: captions may widen it

    QTest::newRow("stTitle") << "stTitle" << QRect(228, 5, 409, 32);
    QTest::newRow("laQuestion") << "laQuestion" << QRect(8, 48, 46, 23);
    QTest::newRow("btQuestion") << "btQuestion" << QRect(762, 288, 94, 31);
    QTest::newRow("edQuestion") << "edQuestion" << QRect(8, 80, 620, 31);
    QTest::newRow("cbSeason1") << "cbSeason1" << QRect(8, 128, 91, 27);
    QTest::newRow("cbSeason2") << "cbSeason2" << QRect(131, 128, 93, 27);
    QTest::newRow("cbSeason3") << "cbSeason3" << QRect(256, 128, 79, 27);
    QTest::newRow("cbSeason4") << "cbSeason4" << QRect(367, 128, 80, 27);
    QTest::newRow("cbColor1") << "cbColor1" << QRect(8, 128, 67, 27);
    QTest::newRow("cbColor2") << "cbColor2" << QRect(131, 128, 64, 27);
    QTest::newRow("cbColor3") << "cbColor3" << QRect(256, 128, 62, 27);
    QTest::newRow("cbColor4") << "cbColor4" << QRect(8, 168, 79, 27);
    QTest::newRow("cbColor5") << "cbColor5" << QRect(131, 168, 55, 27);
    QTest::newRow("cbColor6") << "cbColor6" << QRect(256, 168, 86, 27);
    QTest::newRow("imFlower") << "imFlower" << QRect(472, 128, 200, 150);
    QTest::newRow("cobNames") << "cobNames" << QRect(8, 128, 248, 31);
    QTest::newRow("edName") << "edName" << QRect(8, 128, 248, 31);
    QTest::newRow("cbList") << "cbList" << QRect(272, 130, 122, 27);
    QTest::newRow("cbPicture") << "cbPicture" << QRect(472, 292, 146, 27);
    QTest::newRow("sgEval") << "sgEval" << QRect(704, 80, 152, 112);
    QTest::newRow("Label1") << "Label1" << QRect(704, 48, 95, 23);
    QTest::newRow("imEval") << "imEval" << QRect(641, 80, 31, 31);
    QTest::newRow("cbFlower1") << "cbFlower1" << QRect(8, 128, 82, 24);
    QTest::newRow("cbFlower2") << "cbFlower2" << QRect(256, 128, 82, 24);
    QTest::newRow("cbFlower3") << "cbFlower3" << QRect(8, 168, 82, 24);
    QTest::newRow("cbFlower4") << "cbFlower4" << QRect(256, 168, 82, 24);
    QTest::newRow("cbFlower5") << "cbFlower5" << QRect(8, 208, 82, 24);
    QTest::newRow("cbFlower6") << "cbFlower6" << QRect(256, 208, 82, 24);
}

// Checks one control per row, including those hidden in kind 1, which must have their place as
// well. Position and height are exact, while the width may exceed the table's, as fonts differ
// between systems.
void MainWindowTest::layoutAfterStartUp() {
    QFETCH(QString, name);
    QFETCH(QRect, place);
    Program program = CreateProgram(*errors_);
    TfPetalix& w = *program.main;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));

    auto* control = w.findChild<QWidget*>(name);
    QVERIFY(control);
    // Makes sure that the positions compared below are in the central widget's coordinates.
    QCOMPARE(control->parentWidget(), V(w).centralwidget);
    QCOMPARE(control->height(), place.height());
    QVERIFY2(control->width() >= place.width(), qPrintable(QString::number(control->width())));
    // The heading may grow to both sides, so its middle is compared instead of its left edge. For
    // a place of x 228 and width 409 the middle is (228 + 636) / 2 = 432; widened by one pixel on
    // each side it runs from 227 to 637, and the middle is still 432.
    if (name == "stTitle") {
        // Centred text: a wider heading stays centred over the layout's place.
        QCOMPARE(control->geometry().center().x(), place.center().x());
        QCOMPARE(control->y(), place.y());
    } else {
        QCOMPARE(control->pos(), place.topLeft());
    }
    // Check boxes and labels must be at least as wide as their text needs. The size hint comes
    // from the font in use, so this holds where the table's width would be too small.
    if (qobject_cast<QCheckBox*>(control) || qobject_cast<QLabel*>(control))
        QVERIFY2(control->width() >= control->sizeHint().width(), "caption clipped");
    // Everything lies inside the client area below the menu bar.
    QVERIFY(V(w).centralwidget->rect().contains(control->geometry()));
}

// Covers what belongs to the window as a whole: size, title bar buttons, and the fonts and
// alignments that the layout relies on.
void MainWindowTest::windowFrameAndFonts() {
    Program program = CreateProgram(*errors_);
    TfPetalix& w = *program.main;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));

    QCOMPARE(w.objectName(), "fPetalix");
    QCOMPARE(w.size(), QSize(865, 348));
    QCOMPARE(w.menuBar(), V(w).mMenu);
    // A QRect's bottom is its last row, so 347 means that the central widget reaches the lower
    // edge of a window 348 high.
    QCOMPARE(V(w).centralwidget->geometry().bottom(), 347);
    const Qt::WindowFlags flags = w.windowFlags();
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    // With this hint the window takes just the title bar buttons asked for, which is how the
    // maximize button can be absent.
    QVERIFY(flags & Qt::CustomizeWindowHint);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(w.minimumSize() != w.maximumSize()); // resizable

    QCOMPARE(V(w).centralwidget->font().pixelSize(), 17);
    QCOMPARE(V(w).edQuestion->font().pixelSize(), 17);
    QCOMPARE(V(w).stTitle->font().pixelSize(), 20);
    QVERIFY(V(w).stTitle->font().bold());
    QVERIFY(V(w).stTitle->alignment() & Qt::AlignHCenter);
    for (QLabel* heading : {V(w).laQuestion, V(w).Label1}) {
        QCOMPARE(heading->font().pixelSize(), 17);
        QVERIFY(heading->font().underline());
    }
    for (QCheckBox* box : V(w).cbFlowers)
        QCOMPARE(box->font().pixelSize(), 15);
    QVERIFY(V(w).edQuestion->isReadOnly());
    QVERIFY(!V(w).cobNames->isEditable());
    QVERIFY(V(w).imFlower->alignment() == Qt::AlignCenter);
    // The picture is shown in its own size, centred, and not stretched to the label.
    QVERIFY(!V(w).imFlower->hasScaledContents());
    QVERIFY(V(w).imEval->alignment() == Qt::AlignCenter);
}

// Follows the focus chain from the start button. The expected list names controls that kind 4
// hides, such as edName and the season boxes: the chain is fixed once and does not change with the
// kind.
void MainWindowTest::tabOrderAndTabStops() {
    Program program = CreateProgram(*errors_);
    TfPetalix& w = *program.main;
    V(w).mQuiz4->trigger(); // the flower boxes are shown
    // The layout's order; after it, for players without a mouse, the name list and the two
    // options of a run, and last the picture, which "+" shows large.
    const QStringList expected = QStringList{"btQuestion", "edName"} + Numbered("cbSeason", 4) +
                                 Numbered("cbColor", 6) + Numbered("cbFlower", 6) +
                                 QStringList{"cobNames", "cbList", "cbPicture", "imFlower"};
    QCOMPARE(TabChain(V(w).btQuestion, V(w).centralwidget), expected);
    // The question can be clicked, to select its text, but Tab passes over it, so it is missing
    // from the list above.
    QCOMPARE(V(w).edQuestion->focusPolicy(), Qt::ClickFocus);
    QCOMPARE(V(w).sgEval->focusPolicy(), Qt::NoFocus);
}

// The grid serves as a plain table of four labelled numbers: no headers, nothing to edit or
// select, and no row that would need scrolling.
void MainWindowTest::evaluationGrid() {
    Program program = CreateProgram(*errors_);
    TfPetalix& w = *program.main;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTableWidget* grid = V(w).sgEval;

    QCOMPARE(grid->rowCount(), 4);
    QCOMPARE(grid->columnCount(), 2);
    QVERIFY(grid->horizontalHeader()->isHidden());
    QVERIFY(grid->verticalHeader()->isHidden());
    QCOMPARE(grid->columnWidth(0), 82);
    // The two least widths, 82 + 66 = 148, fit into the 152 pixels that the layout gives the grid.
    // The second column may be wider.
    QVERIFY(grid->columnWidth(1) >= 66);
    QCOMPARE(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(grid->selectionMode(), QAbstractItemView::NoSelection);
    for (int row = 0; row < 4; ++row) {
        // All four rows are in view, and no cell can be edited or selected.
        QVERIFY(grid->rowViewportPosition(row) + grid->rowHeight(row) <=
                grid->viewport()->height());
        // An exact comparison: one more flag, such as selectable or editable, fails it.
        for (int column = 0; column < 2; ++column)
            QCOMPARE(grid->item(row, column)->flags(), Qt::ItemIsEnabled);
    }
    // Column 0 is drawn like a header, column 1 like ordinary cells.
    QCOMPARE(grid->item(0, 0)->background().color(), grid->palette().color(QPalette::Button));
    // NoBrush means that the cell has no background of its own, so the table's normal one shows.
    QCOMPARE(grid->item(0, 1)->background().style(), Qt::NoBrush);

    // Numbers padded with blanks stand right-aligned only when blanks, digits and signs are
    // equally wide.
    QCOMPARE(grid->font().pixelSize(), 17);
    // Each character that can occur in a number is compared with the blank, since the values are
    // aligned by padding and not by the cell.
    const QFontMetrics metrics(grid->font());
    for (QChar c : QString("0123456789%-"))
        QCOMPARE(metrics.horizontalAdvance(c), metrics.horizontalAdvance(' '));
    // Both texts have five characters, four blanks and one digit against two blanks and three
    // digits, so their right edges meet only if a blank is as wide as a digit.
    QCOMPARE(metrics.horizontalAdvance("    7"), metrics.horizontalAdvance("  100"));
    QCOMPARE(metrics.horizontalAdvance("   5%"), metrics.horizontalAdvance(" 100%"));
}

// The boxes and the caption tables are matched by index, so a caption's position in its table
// decides which box carries it.
void MainWindowTest::captionsMatchTables() {
    Program program = CreateProgram(*errors_);
    TfPetalix& w = *program.main;
    for (std::size_t i = 0; i < kColorCaptions.size(); ++i)
        QCOMPARE(V(w).cbColors[i]->text(), Qt8(kColorCaptions[i]));
    for (std::size_t i = 0; i < kSeasonCaptions.size(); ++i)
        QCOMPARE(V(w).cbSeasons[i]->text(), Qt8(kSeasonCaptions[i]));
}

// Gives 16 rows, each of the eight kinds with the colour and with the gray option. The lists of
// shown controls are written out here and not taken from the program's rules, so a wrong rule
// cannot confirm itself.
void MainWindowTest::choosingKind_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("grayOption");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<Shown>("title");

    const QStringList seasons = Numbered("cbSeason", 4);
    const QStringList colors = Numbered("cbColor", 6);
    const QStringList flowers = Numbered("cbFlower", 6);
    // Indexed by kind - 1, with names in the order of AnswerControls. Kind 2 shows none of these
    // controls.
    const QStringList shown[] = {
        {"cobNames", "cbList"},
        {},
        colors + QStringList{"cbPicture"},
        flowers + QStringList{"cbPicture"},
        seasons + QStringList{"cbPicture"},
        flowers + QStringList{"cbPicture"},
        {"cobNames", "cbList", "cbPicture"},
        {"edName", "cbPicture"},
    };
    for (int kind = 1; kind <= 8; ++kind) {
        // Kinds 3 and 4 show the gray title picture even with colour chosen, so both of their rows
        // expect GrayTitle.
        const bool alwaysGray = kind == 3 || kind == 4;
        QTest::addRow("kind %d, colour pictures", kind)
            << kind << false << shown[kind - 1]
            << (alwaysGray ? Shown::GrayTitle : Shown::ColorTitle);
        QTest::addRow("kind %d, gray pictures", kind)
            << kind << true << shown[kind - 1] << Shown::GrayTitle;
    }
}

// Starts from the state that MessUp leaves, because a freshly built window would already look
// right and would not show whether choosing a kind resets anything.
void MainWindowTest::choosingKind() {
    QFETCH(int, kind);
    QFETCH(bool, grayOption);
    QFETCH(QStringList, shown);
    QFETCH(Shown, title);
    Program program = CreateProgram(*errors_);
    TfPetalix& w = *program.main;
    // Chosen before MessUp, which disables the options menu as during a run.
    if (grayOption)
        V(w).mOptionsGray->trigger();
    MessUp(w);

    // The actions are named mQuiz1 to mQuiz8, so the kind's number finds its action.
    w.findChild<QAction*>(QString("mQuiz%1").arg(kind))->trigger();

    // The texts come from the program's own table of rules; the test checks that the window shows
    // those of the chosen kind.
    const KindRules& expected = RulesOf(KindFromNumber(kind));
    QCOMPARE(KindNumber(w.Run().State().iQuiz), kind);
    QCOMPARE(V(w).stTitle->text(), "Petalix: " + Qt8(expected.title) + ".");
    QCOMPARE(V(w).edQuestion->text(), Qt8(expected.description));
    QCOMPARE(ShownAnswerControls(w), shown);
    QVERIFY(!V(w).imFlower->isHidden());
    QCOMPARE(WhatIsShown(V(w).imFlower->pixmap()), title);
    // The picture type of the option is never changed by a kind.
    QCOMPARE(Qt8(PicTypeText(w.Run().Settings().picType)), grayOption ? "gray" : "color");

    // The answer controls that are shown start empty.
    for (const QString& name : shown) {
        if (name.startsWith("cbSeason") || name.startsWith("cbColor") ||
            name.startsWith("cbFlower"))
            QVERIFY2(!w.findChild<QCheckBox*>(name)->isChecked(), qPrintable(name));
    }
    // MessUp put "Rest" into both the list and the text field, so an empty control here was really
    // emptied.
    if (shown.contains("cobNames")) {
        QCOMPARE(V(w).cobNames->count(), 0);
        QCOMPARE(V(w).cobNames->currentText(), "");
    }
    if (shown.contains("edName"))
        QCOMPARE(V(w).edName->text(), "");
    // MessUp ticked the box, so kind 8 must untick it by itself, while the other kinds leave the
    // tick alone.
    QCOMPARE(V(w).cbPicture->isChecked(), kind != 8);
    QVERIFY(V(w).cbList->isChecked());

    // Flower boxes are "Blume n" for kinds 4 and 6, otherwise as laid out.
    const bool numbered = kind == 4 || kind == 6;
    // For the first box, kind 4 gives "Blume 1" and kind 5 gives " Blume 1", with the blank of the
    // layout.
    for (int p = 0; p < 6; ++p)
        QCOMPARE(V(w).cbFlowers[p]->text(),
                 QString(numbered ? "Blume %1" : " Blume %1").arg(p + 1));

    // The run is given up: empty evaluation, no mark, options usable, "Start".
    QCOMPARE(Column(V(w).sgEval, 1), (QStringList{"", "", "", ""}));
    QCOMPARE(Column(V(w).sgEval, 0), (QStringList{"Fragen", "Richtig", "Falsch", "Erfolg"}));
    QVERIFY(V(w).imEval->isHidden());
    // MessUp had set "Richtig". Hiding the mark is not enough; its name must go back too, or a
    // screen reader could still read out the old result.
    QCOMPARE(V(w).imEval->accessibleName(), "Bewertung");
    QVERIFY(V(w).mOptions->menuAction()->isEnabled());
    QCOMPARE(V(w).btQuestion->text(), "Start");
    QVERIFY(V(w).btQuestion->isEnabled());

    // Simplified names are offered in kinds 1 and 2 only.
    QCOMPARE(V(w).mOptionsNamesSimple->isEnabled(), kind <= 2);
    QCOMPARE(V(w).mOptionsNamesSimple->isChecked(), kind <= 2);

    // The heading is not cut off.
    QVERIFY(V(w).stTitle->width() >= V(w).stTitle->sizeHint().width());
}

// Kind 8 unticks the pictures, and no later kind ticks them again: after a change to kind 5 the
// box is shown but stays unticked until the player ticks it.
void MainWindowTest::kindEightUntickedPicturesCarryOver() {
    Program program = CreateProgram(*errors_);
    TfPetalix& w = *program.main;
    V(w).mQuiz8->trigger();
    QVERIFY(!V(w).cbPicture->isChecked());
    V(w).mQuiz5->trigger();
    QVERIFY(!V(w).cbPicture->isHidden());
    QVERIFY(!V(w).cbPicture->isChecked());
}

// Ticking the box swaps which of the two controls is shown and must leave their contents alone, so
// a player can switch back and forth without losing an answer.
void MainWindowTest::listCheckBoxSwapsControls() {
    Program program = CreateProgram(*errors_);
    TfPetalix& w = *program.main;
    V(w).cobNames->addItems({"Kamille", "Mohn"});
    V(w).cobNames->setCurrentIndex(1);
    V(w).edName->setText("Mo");

    V(w).cbList->setChecked(false);
    QVERIFY(V(w).cobNames->isHidden());
    QVERIFY(!V(w).edName->isHidden());
    // The two share one place, so the swap moves nothing else in the window.
    QCOMPARE(V(w).edName->pos(), V(w).cobNames->pos());

    V(w).cbList->setChecked(true);
    QVERIFY(!V(w).cobNames->isHidden());
    QVERIFY(V(w).edName->isHidden());
    // Nothing was emptied or filled.
    QCOMPARE(V(w).cobNames->count(), 2);
    QCOMPARE(V(w).cobNames->currentText(), "Mohn");
    QCOMPARE(V(w).edName->text(), "Mo");
}

// The choice between list and text field is made in kind 1 and must still hold in kind 7, which
// would otherwise show cobNames.
void MainWindowTest::listChoiceCarriesToKindSeven() {
    Program program = CreateProgram(*errors_);
    TfPetalix& w = *program.main;
    V(w).cbList->setChecked(false);
    V(w).edName->setText("Rest");
    V(w).cobNames->addItem("Rest");

    V(w).mQuiz7->trigger();

    QCOMPARE(ShownAnswerControls(w), (QStringList{"edName", "cbList", "cbPicture"}));
    QCOMPARE(V(w).edName->text(), "");
    // Only the shown control is emptied.
    QCOMPARE(V(w).cobNames->count(), 1);
}

// Long names must widen the flower boxes without running into the next column or the picture. The
// second caption is the longest case: after its leading blank it has 12 + 1 + 11 + 1 + 5 = 30
// characters.
void MainWindowTest::longFlowerNameGrowsWithinColumn() {
    Program program = CreateProgram(*errors_);
    TfPetalix& w = *program.main;
    V(w).mQuiz4->trigger();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));

    // The answer choices caption the boxes while the window is shown.
    V(w).cbFlower1->setText(" Gewöhnliches Hirtentäschel");
    // A name fills at most the 30 columns of the catalogue's name field.
    V(w).cbFlower2->setText(" Kleinblütige Königskerze Blume");
    // Tried repeatedly while events run, as the new size may be set only after setText has
    // returned.
    QTRY_VERIFY(V(w).cbFlower2->width() >= V(w).cbFlower2->sizeHint().width());
    QVERIFY(V(w).cbFlower1->width() >= V(w).cbFlower1->sizeHint().width());
    QVERIFY(V(w).cbFlower1->width() > 82);
    // The first box starts at x 8 and the second at 256, so the first may be at most 248 wide; its
    // right edge is then 255. The second may be at most 216 wide before it meets the picture at
    // 472.
    QVERIFY(V(w).cbFlower1->geometry().right() < V(w).cbFlower2->x());
    QVERIFY(V(w).cbFlower2->geometry().right() < V(w).imFlower->x());
    QCOMPARE(V(w).cbFlower2->text(), " Kleinblütige Königskerze Blume");

    // Short captions return to the layout's size and font.
    V(w).mQuiz6->trigger();
    QCOMPARE(V(w).cbFlower2->font().pixelSize(), 15);
    // The layout's 82 pixels are the least width; a font that needs more for the short caption
    // gets its size hint.
    QCOMPARE(V(w).cbFlower2->width(), qMax(82, V(w).cbFlower2->sizeHint().width()));
}

// A question too long for the field is set in a smaller font instead of being cut off, and the
// next kind's short text brings back the normal size.
void MainWindowTest::longQuestionShownWhole() {
    Program program = CreateProgram(*errors_);
    TfPetalix& w = *program.main;
    QCOMPARE(V(w).edQuestion->font().pixelSize(), 17);

    const QString question = "Wie lautet der wissenschaftliche Name der Blume "
                             "\"Kleinblütige Königskerze Blume\"?";
    V(w).edQuestion->setText(question);
    QCOMPARE(V(w).edQuestion->text(), question);
    // QLineEdit puts the cursor at the end of a new text and scrolls to it, so the cursor has to
    // be moved to the front for the beginning to be seen.
    QCOMPARE(V(w).edQuestion->cursorPosition(), 0);
    QVERIFY(V(w).edQuestion->font().pixelSize() < 17);
    // Leaves 8 pixels for the field's frame and margins: in a field 620 wide the text must stay
    // below 612.
    QVERIFY(QFontMetrics(V(w).edQuestion->font()).horizontalAdvance(question) <
            V(w).edQuestion->width() - 8);

    V(w).mQuiz2->trigger();
    QCOMPARE(V(w).edQuestion->font().pixelSize(), 17);
}

// A source handed in makes every draw of the run; without it the window's own generator draws.
void MainWindowTest::randomSourceCanBeReplaced() {
    // Returns 0, 1, 2 and so on, wrapped to stay below n, so the first draw picks flower 0 and the
    // second flower 1, while calls tells how often it was asked. Declared before the program, it
    // outlives the window that holds a pointer to it.
    struct Counting : RandomSource {
        int calls = 0;
        int Random(int n) override { return calls++ % n; }
    } counting;
    dir_->WritePicture("false.png", Qt::red);
    Program program = CreateProgram(*errors_);
    TfPetalix& w = *program.main;
    V(w).mQuiz5->trigger();
    V(w).cbPicture->setChecked(false);
    w.SetRandom(&counting);
    // Clicks alternate between asking a question and judging the answer, and only asking draws.
    // This first click asks question 1; the next two judge it and ask question 2, which makes two
    // draws.
    V(w).btQuestion->click();
    QCOMPARE(counting.calls, 1);
    QCOMPARE(w.Run().State().iFlower, 0);
    V(w).btQuestion->click();
    V(w).btQuestion->click();
    QCOMPARE(counting.calls, 2);
    QCOMPARE(w.Run().State().iFlower, 1);

    // Null gives the draws back to the window's own generator. The run goes on to question 3 while
    // calls stays at 2, so the replaced source is no longer asked.
    w.SetRandom(nullptr);
    V(w).btQuestion->click();
    V(w).btQuestion->click();
    QCOMPARE(counting.calls, 2);
    QCOMPARE(w.Run().State().iQuestion, 3);
}

// Each row gives a wanted corner, a frame size and the usable part of the screen, and the corner
// that should result. The two directions are handled separately, so a window may move in one and
// keep its place in the other.
void MainWindowTest::placeInside_data() {
    QTest::addColumn<QPoint>("wanted");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("placed");
    const QRect big(0, 0, 1920, 1080);
    const QRect small(0, 0, 1024, 768);
    QTest::newRow("fits: kept") << QPoint(197, 135) << QSize(867, 438) << big << QPoint(197, 135);
    // Here 197 + 867 = 1064 exceeds 1024, so x becomes 1024 - 867 = 157; 135 + 438 = 573 fits, so
    // y is kept.
    QTest::newRow("too far right")
        << QPoint(197, 135) << QSize(867, 438) << small << QPoint(157, 135);
    // x becomes 1024 - 812 = 212, while 277 + 470 = 747 still fits into 768.
    QTest::newRow("six window on 1024x768")
        << QPoint(386, 277) << QSize(812, 470) << small << QPoint(212, 277);
    // y becomes 600 - 470 = 130, while 386 + 812 = 1198 still fits into 1280.
    QTest::newRow("too low") << QPoint(386, 277) << QSize(812, 470) << QRect(0, 0, 1280, 600)
                             << QPoint(386, 130);
    // The usable area need not start at (0, 0): a corner above or left of it moves to its own
    // corner, (64, 28).
    QTest::newRow("panel at the left")
        << QPoint(10, 10) << QSize(300, 200) << QRect(64, 28, 1216, 740) << QPoint(64, 28);
    // Fitting the far edges would give x = 800 - 900 = -100 and y = 480 - 500 = -20. The upper
    // left corner takes precedence, so the title bar stays within reach.
    QTest::newRow("larger than the screen")
        << QPoint(197, 135) << QSize(900, 500) << QRect(0, 0, 800, 480) << QPoint(0, 0);
}

void MainWindowTest::placeInside() {
    QFETCH(QPoint, wanted);
    QFETCH(QSize, frame);
    QFETCH(QRect, available);
    QFETCH(QPoint, placed);
    QCOMPARE(PlaceInside(wanted, frame, available), placed);
}

// A window manager frames a window only as it maps it, after the window was shown and placed. The
// window is placed again once the frame is known, so that the framed window stands at its place or
// just inside the screen. Here the window is shown without a frame, and the frame comes before
// the window is activated, as from a window manager: the client area stays, the frame goes around.
void MainWindowTest::windowsPlacedOnceFramed_data() {
    QTest::addColumn<bool>("sixPictures");
    QTest::newRow("main window") << false;
    QTest::newRow("six-picture window") << true;
}

// Plays the part of a window manager in steps: the window loses its frame, is shown, gets the
// frame, and must then be moved to the place worked out for its framed size.
void MainWindowTest::windowsPlacedOnceFramed() {
    QFETCH(bool, sixPictures);
    Program program = CreateProgram(*errors_);
    QWidget* window =
        sixPictures ? static_cast<QWidget*>(program.flowers.get()) : program.main.get();
    const QPoint wanted = sixPictures ? QPoint(386, 277) : kMainWindowPlace;
    // The offscreen platform frames a window unless it is frameless, as of its next change of
    // geometry; the client area stays where it is.
    window->winId();
    // Exists before the window is shown because winId() has just created the native window.
    QWindow* handle = window->windowHandle();
    // Sets the flag, then makes the client area one pixel higher and sets it back. Those changes
    // of geometry make the platform apply the flag, and the client area ends where it was.
    const auto frame = [handle](bool framed) {
        const QRect client = handle->geometry();
        handle->setFlag(Qt::FramelessWindowHint, !framed);
        handle->setGeometry(client.adjusted(0, 0, 0, 1));
        handle->setGeometry(client);
    };
    frame(false);

    if (sixPictures)
        window->show();
    else
        ShowMainWindow(program);
    // Confirms that the window was really shown without a frame; otherwise the rest would test
    // nothing.
    QCOMPARE(handle->frameMargins(), QMargins());
    frame(true);

    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QMargins margins = handle->frameMargins();
    QVERIFY(!margins.isNull());
    const QRect available = window->screen()->availableGeometry();
    // The expected place counts the frame in: the client size grown by the margins goes through
    // the same PlaceInside that placeInside tests with fixed numbers.
    const QPoint place = PlaceInside(wanted, window->size().grownBy(margins), available);
    // The window is moved while events are handled, so the place is polled.
    QTRY_COMPARE(handle->frameGeometry().topLeft(), place);
    window->hide();
}

// Both windows show the program's icon: the icon theme's, where the theme has it, otherwise the
// copy built into the program, which holds every size the theme is given. The theme is asked once
// the main window has been painted; until then the built-in copy stands in, in its small sizes
// only (each size goes to the X server with every window made).
void MainWindowTest::windowsShowTheProgramIcon_data() {
    QTest::addColumn<bool>("themeHasIcon");
    QTest::newRow("theme without the icon") << false;
    QTest::newRow("theme with the icon") << true;
}

// Runs with a theme made for the test, so the result does not depend on the icons installed on the
// machine. The icon is compared twice, before the main window is shown and after.
void MainWindowTest::windowsShowTheProgramIcon() {
    QFETCH(bool, themeHasIcon);
    const QStringList searchPaths = QIcon::themeSearchPaths();
    const QString themeName = QIcon::themeName();
    // The theme settings belong to the whole process. The guard puts them back even when a failing
    // check returns early, so later tests are not affected.
    const auto restoreTheme = qScopeGuard([&] {
        QIcon::setThemeSearchPaths(searchPaths);
        QIcon::setThemeName(themeName);
    });
    // The theme itself is valid in both rows, with a single folder for 32 pixel icons; whether the
    // icon file lies in it is the only difference.
    dir_->WriteBytes("icons/probe/index.theme", "[Icon Theme]\nName=Probe\nDirectories=32x32/apps\n"
                                                "\n[32x32/apps]\nSize=32\nType=Fixed\n");
    QImage blue(32, 32, QImage::Format_ARGB32);
    // A plain blue picture cannot be mistaken for the built-in icon, so the pixels tell which of
    // the two is shown.
    blue.fill(Qt::blue);
    if (themeHasIcon) {
        QByteArray png;
        QBuffer buffer(&png);
        QVERIFY(buffer.open(QIODevice::WriteOnly) && blue.save(&buffer, "PNG"));
        dir_->WriteBytes("icons/probe/32x32/apps/de.petalix.Petalix.png", png);
    }
    QIcon::setThemeSearchPaths({dir_->Path() + "/icons"});
    QIcon::setThemeName("probe");

    const QDir packaged(PETALIX_ICON_DIR);
    const QImage builtIn(packaged.filePath("32x32/apps/de.petalix.Petalix.png"));
    QVERIFY(!builtIn.isNull());
    // Both sides are converted to one format, because the images come from different sources and
    // should be compared by their pixels.
    const QImage expected =
        (themeHasIcon ? blue : builtIn).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const auto shown = [](const QWidget* window) {
        return window->windowIcon().pixmap(32, 32).toImage().convertToFormat(
            QImage::Format_ARGB32_Premultiplied);
    };
    QList<QSize> sizes;
    // The folder name gives the size: "32x32" is split at the x into width 32 and height 32.
    for (const QString& folder : packaged.entryList({"*x*"}, QDir::Dirs))
        sizes << QSize(folder.section('x', 0, 0).toInt(), folder.section('x', 1).toInt());
    // Guards the later comparisons, which would mean little if the folder were found empty.
    QVERIFY(sizes.size() >= 4);
    QList<QSize> small;
    for (const QSize& size : sizes)
        if (size.width() <= kStartUpIconSize && size.height() <= kStartUpIconSize)
            small << size;
    // At least one size must lie above the start-up limit, or the small set and the full set would
    // be equal and the change after painting could not be seen.
    QVERIFY(small.size() < sizes.size());
    // Puts the sizes in order of area, so two lists can be compared whatever order the icon
    // reports them in.
    const auto sorted = [](QList<QSize> list) {
        std::sort(list.begin(), list.end(),
                  [](QSize a, QSize b) { return a.width() * a.height() < b.width() * b.height(); });
        return list;
    };

    Program program = CreateProgram(*errors_);
    const QWidget* windows[] = {program.main.get(), program.flowers.get()};
    for (const QWidget* window : windows) {
        // Holds in both rows: even when the theme has the icon, the built-in one is shown until
        // the main window has been painted.
        QCOMPARE(shown(window), builtIn.convertToFormat(QImage::Format_ARGB32_Premultiplied));
        QCOMPARE(sorted(window->windowIcon().availableSizes()), sorted(small));
    }
    program.main->show();
    QVERIFY(QTest::qWaitForWindowExposed(program.main.get()));
    // The six-picture window was never shown, yet its icon must change together with the main
    // window's.
    for (const QWidget* window : windows)
        QTRY_COMPARE(shown(window), expected);
    // Without the theme's icon, the built-in one in all its sizes.
    if (!themeHasIcon)
        for (const QWidget* window : windows)
            QTRY_COMPARE(sorted(window->windowIcon().availableSizes()), sorted(sizes));
    program.main->hide();

    // Asks the built-in icon directly, so its sizes are checked in the row where the theme's icon
    // is shown too.
    for (const QSize& size : sizes)
        QVERIFY2(BuiltInProgramIcon().availableSizes().contains(size),
                 qPrintable(QString("built-in icon lacks %1 px").arg(size.width())));
}

// The generator is seeded from the clock at every start-up: two start-ups a millisecond apart or
// more ask the questions of a run in another order.
void MainWindowTest::seededGeneratorDiffersBetweenStartUps() {
    // Twenty flowers make a run long enough that two unrelated orders practically never agree.
    QStringList lines;
    for (int i = 0; i < 20; ++i)
        lines << CatalogueLine({.name = QString("Blume %1").arg(i)});
    dir_->WriteCatalogue(lines);
    dir_->WritePicture("false.png", Qt::red);
    std::vector<int> order[2];
    for (auto& asked : order) {
        const auto started = std::chrono::steady_clock::now();
        // Created inside the loop, so each round is a complete start-up and its program is gone
        // before the next one begins.
        Program program = CreateProgram(*errors_);
        TfPetalix& w = *program.main;
        V(w).mQuiz5->trigger();
        V(w).cbPicture->setChecked(false);
        // The closing message of the run.
        WhenModalOpens([](QWidget* modal) { modal->close(); });
        // Clicks both ask and judge, so the flower is noted only while a question is open; each
        // question is thus recorded once.
        while (w.Run().Phase() != RunPhase::Over) {
            V(w).btQuestion->click();
            if (w.Run().Phase() == RunPhase::Asking)
                asked.push_back(w.Run().State().iFlower);
        }
        // Equals the 20 questions wanted by default, so the whole run was played and recorded.
        QCOMPARE(asked.size(), 20u);
        // The next start-up reads a later millisecond tick.
        QTRY_VERIFY(std::chrono::steady_clock::now() - started >= std::chrono::milliseconds(2));
    }
    QVERIFY(order[0] != order[1]);
}

// Each name must lead to the right widget, not merely exist somewhere in the window. Names beyond
// the expected ones are allowed.
void MainWindowTest::accessibleNames() {
    Program program = CreateProgram(*errors_);
    TfPetalix& w = *program.main;

    QMap<QString, QObject*> mainNames;
    // The walk reaches hidden controls too: edName and imEval are hidden in kind 1 and still
    // expected here.
    CollectNames(QAccessible::queryAccessibleInterface(&w), mainNames);
    const QMap<QString, QObject*> expectedMain = {
        {"Blumenbild", V(w).imFlower},   {"Auswertung", V(w).sgEval},    {"Fragetext", V(w).edQuestion},
        {"Name wählen", V(w).cobNames}, {"Name eingeben", V(w).edName}, {"Bewertung", V(w).imEval},
    };
    for (auto it = expectedMain.begin(); it != expectedMain.end(); ++it) {
        // Checked before the lookup so that a missing name is reported by its text; value() would
        // just give a null pointer.
        QVERIFY2(mainNames.contains(it.key()), qPrintable(it.key()));
        QCOMPARE(mainNames.value(it.key()), it.value());
    }

    QMap<QString, QObject*> flowerNames;
    CollectNames(QAccessible::queryAccessibleInterface(program.flowers.get()), flowerNames);
    // The pictures are named from 1 but stored from 0, so "Bild 1" must be imFlowers[0].
    for (int p = 0; p < 6; ++p) {
        const QString name = QString("Bild %1").arg(p + 1);
        QVERIFY2(flowerNames.contains(name), qPrintable(name));
        QCOMPARE(flowerNames.value(name), S(*program.flowers).imFlowers[p]);
    }
}

// Supplies the main function with the application object that widgets need. The moc file is
// included because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
