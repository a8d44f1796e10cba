// Every window as a screen reader meets it: the tree of accessibility interfaces, walked from the
// window down. Each window is one row of a table; each row is checked against the same rules: a
// focusable control has a name, no two focusable controls of a window share one, no object tells
// nothing (a container, a grip or a picture without a name), no name keeps a caption's padding,
// and a check box is read by its caption. The six-picture window ties each picture to its box,
// and the help page shows its headings and links as such.

#include "support.h"

#include "ui/common/accessibility.h"
#include "ui/common/text.h"
#include "ui/help/help_browser.h"
#include "ui/help/help_window.h"
#include "ui/main_window/petalix.h"
#include "ui/six_pictures/flowers.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QInputDialog>
#include <QMainWindow>
#include <QMessageBox>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QtTest>

#include <functional>
#include <map>
#include <set>

namespace {

// What a window must show besides the rules for every window.
enum class Extra { None, PicturesTiedToBoxes, PageStructure };

// One object of the tree, as a screen reader gets it.
struct Node {
    QAccessibleInterface* face;
    QString path; // the roles and names from the window down, for messages
};

QString Describe(QAccessibleInterface* face) {
    QString what = QStringLiteral("%1 „%2“").arg(int(face->role()), 0, 16)
                       .arg(face->text(QAccessible::Name));
    if (QObject* object = face->object())
        what += QStringLiteral(" (%1 %2)")
                    .arg(QLatin1String(object->metaObject()->className()), object->objectName());
    return what;
}

// Every object below `face` that is shown (an invisible object's children are not walked: a
// closed list's items, a hidden control's parts).
void Walk(QAccessibleInterface* face, const QString& path, QList<Node>& nodes, int depth = 0) {
    if (!face || !face->isValid() || face->state().invisible || depth > 30)
        return;
    const QString here = path + QStringLiteral(" / ") + Describe(face);
    nodes.append({face, here});
    for (int i = 0; i < face->childCount(); ++i) {
        QAccessibleInterface* child = face->child(i);
        QVERIFY2(!child || child->parent() == face ||
                     (child->parent() && child->parent()->object() == face->object()),
                 qPrintable("child with another parent: " + here));
        Walk(child, here, nodes, depth + 1);
    }
}

QList<Node> Tree(QWidget* window) {
    QList<Node> nodes;
    Walk(QAccessible::queryAccessibleInterface(window), QString(), nodes);
    return nodes;
}

QWidget* WidgetOf(QAccessibleInterface* face) {
    QObject* object = face->object();
    return object && object->isWidgetType() ? static_cast<QWidget*>(object) : nullptr;
}

// Roles that say nothing by themselves: an object of one of them needs a name.
bool SaysNothingByItself(QAccessible::Role role) {
    switch (role) {
    case QAccessible::NoRole:
    case QAccessible::Grip:
    case QAccessible::Client:
    case QAccessible::Pane:
    case QAccessible::Grouping:
    case QAccessible::Graphic:
        return true;
    default:
        return false;
    }
}

// What the rules find wrong with `window`.
// Whether a box's description ties it to the picture named `picture`: "zu Bild 1", perhaps followed
// by a sentence of its own ("zu Bild 1. Taste …").
bool TiedTo(const QString& description, const QString& picture) {
    const QString tie = "zu " + picture;
    return description == tie || description.startsWith(tie + ". ");
}

QStringList Problems(QWidget* window, Extra extra) {
    QStringList problems;
    const QList<Node> nodes = Tree(window);
    if (nodes.isEmpty())
        return {QStringLiteral("no accessibility interface")};
    const auto* mainWindow = qobject_cast<QMainWindow*>(window);
    std::map<QString, QString> focusable; // name → path
    for (const Node& node : nodes) {
        QAccessibleInterface* face = node.face;
        const QString name = face->text(QAccessible::Name);
        QWidget* widget = WidgetOf(face);
        if (name != name.trimmed())
            problems << "name with blanks around it: " + node.path;
        if (widget && face->state().focusable) {
            if (name.isEmpty())
                problems << "focusable control without a name: " + node.path;
            else if (!focusable.emplace(name, node.path).second)
                problems << "two focusable controls named „" + name + "“: " + focusable[name] +
                                " and " + node.path;
        }
        // The central widget of a main window is the window's own area, which the window names.
        if (widget && SaysNothingByItself(face->role()) && name.isEmpty() &&
            !(mainWindow && widget == mainWindow->centralWidget()))
            problems << "object that tells nothing: " + node.path;
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            if (!button->text().isEmpty() && name != CaptionText(button->text()).trimmed())
                problems << "button not read by its caption „" + button->text() + "“: " +
                                node.path;
    }

    if (extra == Extra::PicturesTiedToBoxes) {
        for (const Node& node : nodes) {
            if (node.face->role() != QAccessible::Graphic)
                continue;
            const QString picture = node.face->text(QAccessible::Name);
            int boxes = 0;
            for (const Node& other : nodes)
                if (other.face->role() == QAccessible::CheckBox &&
                    TiedTo(other.face->text(QAccessible::Description), picture)) {
                    ++boxes;
                    const auto labels = node.face->relations(QAccessible::Label);
                    if (labels.size() != 1 || labels.first().first->object() != other.face->object())
                        problems << QStringLiteral("picture not labelled by its box (%1 labels): %2")
                                        .arg(labels.size())
                                        .arg(node.path);
                }
            if (boxes != 1)
                problems << QStringLiteral("picture that %1 boxes refer to: %2")
                                .arg(boxes)
                                .arg(node.path);
        }
    }
    if (extra == Extra::PageStructure) {
        std::set<QAccessible::Role> roles;
        for (const Node& node : nodes)
            if (!node.face->text(QAccessible::Name).isEmpty())
                roles.insert(node.face->role());
        if (!roles.count(QAccessible::Heading))
            problems << QStringLiteral("help page without a heading");
        if (!roles.count(QAccessible::Link))
            problems << QStringLiteral("help page without a link");
    }
    return problems;
}

// The objects of `window` of `role`, with their names, in the order of the tree.
QStringList NamesOf(QWidget* window, QAccessible::Role role) {
    QStringList names;
    for (const Node& node : Tree(window))
        if (node.face->role() == role)
            names << node.face->text(QAccessible::Name);
    return names;
}

TfHelp* ShownHelp() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == kHelpWindowName && window->isVisible())
            return qobject_cast<TfHelp*>(window);
    return nullptr;
}

QWidget* ShownWindow(const QString& objectName) {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == objectName && window->isVisible())
            return window;
    return nullptr;
}

// The page structure of the help window: the viewport's interface.
QAccessibleInterface* PageOf(TfHelp* help) {
    auto* browser = help->findChild<HelpBrowser*>("edHelp");
    return browser ? QAccessible::queryAccessibleInterface(browser->viewport()) : nullptr;
}

} // namespace

class AccessibilityTest : public UiFixture {
    Q_OBJECT

public:
    // One window of the program in one of its states: brings it up, hands it to `check` while it
    // is shown and closes it again. Adding a window is adding a row.
    using Check = std::function<void(QWidget* window)>;
    using Opener = std::function<void(AccessibilityTest& test, const Check& check)>;
    struct Row {
        const char* name;
        Extra extra;
        Opener open;
    };
    static QList<Row> Windows();

    TfPetalix& Main() { return *program_.main; }
    void Choose(int kind) { Main().findChild<QAction*>(QString("mQuiz%1").arg(kind))->trigger(); }
    void Click() { QTest::mouseClick(V(Main()).btQuestion, Qt::LeftButton); }
    // The main window as it stands.
    void CheckMain(const Check& check) { check(&Main()); }
    // Opens the six-picture window with a click on the question button and checks it there.
    void CheckSixPictures(const Check& check) {
        WhenModalOpens([check](QWidget* modal) {
            check(modal);
            modal->findChild<QPushButton*>("btAnswer")->click();
        });
        Click();
    }
    // Plays a run of kind 2 with one question to its end; the closing message goes to `onClose`.
    void PlayOneQuestion(const std::function<void(QMessageBox*)>& onClose) {
        Choose(2);
        WhenModalOpens([](QWidget* modal) {
            qobject_cast<QInputDialog*>(modal)->setTextValue("1");
            qobject_cast<QInputDialog*>(modal)->accept();
        });
        V(Main()).mOptionsQuestions->trigger();
        WhenModalOpens([](QWidget* modal) { modal->findChild<QPushButton*>("btAnswer")->click(); });
        WhenModalOpens([onClose](QWidget* modal) { onClose(qobject_cast<QMessageBox*>(modal)); });
        Click();
    }

private slots:
    void init();
    void cleanup();

    void everyWindowFollowsTheRules_data();
    void everyWindowFollowsTheRules();
    void rulesFindWhatTheyAreFor();
    void nameListKeepsItsNameWithAnEntryChosen();
    void sixPicturesTiedToTheirBoxes();
    void paddedTextsKeepCaptionsNamesWithout();
    void helpPageShowsItsHeadingsAndLinks();
    void helpLinkFollowedByTheWindow();
    void helpHeadingShownOnRequest();
    void helpLinkReachedWithTabIsFocused();

private:
    void OpenFixturePage(const QByteArray& page);

    std::unique_ptr<TestDesktop> desktop_;
    std::unique_ptr<UseDesktop> useDesktop_;
    QString previous_;
};

QList<AccessibilityTest::Row> AccessibilityTest::Windows() {
    using T = AccessibilityTest;
    QList<Row> rows;
    // The main window, ready, for every kind: each shows other answer controls.
    static const char* const kReady[] = {
        "main window, kind 1 ready", "main window, kind 2 ready", "main window, kind 3 ready",
        "main window, kind 4 ready", "main window, kind 5 ready", "main window, kind 6 ready",
        "main window, kind 7 ready", "main window, kind 8 ready"};
    for (int kind = 1; kind <= 8; ++kind)
        rows.append({kReady[kind - 1], Extra::None, [kind](T& t, const Check& check) {
                         t.Choose(kind);
                         t.CheckMain(check);
                     }});
    rows.append({"main window, kind 1 asking, name chosen from the list", Extra::None,
                 [](T& t, const Check& check) {
                     t.Choose(1);
                     t.Click();
                     V(t.Main()).cobNames->setCurrentIndex(0);
                     t.CheckMain(check);
                 }});
    rows.append({"main window, kind 1 asking, name typed", Extra::None,
                 [](T& t, const Check& check) {
                     t.Choose(1);
                     V(t.Main()).cbList->setChecked(false);
                     t.Click();
                     t.CheckMain(check);
                 }});
    rows.append({"main window, kind 3 answered (mark and solution shown)", Extra::None,
                 [](T& t, const Check& check) {
                     t.Choose(3);
                     t.Click();
                     t.Click();
                     t.CheckMain(check);
                 }});
    rows.append({"main window, kind 4 without pictures, asking", Extra::None,
                 [](T& t, const Check& check) {
                     t.Choose(4);
                     V(t.Main()).cbPicture->setChecked(false);
                     t.Click();
                     t.CheckMain(check);
                 }});
    rows.append({"main window, kind 2 answered", Extra::None, [](T& t, const Check& check) {
                     t.Choose(2);
                     t.CheckSixPictures([](QWidget*) {});
                     t.CheckMain(check);
                 }});
    rows.append({"six-picture window, kind 2", Extra::PicturesTiedToBoxes,
                 [](T& t, const Check& check) {
                     t.Choose(2);
                     t.CheckSixPictures(check);
                 }});
    rows.append({"six-picture window, kind 4", Extra::PicturesTiedToBoxes,
                 [](T& t, const Check& check) {
                     t.Choose(4);
                     V(t.Main()).cbPicture->setChecked(true);
                     t.CheckSixPictures(check);
                 }});
    rows.append({"six-picture window, kind 6", Extra::PicturesTiedToBoxes,
                 [](T& t, const Check& check) {
                     t.Choose(6);
                     V(t.Main()).cbPicture->setChecked(true);
                     t.CheckSixPictures(check);
                 }});
    rows.append({"closing message", Extra::None, [](T& t, const Check& check) {
                     t.PlayOneQuestion([check](QMessageBox* box) {
                         check(box);
                         box->close();
                     });
                 }});
    rows.append({"review", Extra::None, [](T& t, const Check& check) {
                     t.PlayOneQuestion([](QMessageBox* box) { box->close(); });
                     t.Main().findChild<QAction*>("mQuizReview")->trigger();
                     QWidget* review = ShownWindow("fReview");
                     QVERIFY(review);
                     check(review);
                     review->close();
                 }});
    rows.append({"flower browser", Extra::None, [](T& t, const Check& check) {
                     t.Main().findChild<QAction*>("mQuizBrowse")->trigger();
                     QWidget* browser = ShownWindow("fBrowser");
                     QVERIFY(browser);
                     check(browser);
                     browser->close();
                 }});
    rows.append({"help", Extra::PageStructure, [](T& t, const Check& check) {
                     V(t.Main()).mHelpHelp->trigger();
                     QTRY_VERIFY(ShownHelp());
                     check(ShownHelp());
                     ShownHelp()->close();
                 }});
    rows.append({"flash cards, front and back", Extra::None, [](T& t, const Check& check) {
                     t.Main().findChild<QAction*>("mQuizCards")->trigger();
                     QWidget* cards = ShownWindow("fCards");
                     QVERIFY(cards);
                     check(cards);
                     cards->findChild<QPushButton*>("btTurn")->click();
                     check(cards);
                     cards->close();
                 }});
    rows.append({"flash cards, every card learnt", Extra::None, [](T& t, const Check& check) {
                     t.Main().findChild<QAction*>("mQuizCards")->trigger();
                     QWidget* cards = ShownWindow("fCards");
                     QVERIFY(cards);
                     auto* turn = cards->findChild<QPushButton*>("btTurn");
                     auto* known = cards->findChild<QPushButton*>("btKnown");
                     // Each card known twice in a row is learnt; the deck ends.
                     for (int step = 0; step < 1000 && turn->isVisible() && turn->isEnabled();
                          ++step) {
                         turn->click();
                         known->click();
                     }
                     QVERIFY(cards->findChild<QPushButton*>("btHard")->isVisible());
                     check(cards);
                     cards->close();
                 }});
    rows.append({"big picture of the main window's picture", Extra::None,
                 [](T& t, const Check& check) {
                     t.Choose(1);
                     t.Click();
                     QTest::mouseDClick(V(t.Main()).imFlower, Qt::LeftButton);
                     QWidget* big = ShownWindow("fBigPicture");
                     QVERIFY(big);
                     check(big);
                     big->close();
                 }});
    rows.append({"about box", Extra::None, [](T& t, const Check& check) {
                     WhenModalOpens([check](QWidget* modal) {
                         check(modal);
                         modal->close();
                     });
                     V(t.Main()).mHelpAbout->trigger();
                 }});
    return rows;
}

void AccessibilityTest::init() {
    // The shipped data: its catalogue, pictures and help page.
    previous_ = QDir::currentPath();
    QVERIFY(QDir::setCurrent(QStringLiteral(PETALIX_DATA_DIR)));
    errors_ = std::make_unique<ErrorCapture>();
    help_ = std::make_unique<HelpOpener>(*errors_);
    // A desktop that shows no pages: the help comes in the program's own window.
    desktop_ = std::make_unique<TestDesktop>(false, false);
    useDesktop_ = std::make_unique<UseDesktop>(*help_, *desktop_);
    program_ = CreateProgram(*errors_, help_.get());
    ShowMainWindow(program_);
    QVERIFY(QTest::qWaitForWindowExposed(program_.main.get()));
}

void AccessibilityTest::cleanup() {
    if (TfHelp* help = ShownHelp())
        help->close();
    program_ = {};
    useDesktop_.reset();
    desktop_.reset();
    const QStringList errors = errors_->messages;
    help_.reset();
    errors_.reset();
    dir_.reset();
    QDir::setCurrent(previous_);
    ExpectModalHandlersDone();
    QVERIFY2(errors.isEmpty(), qPrintable("unexpected error: " + errors.join("\n")));
    QTRY_VERIFY2(OpenWindows().isEmpty(), qPrintable(OpenWindows().join(", ") + " left open"));
}

void AccessibilityTest::everyWindowFollowsTheRules_data() {
    QTest::addColumn<int>("row");
    const QList<Row> rows = Windows();
    for (int i = 0; i < rows.size(); ++i)
        QTest::newRow(rows[i].name) << i;
}

void AccessibilityTest::everyWindowFollowsTheRules() {
    QFETCH(int, row);
    const Row window = Windows().at(row);
    bool checked = false;
    QStringList problems;
    window.open(*this, [&](QWidget* shown) {
        checked = true;
        problems = Problems(shown, window.extra);
    });
    QVERIFY2(checked, "the window did not open");
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join("\n")));
}

// The rules fail where they should: on a window made to break each of them.
void AccessibilityTest::rulesFindWhatTheyAreFor() {
    QDialog window;
    window.setWindowTitle("Regeln");
    auto* layout = new QVBoxLayout(&window);
    auto* unnamed = new QLineEdit;
    auto* first = new QPushButton("Frage");
    auto* second = new QLineEdit;
    second->setAccessibleName("Frage");
    auto* padded = new QCheckBox(" Weiß");
    auto* picture = new QLabel;
    picture->setAccessibleName("Bild 1");
    QPixmap shown(20, 15);
    shown.fill(Qt::red);
    picture->setPixmap(shown);
    auto* silent = new QWidget;
    silent->setMinimumSize(10, 10);
    for (QWidget* widget : std::initializer_list<QWidget*>{unnamed, first, second, padded, picture,
                                                          silent})
        layout->addWidget(widget);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QString found = Problems(&window, Extra::PicturesTiedToBoxes).join("\n");
    QVERIFY2(found.contains("focusable control without a name"), qPrintable(found));
    QVERIFY2(found.contains("two focusable controls named „Frage“"), qPrintable(found));
    QVERIFY2(found.contains("name with blanks around it"), qPrintable(found));
    QVERIFY2(found.contains("picture that 0 boxes refer to"), qPrintable(found));
    QVERIFY2(found.contains("object that tells nothing"), qPrintable(found));
    const QString page = Problems(&window, Extra::PageStructure).join("\n");
    QVERIFY2(page.contains("help page without a heading"), qPrintable(page));
    QVERIFY2(page.contains("help page without a link"), qPrintable(page));

    // Mended, the same window passes.
    unnamed->setAccessibleName("Eingabe");
    second->setAccessibleName("Fragetext");
    padded->setAccessibleName("Weiß");
    padded->setAccessibleDescription("zu Bild 1");
    SetAccessibleLabel(picture, padded);
    silent->setAccessibleName("Fläche");
    const QStringList mended = Problems(&window, Extra::PicturesTiedToBoxes);
    QVERIFY2(mended.isEmpty(), qPrintable(mended.join("\n")));
}

// The name list is read by its own name, with or without an entry chosen; the entry is its value,
// and the selected item of its list only once the player has chosen one.
void AccessibilityTest::nameListKeepsItsNameWithAnEntryChosen() {
    Choose(1);
    Click();
    QComboBox* names = V(Main()).cobNames;
    QVERIFY(names->count() > 1);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(names);
    QCOMPARE(face->role(), QAccessible::ComboBox);
    QCOMPARE(face->text(QAccessible::Name), "Name wählen");
    QCOMPARE(names->currentIndex(), -1);
    QCOMPARE(face->text(QAccessible::Value), QString());
    QAccessibleInterface* list = face->child(0);
    QVERIFY(list);
    QCOMPARE(list->role(), QAccessible::List);
    QCOMPARE(list->parent(), face);
    QVERIFY(list->tableInterface());
    QCOMPARE(list->tableInterface()->selectedCellCount(), 0);

    names->setCurrentIndex(1);
    QCOMPARE(face->text(QAccessible::Name), "Name wählen");
    QCOMPARE(face->text(QAccessible::Value), names->itemText(1));
    // None of the entries is the list's name: the name gives no answer away.
    for (int i = 0; i < names->count(); ++i)
        QVERIFY(names->itemText(i) != face->text(QAccessible::Name));

    // Opened, the list shows its entries as items; the action opens and closes it.
    QVERIFY(face->actionInterface());
    QVERIFY(face->actionInterface()->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
    face->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    QTRY_VERIFY(names->view()->isVisible());
    QVERIFY(face->state().expanded);
    QCOMPARE(list->childCount(), names->count());
    face->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    QTRY_VERIFY(!names->view()->isVisible());
    QVERIFY(face->state().collapsed);
}

// Each box of the six-picture window says which picture it belongs to, and each picture is
// labelled by its box; the boxes keep their captions.
void AccessibilityTest::sixPicturesTiedToTheirBoxes() {
    for (int kind : {2, 4}) {
        Choose(kind);
        V(Main()).cbPicture->setChecked(true);
        QStringList captions;
        QStringList descriptions;
        QStringList labels;
        CheckSixPictures([&](QWidget* window) {
            const SixView six = S(*static_cast<TfFlowers*>(window));
            for (size_t p = 0; p < 6; ++p) {
                captions << six.cbFlowers[p]->text();
                QAccessibleInterface* box = QAccessible::queryAccessibleInterface(six.cbFlowers[p]);
                descriptions << box->text(QAccessible::Description);
                QAccessibleInterface* picture =
                    QAccessible::queryAccessibleInterface(six.imFlowers[p]);
                QCOMPARE(picture->role(), QAccessible::Graphic);
                QCOMPARE(picture->text(QAccessible::Name), QString("Bild %1").arg(p + 1));
                for (const auto& [label, relation] : picture->relations(QAccessible::Label))
                    labels << label->text(QAccessible::Name);
                QVERIFY(picture->imageInterface());
                QCOMPARE(picture->imageInterface()->imageSize(), QSize(200, 150));
            }
        });
        QStringList expected;
        for (int p = 1; p <= 6; ++p)
            expected << QStringLiteral("zu Bild %1. Taste „+“ zeigt es groß.").arg(p);
        QCOMPARE(descriptions, expected);
        QCOMPARE(labels.size(), 6);
        for (int p = 0; p < 6; ++p)
            QCOMPARE(labels[p], CaptionText(captions[p]).trimmed());
        if (kind == 2)
            QCOMPARE(captions, QStringList({" Blume 1", " Blume 2", " Blume 3", " Blume 4",
                                            " Blume 5", " Blume 6"}));
    }
}

// Captions with blanks keep them; their names do not. The grid's padded counts are read as
// numbers.
void AccessibilityTest::paddedTextsKeepCaptionsNamesWithout() {
    Choose(3);
    const MainView v = V(Main());
    QCOMPARE(v.cbColor1->text(), " Weiß");
    QCOMPARE(ScreenReaderName(v.cbColor1), "Weiß");
    QCOMPARE(v.cbList->text(), " Auswahlliste");
    QCOMPARE(ScreenReaderName(v.cbList), "Auswahlliste");
    Choose(4);
    v.cbPicture->setChecked(false); // the boxes in the main window
    QCOMPARE(v.cbFlower1->text(), "Blume 1");
    QCOMPARE(ScreenReaderName(v.cbFlower1), "Blume 1");

    Click();
    Click();
    const QString shown = v.sgEval->item(0, 1)->text();
    QVERIFY2(shown.startsWith("    "), qPrintable(shown));
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(v.sgEval);
    QAccessibleInterface* cell = grid->tableInterface()->cellAt(0, 1);
    QVERIFY(cell);
    QCOMPARE(cell->text(QAccessible::Name), shown.trimmed());
    // A new kind empties the grid, names and all.
    Choose(1);
    QCOMPARE(grid->tableInterface()->cellAt(0, 1)->text(QAccessible::Name), QString());
}

void AccessibilityTest::OpenFixturePage(const QByteArray& page) {
    // The page in a folder of its own, with a page beside it and one outside.
    auto dir = std::make_unique<WorkDir>();
    dir->WriteBytes("hilfe/help.html", page);
    dir->WriteBytes("hilfe/arten.html", "<html><body><h1>Die Quizarten</h1></body></html>");
    dir->WriteBytes("geheim.html", "<html><body><p>Geheim</p></body></html>");
    QVERIFY(QDir::setCurrent(QStringLiteral(PETALIX_DATA_DIR)));
    auto* help = new TfHelp(*errors_, [](const QUrl&) { return false; });
    help->ShowPage(dir->Path() + "/hilfe/help.html");
    help->show();
    QVERIFY(QTest::qWaitForWindowExposed(help));
    dir_ = std::move(dir);
}

const QByteArray kFixturePage =
    "<html><head><title>Hilfe zum Quiz</title></head><body>"
    "<h1>Petalix</h1><p>Ein Quiz über <a href=\"#arten\">die Quizarten</a> und mehr.</p>"
    "<h2 id=\"arten\">Quizarten</h2><p>Siehe <a href=\"arten.html\">alle <b>Arten</b></a>.</p>"
    "<p><a href=\"../geheim.html\">Draußen</a></p>"
    "<h3>Ende</h3></body></html>";

// The page's headings and links are objects of their own, in the order of the page.
void AccessibilityTest::helpPageShowsItsHeadingsAndLinks() {
    OpenFixturePage(kFixturePage);
    TfHelp* help = ShownHelp();
    QVERIFY(help);
    QCOMPARE(NamesOf(help, QAccessible::Heading), QStringList({"Petalix", "Quizarten", "Ende"}));
    QCOMPARE(NamesOf(help, QAccessible::Link),
             QStringList({"die Quizarten", "alle Arten", "Draußen"}));
    QAccessibleInterface* page = PageOf(help);
    QVERIFY(page);
    QCOMPARE(page->text(QAccessible::Name), "Gliederung: Hilfe zum Quiz");
    QStringList order;
    for (int i = 0; i < page->childCount(); ++i)
        order << page->child(i)->text(QAccessible::Name);
    QCOMPARE(order, QStringList({"Petalix", "die Quizarten", "Quizarten", "alle Arten", "Draußen",
                                 "Ende"}));
    for (int i = 0; i < page->childCount(); ++i) {
        QCOMPARE(page->child(i)->parent(), page);
        QCOMPARE(page->indexOfChild(page->child(i)), i);
        QVERIFY(!page->child(i)->rect().isEmpty());
    }
    // The page's text stays readable as a whole, through the browser's own interface.
    QAccessibleInterface* text = page->parent();
    QVERIFY(text && text->textInterface());
    QVERIFY(text->textInterface()->text(0, text->textInterface()->characterCount())
                .contains("Ein Quiz über die Quizarten und mehr."));
    const QStringList problems = Problems(help, Extra::PageStructure);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join("\n")));

    // Another page, other objects.
    QAccessibleInterface* press = nullptr;
    for (int i = 0; i < page->childCount(); ++i)
        if (page->child(i)->text(QAccessible::Name) == "alle Arten")
            press = page->child(i);
    QVERIFY(press);
    press->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(NamesOf(help, QAccessible::Heading), QStringList({"Die Quizarten"}));
    QCOMPARE(NamesOf(help, QAccessible::Link), QStringList());
    help->close();
}

// A link followed by a screen reader goes where a click takes it: within the folder to the page,
// out of the folder to the line that says so, never to the file outside.
void AccessibilityTest::helpLinkFollowedByTheWindow() {
    OpenFixturePage(kFixturePage);
    TfHelp* help = ShownHelp();
    QAccessibleInterface* page = PageOf(help);
    QAccessibleInterface* outside = nullptr;
    for (int i = 0; i < page->childCount(); ++i)
        if (page->child(i)->text(QAccessible::Name) == "Draußen")
            outside = page->child(i);
    QVERIFY(outside);
    QCOMPARE(outside->role(), QAccessible::Link);
    QVERIFY(outside->state().focusable);
    outside->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    auto* text = help->findChild<QTextBrowser*>("edHelp");
    QVERIFY2(text->toPlainText().contains("führt aus dem Ordner der Hilfe hinaus"),
             qPrintable(text->toPlainText()));
    QVERIFY(!text->toPlainText().contains("Geheim"));
    // The line in place of the page has its way back, as a link of its own.
    QCOMPARE(NamesOf(help, QAccessible::Link), QStringList({"Zurück zur Hilfe"}));
    page->child(0)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(NamesOf(help, QAccessible::Heading), QStringList({"Petalix", "Quizarten", "Ende"}));
    help->close();
}

// A heading's action brings it into view with the text cursor on it.
void AccessibilityTest::helpHeadingShownOnRequest() {
    QByteArray longPage = "<html><body><h1>Anfang</h1>";
    for (int i = 0; i < 200; ++i)
        longPage += "<p>Absatz " + QByteArray::number(i) + "</p>";
    longPage += "<h2>Weit unten</h2></body></html>";
    OpenFixturePage(longPage);
    TfHelp* help = ShownHelp();
    auto* text = help->findChild<QTextBrowser*>("edHelp");
    QAccessibleInterface* page = PageOf(help);
    QAccessibleInterface* far = page->child(page->childCount() - 1);
    QCOMPARE(far->text(QAccessible::Name), "Weit unten");
    QVERIFY(far->state().offscreen);
    far->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
    QVERIFY(text->verticalScrollBar()->value() > 0);
    QVERIFY(!far->state().offscreen);
    QVERIFY(text->textCursor().block().text() == "Weit unten");
    help->close();
}

// Tab moves from link to link; the link reached is the focused object a screen reader is told of.
void AccessibilityTest::helpLinkReachedWithTabIsFocused() {
    OpenFixturePage(kFixturePage);
    TfHelp* help = ShownHelp();
    help->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(help));
    auto* text = help->findChild<QTextBrowser*>("edHelp");
    text->setFocus();
    QTRY_VERIFY(text->hasFocus());
    QAccessibleInterface* page = PageOf(help);
    QCOMPARE(page->focusChild(), nullptr);
    QTest::keyClick(text, Qt::Key_Tab);
    QAccessibleInterface* focused = page->focusChild();
    QVERIFY(focused);
    QCOMPARE(focused->text(QAccessible::Name), "die Quizarten");
    QVERIFY(focused->state().focused);
    // One object has the focus: the link, not the page around it.
    QVERIFY(!page->state().focused);
    QTest::keyClick(text, Qt::Key_Tab);
    QVERIFY(page->focusChild());
    QCOMPARE(page->focusChild()->text(QAccessible::Name), "alle Arten");
    help->close();
}

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
