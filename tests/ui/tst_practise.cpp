// Practising at one's own pace: a run over the flowers the browser shows or ticks ("Diese Blumen
// üben"), what it leaves out and says so, "Neuer Durchgang" in the closing message, the keys
// Ctrl+1 to Ctrl+8, and forgiving spelling in the options.

#include "autoplay.h"
#include "support.h"

#include "quiz/kinds.h"
#include "ui/browser/browser.h"
#include "ui/common/text.h"
#include "ui/main_window/petalix.h"

#include <QApplication>
#include <QInputDialog>
#include <QListView>
#include <QMessageBox>
#include <QtTest>

#include <set>

namespace {

// The flowers of the fixture, in catalogue order.
enum Flower {
    RotKlee,
    Loewenzahn,
    Klatschmohn,
    Kornblume,
    Gaensebluemchen,
    Sonnenblume,
    Wegwarte,
    Christrose,
    FlowerCount
};

QStringList PractiseCatalogue() {
    return {
        CatalogueLine({.name = "Rot-Klee",
                       .colors = "R",
                       .period1 = "0509",
                       .sciName = "Trifolium pratense",
                       .altNames = "Wiesenklee"}),
        // The section's name is written, but the quiz does not ask it.
        CatalogueLine({.name = "Gewöhnlicher Löwenzahn",
                       .colors = "G",
                       .period1 = "0405",
                       .sciName = "Taraxacum sect. Ruderalia",
                       .altNames = "Pusteblume"}),
        CatalogueLine({.name = "Klatschmohn",
                       .colors = "R",
                       .period1 = "0507",
                       .sciName = "Papaver rhoeas",
                       .altNames = "Mohnblume"}),
        CatalogueLine({.name = "Kornblume",
                       .colors = "B",
                       .period1 = "0609",
                       .sciName = "Centaurea cyanus",
                       .altNames = "Zyane"}),
        // No other name: kind 8 cannot ask about it.
        CatalogueLine({.name = "Gänseblümchen",
                       .colors = "W",
                       .period1 = "0311",
                       .sciName = "Bellis perennis"}),
        CatalogueLine({.name = "Sonnenblume",
                       .colors = "G",
                       .period1 = "0710",
                       .sciName = "Helianthus annuus",
                       .altNames = "Sonnenrose"}),
        CatalogueLine({.name = "Wegwarte",
                       .lists = " 23",
                       .colors = "B",
                       .period1 = "0710",
                       .sciName = "Cichorium intybus",
                       .altNames = "Zichorie"}),
        CatalogueLine({.name = "Christrose",
                       .lists = "  3",
                       .colors = "W",
                       .period1 = "1212",
                       .period2 = "0103",
                       .sciName = "Helleborus niger",
                       .altNames = "Schneerose"}),
    };
}

QColor FlowerColor(int i) {
    return QColor::fromHsv((i * 40) % 360, 200, 220);
}

template <typename T> T* Child(QWidget* root, const char* name) {
    T* found = root->findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

QString KindTitle(int kind) {
    return Qt8(RulesOf(KindFromNumber(kind)).title);
}

// The flowers the last finished run asked about, as catalogue indexes.
std::multiset<int> AskedFlowers(const TfPetalix& w) {
    std::multiset<int> asked;
    if (const auto& last = w.Run().LastFinished())
        for (const RecordEntry& entry : last->record.Entries())
            asked.insert(entry.flower);
    return asked;
}

} // namespace

class PractiseTest : public UiFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void practiseTheFlowersFound_data();
    void practiseTheFlowersFound();
    void practiseTheTickedFlowers();
    void leftOutFlowersAreTold_data();
    void leftOutFlowersAreTold();
    void noFlowerLeftStartsNoRun();
    void newRunFromTheClosingMessage_data();
    void newRunFromTheClosingMessage();
    void okLeavesTheRunEnded();
    void kindShortcuts();
    void kindShortcutsFromTheBrowser();
    void forgivingSpellingStartsUnmarkedAndToggles();
    void forgivingSpelling_data();
    void forgivingSpelling();

private:
    TfBrowser* OpenBrowser();
    // Plays the run the practise started to its end; the player closes every message box.
    void PlayToTheEnd(WindowPlayer& player);
};

void PractiseTest::init() {
    StartProgram([](const WorkDir& dir) {
        dir.WriteCatalogue(PractiseCatalogue());
        dir.WriteCataloguePictures(FlowerColor);
    });
    program_.main->show();
    QVERIFY(QTest::qWaitForWindowActive(program_.main.get()));
}

void PractiseTest::cleanup() {
    FinishProgram();
}

TfBrowser* PractiseTest::OpenBrowser() {
    TfPetalix& w = *program_.main;
    w.findChild<QAction*>("mQuizBrowse")->trigger();
    auto* browser = w.findChild<TfBrowser*>("fBrowser");
    // Active for the application too, so that its keys reach it.
    if (!browser || !QTest::qWaitFor([browser] { return QApplication::activeWindow() == browser; }))
        return nullptr;
    return browser;
}

void PractiseTest::PlayToTheEnd(WindowPlayer& player) {
    TfPetalix& w = *program_.main;
    for (int step = 0; step < 100 && w.Run().Phase() != RunPhase::Over; ++step)
        player.Step();
    QCOMPARE(w.Run().Phase(), RunPhase::Over);
}

void PractiseTest::practiseTheFlowersFound_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("list");   // the browser's list: 0 "20 Blumen", 1 "50", 2 "Alle"
    QTest::addColumn<QString>("search");
    QTest::addColumn<int>("color");  // 0 every colour, then white, yellow, blue, …
    QTest::addColumn<QList<int>>("asked");
    QTest::newRow("red ones, colours") << 3 << 0 << "" << 5 << QList<int>{RotKlee, Klatschmohn};
    QTest::newRow("blue ones of all, names")
        << 1 << 2 << "" << 3 << QList<int>{Kornblume, Wegwarte};
    // "rose" is in Christrose and in Sonnenblume's other name "Sonnenrose".
    QTest::newRow("found by name, seasons")
        << 5 << 2 << "rose" << 0 << QList<int>{Sonnenblume, Christrose};
    QTest::newRow("six pictures") << 2 << 1 << "" << 0
                                  << QList<int>{RotKlee, Loewenzahn, Klatschmohn, Kornblume,
                                                Gaensebluemchen, Sonnenblume, Wegwarte};
}

// The flowers the browser finds (list, search, colour) are asked, each once, in a run of the
// main window's kind, which starts at once; the run takes the browser's list.
void PractiseTest::practiseTheFlowersFound() {
    QFETCH(int, kind);
    QFETCH(int, list);
    QFETCH(QString, search);
    QFETCH(int, color);
    QFETCH(QList<int>, asked);
    TfPetalix& w = *program_.main;
    w.findChild<QAction*>(QString("mQuiz%1").arg(kind))->trigger();
    TfBrowser* browser = OpenBrowser();
    QVERIFY(browser);
    QCOMPARE(Child<QLabel>(browser, "laKind")->text(), "Quizart: " + KindTitle(kind));
    Child<QComboBox>(browser, "cobList")->setCurrentIndex(list);
    Child<QLineEdit>(browser, "edSearch")->setText(search);
    Child<QComboBox>(browser, "cobColor")->setCurrentIndex(color);
    QCOMPARE(browser->FlowersToPractise(), browser->ShownFlowers());

    WindowPlayer player(program_, 7);
    QTest::mouseClick(Child<QPushButton>(browser, "btPractise"), Qt::LeftButton);
    // The browser steps aside; the run begins once the click is done.
    QVERIFY(!browser->isVisible());
    QTRY_VERIFY(w.Run().Phase() != RunPhase::Ready);
    QCOMPARE(KindNumber(w.Run().State().iQuiz), kind);
    QCOMPARE(w.Run().Settings().list, ListFromIndex(list));
    const QList<QAction*> lists = {V(w).mOptionsFlowers20, V(w).mOptionsFlowers50,
                                   V(w).mOptionsFlowersAll};
    for (int i = 0; i < 3; ++i)
        QCOMPARE(lists[i]->isChecked(), i == list);
    QVERIFY(!V(w).mOptions->isEnabled());
    QCOMPARE(V(w).stTitle->text(), "Petalix: " + KindTitle(kind) + ".");
    PlayToTheEnd(player);
    QCOMPARE(player.TakeMessages(), QStringList{"Petalix|Alle Fragen gestellt. Ende des Quizes."});
    const std::multiset<int> expected(asked.begin(), asked.end());
    QCOMPARE(AskedFlowers(w), expected);
    QCOMPARE(w.Run().State().iQuestionsTotal, int(asked.size()));

    // "Blumen ansehen…" brings the browser back as it was.
    w.findChild<QAction*>("mQuizBrowse")->trigger();
    QCOMPARE(w.findChild<TfBrowser*>("fBrowser"), browser);
    QVERIFY(browser->isVisible());
    QCOMPARE(Child<QLineEdit>(browser, "edSearch")->text(), search);
    browser->close();
}

// Ticked flowers are practised, also those a later search hides; the list's boxes tick by Space
// and by the mouse, and "Häkchen entfernen" takes every tick back.
void PractiseTest::practiseTheTickedFlowers() {
    TfPetalix& w = *program_.main;
    V(w).mQuiz5->trigger();
    TfBrowser* browser = OpenBrowser();
    QVERIFY(browser);
    auto* list = Child<QListView>(browser, "lbFlowers");
    auto* count = Child<QLabel>(browser, "laCount");
    auto* clear = Child<QPushButton>(browser, "btClearTicks");
    Child<QComboBox>(browser, "cobList")->setCurrentIndex(2);
    QVERIFY(!clear->isEnabled());

    browser->ShowFlower(Wegwarte);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Space);
    browser->ShowFlower(Klatschmohn);
    QTest::keyClick(list, Qt::Key_Space);
    // A click on the box of the first row (Christrose) ticks it too.
    const QModelIndex first = list->model()->index(0, 0);
    const int firstFlower = first.data(Qt::UserRole).toInt();
    QStyleOptionViewItem option;
    option.initFrom(list);
    option.rect = list->visualRect(first);
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QRect box = list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, box.center());
    QCOMPARE(first.data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    QCOMPARE(browser->TickedFlowers().size(), 3);
    QVERIFY(count->text().endsWith(", 3 angekreuzt"));
    QVERIFY(clear->isEnabled());

    // A search that hides two of them keeps their ticks.
    Child<QLineEdit>(browser, "edSearch")->setText("wegwarte");
    QCOMPARE(browser->ShownFlowers(), QList<int>{Wegwarte});
    QCOMPARE(count->text(), "1 von 8 Blumen, 3 angekreuzt");
    QCOMPARE(firstFlower, int(Christrose));
    const std::set<int> ticked{Wegwarte, Klatschmohn, Christrose};
    const QList<int> practised = browser->FlowersToPractise();
    QCOMPARE(std::set<int>(practised.begin(), practised.end()), ticked);

    // Space again unticks; "Häkchen entfernen" takes every tick back.
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Space);
    QCOMPARE(browser->TickedFlowers().size(), 2);
    QTest::mouseClick(clear, Qt::LeftButton);
    QVERIFY(browser->TickedFlowers().isEmpty());
    QCOMPARE(count->text(), "1 von 8 Blumen");
    QCOMPARE(browser->FlowersToPractise(), QList<int>{Wegwarte});

    // Ticked again and practised: a run of kind 5 over exactly those.
    Child<QLineEdit>(browser, "edSearch")->clear();
    for (int flower : ticked) {
        browser->ShowFlower(flower);
        QTest::keyClick(list, Qt::Key_Space);
    }
    WindowPlayer player(program_, 3);
    QTest::mouseClick(Child<QPushButton>(browser, "btPractise"), Qt::LeftButton);
    QTRY_VERIFY(w.Run().Phase() != RunPhase::Ready);
    PlayToTheEnd(player);
    QCOMPARE(AskedFlowers(w), std::multiset<int>(ticked.begin(), ticked.end()));
    QCOMPARE(player.TakeMessages(), QStringList{"Petalix|Alle Fragen gestellt. Ende des Quizes."});
    browser->close();
}

void PractiseTest::leftOutFlowersAreTold_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QList<int>>("ticked");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("asked");
    QTest::newRow("one without a scientific name")
        << 7 << QList<int>{RotKlee, Loewenzahn, Kornblume}
        << "Eine der 3 Blumen wird nicht gefragt, weil das Quiz „Systematik (wissenschaftlich)“ "
           "nicht nach ihr fragen kann."
        << 2;
    QTest::newRow("one without another name")
        << 8 << QList<int>{RotKlee, Gaensebluemchen, Kornblume, Sonnenblume}
        << "Eine der 4 Blumen wird nicht gefragt, weil das Quiz „Systematik (Alternativnamen)“ "
           "nicht nach ihr fragen kann."
        << 3;
}

// The flowers the kind cannot ask about are left out, and a message says so before the first
// question; the others are asked.
void PractiseTest::leftOutFlowersAreTold() {
    QFETCH(int, kind);
    QFETCH(QList<int>, ticked);
    QFETCH(QString, message);
    QFETCH(int, asked);
    TfPetalix& w = *program_.main;
    w.findChild<QAction*>(QString("mQuiz%1").arg(kind))->trigger();
    TfBrowser* browser = OpenBrowser();
    QVERIFY(browser);
    auto* list = Child<QListView>(browser, "lbFlowers");
    for (int flower : ticked) {
        browser->ShowFlower(flower);
        QTest::keyClick(list, Qt::Key_Space);
    }
    // The message comes before the first question.
    QString told;
    RunPhase phaseWhenTold = RunPhase::Ready;
    int questionWhenTold = -1;
    WhenModalOpens([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        told = box->text();
        QCOMPARE(box->windowTitle(), "Petalix");
        phaseWhenTold = w.Run().Phase();
        questionWhenTold = w.Run().State().iQuestion;
        box->accept();
    });
    WindowPlayer player(program_, 5);
    QTest::mouseClick(Child<QPushButton>(browser, "btPractise"), Qt::LeftButton);
    QTRY_VERIFY(!told.isEmpty());
    QCOMPARE(told, message);
    QCOMPARE(phaseWhenTold, RunPhase::AwaitingQuestion);
    QCOMPARE(questionWhenTold, 0);
    QCOMPARE(w.Run().State().iQuestionsTotal, asked);
    PlayToTheEnd(player);
    QCOMPARE(int(AskedFlowers(w).size()), asked);
    browser->close();
}

// Where the kind can ask about none of them, the message says why and no run starts.
void PractiseTest::noFlowerLeftStartsNoRun() {
    TfPetalix& w = *program_.main;
    V(w).mQuiz7->trigger();
    TfBrowser* browser = OpenBrowser();
    QVERIFY(browser);
    browser->ShowFlower(Loewenzahn);
    QTest::keyClick(Child<QListView>(browser, "lbFlowers"), Qt::Key_Space);
    QString told;
    WhenModalOpens([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        told = box->text();
        box->accept();
    });
    QTest::mouseClick(Child<QPushButton>(browser, "btPractise"), Qt::LeftButton);
    QTRY_VERIFY(!told.isEmpty());
    QCOMPARE(told, "Die Blume wird nicht gefragt, weil das Quiz „Systematik (wissenschaftlich)“ "
                   "nicht nach ihr fragen kann.");
    QCOMPARE(w.Run().Phase(), RunPhase::Ready);
    QCOMPARE(V(w).btQuestion->text(), "Start");
    QVERIFY(V(w).btQuestion->isEnabled());
    QVERIFY(V(w).mOptions->isEnabled());
    browser->close();
}

void PractiseTest::newRunFromTheClosingMessage_data() {
    QTest::addColumn<int>("kind");
    QTest::newRow("colours") << 3;
    QTest::newRow("alternative names") << 8;
    QTest::newRow("seasons") << 5;
}

// "Neuer Durchgang" beside "Auswertung…" and OK: the same kind again, ready to start, as when it is
// chosen from the menu; the message keeps its text.
void PractiseTest::newRunFromTheClosingMessage() {
    QFETCH(int, kind);
    TfPetalix& w = *program_.main;
    WhenModalOpens([](QWidget* modal) {
        auto* input = qobject_cast<QInputDialog*>(modal);
        QVERIFY(input);
        input->setTextValue("2");
        input->accept();
    });
    V(w).mOptionsQuestions->trigger();
    w.findChild<QAction*>(QString("mQuiz%1").arg(kind))->trigger();
    // Kind 8 begins with " Bilder anzeigen" unticked; the player ticks it for this run.
    V(w).cbPicture->setChecked(true);

    WindowPlayer player(program_, 11);
    QStringList buttons;
    QString text;
    bool okIsDefault = false;
    // Set off by the last answer.
    const auto choose = [&] {
        WhenModalOpens([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            text = box->text();
            okIsDefault = box->defaultButton() == box->button(QMessageBox::Ok);
            for (QAbstractButton* button : box->buttons())
                buttons << button->text();
            auto* again = box->findChild<QPushButton*>("btNewRun");
            QVERIFY(again);
            QCOMPARE(again->text(), "Neuer Durchgang");
            again->click();
        });
    };
    QTest::mouseClick(V(w).btQuestion, Qt::LeftButton); // the run starts, the first question
    for (int step = 0; step < 20 && text.isEmpty(); ++step) {
        if (w.Run().State().iQuestion == 2 && w.Run().Phase() == RunPhase::Asking)
            choose();
        player.Step();
    }
    QCOMPARE(text, "Alle Fragen gestellt. Ende des Quizes.");
    QVERIFY(okIsDefault);
    buttons.sort();
    QCOMPARE(buttons, (QStringList{"Auswertung…", "Neuer Durchgang", "OK"}));
    // Once the message has closed: the kind again, as from the menu.
    QTRY_COMPARE(w.Run().Phase(), RunPhase::Ready);
    QCOMPARE(KindNumber(w.Run().State().iQuiz), kind);
    QCOMPARE(V(w).btQuestion->text(), "Start");
    QVERIFY(V(w).btQuestion->isEnabled());
    QVERIFY(V(w).mOptions->isEnabled());
    QCOMPARE(V(w).stTitle->text(), "Petalix: " + KindTitle(kind) + ".");
    QCOMPARE(V(w).edQuestion->text(), Qt8(RulesOf(KindFromNumber(kind)).description));
    for (int row = 0; row < 4; ++row)
        QCOMPARE(V(w).sgEval->item(row, 1)->text(), QString());
    QVERIFY(V(w).imEval->isHidden());
    // Kind 8 unticks " Bilder anzeigen" as its menu item does.
    QCOMPARE(V(w).cbPicture->isChecked(), kind != 8);
    // And it plays: Start asks a question of the kind.
    player.Step();
    QCOMPARE(w.Run().State().iQuestion, 1);
    PlayToTheEnd(player);
}

// OK in the closing message leaves the run ended, as specified: the button disabled until a kind
// is chosen.
void PractiseTest::okLeavesTheRunEnded() {
    TfPetalix& w = *program_.main;
    WindowPlayer player(program_, 2);
    QVERIFY(player.PlayRun(5) > 0);
    QCOMPARE(player.TakeMessages(), QStringList{"Petalix|Alle Fragen gestellt. Ende des Quizes."});
    QCoreApplication::processEvents();
    QCOMPARE(w.Run().Phase(), RunPhase::Over);
    QVERIFY(!V(w).btQuestion->isEnabled());
    QVERIFY(!V(w).mOptions->isEnabled());
}

// Ctrl+1 to Ctrl+8 choose the kinds as their menu items do; the captions stay as they are.
void PractiseTest::kindShortcuts() {
    TfPetalix& w = *program_.main;
    const QStringList captions = {
        "Blumen-Bilder Quiz (Name)",          "Blumen-Bilder Quiz (Blumen)",
        "Blütenfarben Quiz (Farbe)",          "Blütenfarben Quiz (Blumen)",
        "Blütezeit Quiz (Jahreszeit)",        "Blütezeit Quiz (Blumen)",
        "Systematik Quiz (wissenschaftlich)", "Systematik Quiz (Alternativnamen)"};
    for (int kind : {3, 8, 1, 6, 2, 7, 4, 5}) {
        QTest::keyClick(&w, Qt::Key(Qt::Key_0 + kind), Qt::ControlModifier);
        QCOMPARE(KindNumber(w.Run().State().iQuiz), kind);
        QCOMPARE(V(w).stTitle->text(), "Petalix: " + KindTitle(kind) + ".");
        QCOMPARE(V(w).btQuestion->text(), "Start");
        QCOMPARE(w.findChild<QAction*>(QString("mQuiz%1").arg(kind))->text(), captions[kind - 1]);
    }
    // In the middle of a run, too: the run is abandoned as by the menu.
    QTest::mouseClick(V(w).btQuestion, Qt::LeftButton);
    QCOMPARE(w.Run().Phase(), RunPhase::Asking);
    QTest::keyClick(&w, Qt::Key_3, Qt::ControlModifier);
    QCOMPARE(w.Run().Phase(), RunPhase::Ready);
    QCOMPARE(KindNumber(w.Run().State().iQuiz), 3);
    // Kinds 3 to 8 took the mark off "Vereinfachte Namen", as their menu items do.
    QVERIFY(!V(w).mOptionsNamesSimple->isChecked());
    QVERIFY(!V(w).mOptionsNamesSimple->isEnabled());
}

// The keys work in the browser too, which shows the kind that "Diese Blumen üben" plays.
void PractiseTest::kindShortcutsFromTheBrowser() {
    TfPetalix& w = *program_.main;
    TfBrowser* browser = OpenBrowser();
    QVERIFY(browser);
    auto* kindLabel = Child<QLabel>(browser, "laKind");
    QCOMPARE(kindLabel->text(), "Quizart: " + KindTitle(1));
    QTest::keyClick(Child<QListView>(browser, "lbFlowers"), Qt::Key_6, Qt::ControlModifier);
    QCOMPARE(KindNumber(w.Run().State().iQuiz), 6);
    QCOMPARE(kindLabel->text(), "Quizart: " + KindTitle(6));
    QCOMPARE(kindLabel->accessibleName(), kindLabel->text());
    // Typing a digit without Ctrl still searches.
    QTest::keyClick(Child<QListView>(browser, "lbFlowers"), Qt::Key_6);
    QCOMPARE(Child<QLineEdit>(browser, "edSearch")->text(), "6");
    QCOMPARE(KindNumber(w.Run().State().iQuiz), 6);
    browser->close();
}

// "Schreibweise nachsichtig prüfen": after "Lösung zeigen", off at start; its handler sets the
// mark, and a run keeps what it started with.
void PractiseTest::forgivingSpellingStartsUnmarkedAndToggles() {
    TfPetalix& w = *program_.main;
    auto* option = w.findChild<QAction*>("mOptionsSpelling");
    QVERIFY(option);
    QCOMPARE(option->text(), "Schreibweise nachsichtig prüfen");
    QVERIFY(option->isCheckable());
    QVERIFY(!option->isChecked());
    QVERIFY(!w.Run().Settings().forgivingSpelling);
    QCOMPARE(V(w).mOptions->actions().last(), option);
    QVERIFY(option->statusTip().contains("auch ohne „Lösung zeigen“"));
    QVERIFY(option->toolTip().contains("auch ohne „Lösung zeigen“"));
    option->trigger();
    QVERIFY(option->isChecked());
    QVERIFY(w.Run().Settings().forgivingSpelling);
    // Choosing a kind keeps it.
    V(w).mQuiz7->trigger();
    QVERIFY(option->isChecked());
    QTest::mouseClick(V(w).btQuestion, Qt::LeftButton);
    QVERIFY(!V(w).mOptions->isEnabled());
    QVERIFY(w.Run().State().forgivingSpelling);
    V(w).mQuiz1->trigger();
    option->trigger();
    QVERIFY(!option->isChecked());
    QVERIFY(!w.Run().Settings().forgivingSpelling);
}

void PractiseTest::forgivingSpelling_data() {
    QTest::addColumn<bool>("forgiving");
    QTest::addColumn<bool>("solutionShown"); // "Lösung zeigen"
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("flower");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("line"); // the solution line; empty: not shown
    QTest::newRow("hasty spelling forgiven")
        << true << false << 1 << int(RotKlee) << "rotklee" << true
        << "Richtig – geschrieben: Rot-Klee";
    QTest::newRow("blank for the hyphen, with Lösung zeigen")
        << true << true << 1 << int(RotKlee) << "rot klee" << true
        << "Richtig – geschrieben: Rot-Klee";
    QTest::newRow("one slip forgiven") << true << false << 1 << int(Klatschmohn) << "Klatschmhon"
                                       << true << "Richtig – geschrieben: Klatschmohn";
    QTest::newRow("umlaut as oe") << true << false << 1 << int(Gaensebluemchen) << "Gaensebluemchen"
                                  << true << "Richtig – geschrieben: Gänseblümchen";
    QTest::newRow("right as typed, no line")
        << true << false << 1 << int(RotKlee) << "Rot-Klee" << true << "";
    QTest::newRow("scientific name") << true << false << 7 << int(RotKlee) << "trifolium Pratense"
                                     << true << "Richtig – geschrieben: Trifolium pratense";
    QTest::newRow("alternative name asked") << true << false << 8 << int(Sonnenblume)
                                            << "sonnen blume" << true
                                            << "Richtig – geschrieben: Sonnenblume";
    QTest::newRow("another flower is wrong")
        << true << false << 1 << int(RotKlee) << "Kornblume" << false << "";
    QTest::newRow("off: judged exactly") << false << false << 1 << int(RotKlee) << "rotklee"
                                         << false << "";
    QTest::newRow("off, Lösung zeigen: the right answer")
        << false << true << 1 << int(RotKlee) << "rotklee" << false
        << "Richtige Antwort: Rot-Klee";
}

// A typed name counted right only by forgiving spelling shows how it is written, with and without
// "Lösung zeigen"; with the option off the answer is judged as specified.
void PractiseTest::forgivingSpelling() {
    QFETCH(bool, forgiving);
    QFETCH(bool, solutionShown);
    QFETCH(int, kind);
    QFETCH(int, flower);
    QFETCH(QString, typed);
    QFETCH(bool, right);
    QFETCH(QString, line);
    TfPetalix& w = *program_.main;
    if (forgiving)
        w.findChild<QAction*>("mOptionsSpelling")->trigger();
    if (solutionShown)
        w.findChild<QAction*>("mOptionsSolution")->trigger();
    w.findChild<QAction*>(QString("mQuiz%1").arg(kind))->trigger();
    if (!V(w).cbList->isHidden())
        V(w).cbList->setChecked(false); // typed
    // A run over the one flower.
    TfBrowser* browser = OpenBrowser();
    QVERIFY(browser);
    browser->ShowFlower(flower);
    QTest::keyClick(Child<QListView>(browser, "lbFlowers"), Qt::Key_Space);
    QTest::mouseClick(Child<QPushButton>(browser, "btPractise"), Qt::LeftButton);
    QTRY_COMPARE(w.Run().Phase(), RunPhase::Asking);
    QCOMPARE(w.Run().State().iFlower, flower);
    QVERIFY(V(w).edName->isVisible());

    ModalResponder closing([](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            box->accept();
    });
    V(w).edName->setText(typed);
    QTest::mouseClick(V(w).btQuestion, Qt::LeftButton);
    QCOMPARE(w.Run().Phase(), RunPhase::Over);
    QCOMPARE(w.Run().Record().Entries().front().right, right);
    QCOMPARE(w.Run().State().iCorrect, right ? 1 : 0);
    QCOMPARE(V(w).imEval->accessibleName(), right ? "Richtig" : "Falsch");
    auto* solution = w.findChild<QLabel*>("laSolution");
    QCOMPARE(solution->isVisible(), !line.isEmpty());
    if (!line.isEmpty()) {
        QCOMPARE(solution->text(), line);
        QCOMPARE(solution->textFormat(), Qt::PlainText);
    }
    if (right && !line.isEmpty())
        QCOMPARE(V(w).imEval->accessibleDescription(), line);
    // The record keeps the answer as typed.
    QCOMPARE(Qt8(w.Run().Record().Entries().front().answer), typed);
    browser->close();
}

QTEST_MAIN(PractiseTest)
#include "tst_practise.moc"
