// The flash cards ("Karteikarten"), played by keyboard alone: Space turns a card, → and ← sort it,
// the end offers "Schwierige abfragen"; "Name zuerst", the facts on the back, the cards of the
// browser's flowers, accessible names, and the picture large from a card.

#include "autoplay.h"
#include "support.h"

#include "quiz/kinds.h"
#include "ui/big_picture/big_picture.h"
#include "ui/browser/browser.h"
#include "ui/cards/cards_window.h"
#include "ui/common/text.h"
#include "ui/main_window/petalix.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QListView>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include <map>
#include <set>

namespace {

enum Flower { Fingerhut, Edelweiss, Kornblume, Loewenzahn, Seerose, FlowerCount };

QStringList CardsCatalogue() {
    return {
        CatalogueLine({.name = "Roter Fingerhut",
                       .simpleName = "Fingerhut",
                       .colors = "R",
                       .period1 = "0608",
                       .sciName = "Digitalis purpurea",
                       .altNames = "Fuchskraut"}),
        CatalogueLine({.name = "Edelweiß",
                       .colors = "W",
                       .period1 = "0709",
                       .sciName = "Leontopodium nivale",
                       .altNames = "Wollblume"}),
        CatalogueLine({.name = "Kornblume",
                       .colors = "B",
                       .period1 = "0609",
                       .sciName = "Centaurea cyanus",
                       .altNames = "Zyane"}),
        CatalogueLine({.name = "Gewöhnlicher Löwenzahn",
                       .colors = "G",
                       .period1 = "0405",
                       .sciName = "Taraxacum sect. Ruderalia",
                       .altNames = "Pusteblume"}),
        // In the list of all flowers only.
        CatalogueLine({.name = "Weiße Seerose",
                       .lists = "  3",
                       .colors = "W",
                       .period1 = "0608",
                       .sciName = "Nymphaea alba",
                       .altNames = "Wasserrose"}),
    };
}

// The facts beside the catalogue: a poisonous plate, a protected flower, one of every kind.
QByteArray CardsFacts() {
    const QStringList rows = {
        "name\tfamily\tfamily_source\tpoisonous\tpoison_note\tpoison_source\tprotected\t"
        "protection_source\tpicture\tpicture_note",
        "Roter Fingerhut\tWegerichgewächse (Plantaginaceae)\tQuelle A\tyes\talle Teile\tQuelle B\t"
        "no\tQuelle C\tplate\tHistorische Tafel; die Blüten sind in Wirklichkeit purpurrot.",
        "Edelweiß\tKorbblütler (Asteraceae)\tQuelle D\tno\t\tQuelle E\tyes\tQuelle F\tphoto\t",
    };
    return rows.join('\n').toUtf8() + '\n';
}

QColor FlowerColor(int i) {
    return QColor::fromHsv((i * 60) % 360, 200, 220);
}

template <typename T> T* Child(QWidget* root, const char* name) {
    T* found = root->findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

QString NameOf(int flower) {
    static const QStringList names = {"Roter Fingerhut", "Edelweiß", "Kornblume",
                                      "Gewöhnlicher Löwenzahn", "Weiße Seerose"};
    return names[flower];
}

// Presses a key as the player does: to the widget that has the focus.
void Press(Qt::Key key) {
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClick(focus, key);
}

} // namespace

class CardsTest : public UiFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void byKeyboardAlone();
    void heldKeyTurnsNothing();
    void nameFirst();
    void backShowsTheFactsAndThePlateNote();
    void lowCardScrollsItsTextByKeys();
    void cardsOfTheBrowsersFlowers();
    void everyControlHasAGermanName();
    void pictureLargeFromACard();
    void againDealsTheSameCards();
    void faultyFactsFileIsReportedOnce();

private:
    TfCards* OpenCards();
};

void CardsTest::init() {
    StartProgram([](const WorkDir& dir) {
        dir.WriteCatalogue(CardsCatalogue());
        dir.WriteCataloguePictures(FlowerColor);
        dir.WriteBytes("Blumenfakten.tsv", CardsFacts());
    });
    program_.main->show();
    QVERIFY(QTest::qWaitForWindowActive(program_.main.get()));
}

void CardsTest::cleanup() {
    FinishProgram();
}

// "Quiz → Karteikarten…": the cards of the flower list of the settings.
TfCards* CardsTest::OpenCards() {
    TfPetalix& w = *program_.main;
    w.findChild<QAction*>("mQuizCards")->trigger();
    auto* cards = w.findChild<TfCards*>("fCards");
    // Active for the application too, so that its keys reach it.
    if (!cards || !QTest::qWaitFor([cards] { return QApplication::activeWindow() == cards; }))
        return nullptr;
    return cards;
}

// Space turns the card, → and ← sort it, wherever the focus is; the progress shows the cards
// learnt; at the end "Schwierige abfragen" has the focus and plays the cards not known at least
// once in the main window's kind.
void CardsTest::byKeyboardAlone() {
    TfPetalix& w = *program_.main;
    QTest::keyClick(&w, Qt::Key_3, Qt::ControlModifier); // kind 3, colours
    TfCards* cards = OpenCards();
    QVERIFY(cards);
    auto* card = Child<QFrame>(cards, "frCard");
    auto* progress = Child<QLabel>(cards, "laProgress");
    auto* known = Child<QPushButton>(cards, "btKnown");
    auto* notKnown = Child<QPushButton>(cards, "btNotKnown");
    auto* turn = Child<QPushButton>(cards, "btTurn");
    auto* hard = Child<QPushButton>(cards, "btHard");
    QCOMPARE(QApplication::focusWidget(), card);
    QCOMPARE(cards->Deck().Total(), 4); // the 20-list
    QCOMPARE(progress->text(), "0 von 4 Karten gelernt");
    QVERIFY(hard->isHidden());

    // Not known: the first card shown, once; every other card known each time.
    const int missed = cards->Deck().Current();
    bool missedOnce = false;
    std::map<int, int> shown;
    for (int sort = 0; sort < 40 && !cards->Deck().Over(); ++sort) {
        const int current = cards->Deck().Current();
        ++shown[current];
        const QString name = NameOf(current);
        // The front: the picture, no name, and the sorting keys not yet.
        QVERIFY(!cards->Turned());
        QVERIFY(card->accessibleDescription().startsWith("Vorderseite: Bild einer Blume."));
        QVERIFY(!card->accessibleDescription().contains(name));
        QCOMPARE(card->accessibleName(), "Karteikarte, Vorderseite");
        QVERIFY(!Child<QLabel>(cards, "imCard")->pixmap().isNull());
        QVERIFY(!known->isEnabled() && !notKnown->isEnabled() && turn->isEnabled());
        Press(Qt::Key_Right); // sorts nothing before the card is turned
        QCOMPARE(cards->Deck().Current(), current);
        Press(Qt::Key_Space);
        // The back: the name and its details, read to a screen reader.
        QVERIFY(cards->Turned());
        QCOMPARE(card->accessibleName(), "Karteikarte, Rückseite");
        QVERIFY2(card->accessibleDescription().startsWith("Rückseite: " + name + "\nKurzer Name: "),
                 qPrintable(card->accessibleDescription()));
        QVERIFY(card->accessibleDescription().contains("\nFarben: "));
        QVERIFY(known->isEnabled() && notKnown->isEnabled() && !turn->isEnabled());
        const int learntBefore = cards->Deck().Learnt();
        const bool miss = current == missed && !missedOnce;
        Press(miss ? Qt::Key_Left : Qt::Key_Right);
        missedOnce = missedOnce || miss;
        QCOMPARE(progress->text(), Qt8(cards->Deck().ProgressText()));
        QVERIFY(cards->Deck().Learnt() >= learntBefore);
    }
    QVERIFY(cards->Deck().Over());
    QCOMPARE(progress->text(), "4 von 4 Karten gelernt");
    // Each card twice in a row, the one not known twice more after it.
    for (int flower = 0; flower < 4; ++flower)
        QCOMPARE(shown[flower], flower == missed ? 3 : 2);

    auto* done = Child<QLabel>(cards, "laDone");
    QVERIFY(done->isVisible());
    QCOMPARE(done->text(), "Alle 4 Karten gelernt.\n\n1 Karte war mindestens einmal nicht gewusst: "
                           "„Schwierige abfragen“ fragt sie im Quiz „Blütenfarben (Farbe)“.");
    QCOMPARE(cards->Deck().HardCards(), std::vector<int>{missed});
    QVERIFY(hard->isVisible() && hard->isEnabled());
    QVERIFY(!known->isEnabled() && !notKnown->isEnabled() && !turn->isEnabled());
    // The card keeps the focus and tells the end; a Space meant for one more card does nothing.
    QCOMPARE(QApplication::focusWidget(), card);
    QCOMPARE(card->accessibleName(), "Karteikarten, fertig");
    QCOMPARE(card->accessibleDescription(), done->text());
    Press(Qt::Key_Space);
    QVERIFY(w.findChild<TfCards*>("fCards"));
    QCOMPARE(w.Run().Phase(), RunPhase::Ready);
    // Tab goes on to "Schwierige abfragen"; Space there: the cards close, the run over the hard
    // card starts.
    Press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), hard);
    WindowPlayer player(program_, 9);
    Press(Qt::Key_Space);
    QTRY_VERIFY(!w.findChild<TfCards*>("fCards"));
    QTRY_COMPARE(w.Run().Phase(), RunPhase::Asking);
    QCOMPARE(KindNumber(w.Run().State().iQuiz), 3);
    QCOMPARE(w.Run().State().iQuestionsTotal, 1);
    QCOMPARE(w.Run().State().iFlower, missed);
    for (int step = 0; step < 5 && w.Run().Phase() != RunPhase::Over; ++step)
        player.Step();
    QCOMPARE(w.Run().Phase(), RunPhase::Over);
}

// A key held down turns no card.
void CardsTest::heldKeyTurnsNothing() {
    TfCards* cards = OpenCards();
    QVERIFY(cards);
    auto* card = Child<QFrame>(cards, "frCard");
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ", true);
    QApplication::sendEvent(card, &repeat);
    QVERIFY(!cards->Turned());
    QTest::keyClick(card, Qt::Key_Space);
    QVERIFY(cards->Turned());
    cards->close();
}

// "Name zuerst" turns the cards around: the name on the front, the picture on the back.
void CardsTest::nameFirst() {
    TfCards* cards = OpenCards();
    QVERIFY(cards);
    auto* first = Child<QCheckBox>(cards, "cbNameFirst");
    auto* picture = Child<QLabel>(cards, "imCard");
    auto* name = Child<QLabel>(cards, "laCardName");
    auto* card = Child<QFrame>(cards, "frCard");
    QVERIFY(!first->isChecked());
    QVERIFY(name->isHidden());
    // Reached by Tab from the card, ticked by Space.
    for (int i = 0; i < 10 && QApplication::focusWidget() != first; ++i)
        Press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), first);
    Press(Qt::Key_Space);
    QVERIFY(first->isChecked());
    const QString shown = NameOf(cards->Deck().Current());
    QVERIFY(name->isVisible());
    QCOMPARE(name->text(), shown);
    QVERIFY(picture->pixmap().isNull());
    QCOMPARE(picture->accessibleName(), "Bild verdeckt");
    QCOMPARE(card->accessibleDescription().section('.', 0, 0), "Vorderseite: " + shown);
    card->setFocus();
    Press(Qt::Key_Space);
    QVERIFY(!picture->pixmap().isNull());
    QCOMPARE(picture->accessibleName(), "Bild: " + shown);
    QVERIFY(Child<QLabel>(cards, "laName")->isVisible());
    cards->close();
}

// A card lower than its text (the window on a small screen) keeps every line of it whole: the text
// scrolls, by the arrow keys, the page keys, Pos1 and Ende on the card.
void CardsTest::lowCardScrollsItsTextByKeys() {
    TfCards* cards = OpenCards();
    QVERIFY(cards);
    auto* card = Child<QFrame>(cards, "frCard");
    QTest::keyClick(card, Qt::Key_Space);
    QVERIFY(cards->Turned());
    // More text than the card has room for, as on a small screen, where the card is lower.
    auto* shortName = Child<QLabel>(cards, "laShort");
    QVERIFY(shortName->isVisible());
    shortName->setText(QStringLiteral("Ein Name über viele Zeilen, die nicht abgeschnitten werden. ")
                           .repeated(30));
    auto* text = Child<QScrollArea>(cards, "saCardText");
    QVERIFY(text);
    QScrollBar* bar = text->verticalScrollBar();
    QTRY_VERIFY(bar->maximum() > 0);
    const auto squeezed = [text] {
        QStringList labels;
        for (QLabel* label : text->widget()->findChildren<QLabel*>())
            if (label->isVisible() && !label->text().isEmpty() &&
                label->height() < (label->wordWrap() ? label->heightForWidth(label->width())
                                                     : label->sizeHint().height()))
                labels << label->objectName();
        return labels.join(", ");
    };
    QTRY_COMPARE(squeezed(), QString());
    QCOMPARE(bar->value(), 0);
    QTest::keyClick(card, Qt::Key_Down);
    QVERIFY(bar->value() > 0);
    QTest::keyClick(card, Qt::Key_End);
    QCOMPARE(bar->value(), bar->maximum());
    QTest::keyClick(card, Qt::Key_PageUp);
    QVERIFY(bar->value() < bar->maximum());
    QTest::keyClick(card, Qt::Key_Home);
    QCOMPARE(bar->value(), 0);
    // The keys still sort the card.
    QTest::keyClick(card, Qt::Key_Right);
    QVERIFY(!cards->Turned());
}

// The back tells the facts of the file beside the catalogue: poisonous and protected stand out,
// the written scientific name, the note on a plate.
void CardsTest::backShowsTheFactsAndThePlateNote() {
    TfCards* cards = OpenCards();
    QVERIFY(cards);
    auto* card = Child<QFrame>(cards, "frCard");
    std::set<int> seen;
    for (int sort = 0; sort < 20 && seen.size() < 4; ++sort) {
        const int current = cards->Deck().Current();
        QTest::keyClick(card, Qt::Key_Space);
        seen.insert(current);
        auto* poison = Child<QLabel>(cards, "laPoisonous");
        auto* protection = Child<QLabel>(cards, "laProtected");
        auto* note = Child<QLabel>(cards, "laCardNote");
        switch (current) {
        case Fingerhut:
            QVERIFY(poison->isVisible());
            QCOMPARE(poison->text(), "giftig – alle Teile");
            QCOMPARE(poison->accessibleName(), "Warnung – Giftig: giftig – alle Teile");
            QVERIFY(poison->font().bold());
            QCOMPARE(Child<QLabel>(cards, "laPoisonousCaption")->text(), "⚠ Giftig:");
            QCOMPARE(poison->textFormat(), Qt::PlainText);
            QVERIFY(poison->toolTip().contains("Quelle B"));
            QVERIFY(note->isVisible());
            QCOMPARE(note->text(), "Historische Tafel; die Blüten sind in Wirklichkeit purpurrot.");
            QVERIFY(card->accessibleDescription().endsWith(
                "\nZum Bild: Historische Tafel; die Blüten sind in Wirklichkeit purpurrot."));
            break;
        case Edelweiss:
            QVERIFY(protection->isVisible());
            QCOMPARE(protection->accessibleName(),
                     "Hinweis – Geschützt: besonders geschützt (Bundesartenschutzverordnung)");
            QCOMPARE(Child<QLabel>(cards, "laProtectedCaption")->text(), "§ Geschützt:");
            QVERIFY(protection->font().bold());
            QVERIFY(!poison->font().bold());
            QVERIFY(note->isHidden());
            break;
        case Loewenzahn:
            QCOMPARE(Child<QLabel>(cards, "laSci")->text(), "Taraxacum sect. Ruderalia");
            QVERIFY(poison->isHidden() && protection->isHidden()); // no facts known
            break;
        default:
            QCOMPARE(Child<QLabel>(cards, "laFamily")->isVisible(), false);
            break;
        }
        QTest::keyClick(card, Qt::Key_Right);
    }
    QCOMPARE(seen.size(), size_t(4));
    cards->close();
}

// "Karteikarten…" in the browser: the cards of the ticked flowers, else of those found.
void CardsTest::cardsOfTheBrowsersFlowers() {
    TfPetalix& w = *program_.main;
    w.findChild<QAction*>("mQuizBrowse")->trigger();
    auto* browser = w.findChild<TfBrowser*>("fBrowser");
    QVERIFY(browser);
    Child<QComboBox>(browser, "cobList")->setCurrentIndex(2);
    Child<QComboBox>(browser, "cobColor")->setCurrentIndex(1); // white
    QCOMPARE(browser->ShownFlowers(), (QList<int>{Edelweiss, Seerose}));
    QTest::mouseClick(Child<QPushButton>(browser, "btCards"), Qt::LeftButton);
    auto* cards = w.findChild<TfCards*>("fCards");
    QVERIFY(cards);
    QCOMPARE(cards->Deck().Total(), 2);
    QCOMPARE(cards->List(), FlowerList::All);
    const std::vector<int>& coming = cards->Deck().Coming();
    QCOMPARE(std::set<int>(coming.begin(), coming.end()), (std::set<int>{Edelweiss, Seerose}));

    // Ticked ones instead; asked again, the new cards replace the open ones.
    browser->ShowFlower(Kornblume);
    QTest::keyClick(Child<QListView>(browser, "lbFlowers"), Qt::Key_Space);
    QTest::mouseClick(Child<QPushButton>(browser, "btCards"), Qt::LeftButton);
    QTRY_COMPARE(w.findChildren<TfCards*>().size(), 1);
    cards = w.findChild<TfCards*>("fCards");
    QCOMPARE(cards->Deck().Total(), 1);
    QCOMPARE(cards->Deck().Current(), int(Kornblume));
    QCOMPARE(Child<QLabel>(cards, "laProgress")->text(), "0 von 1 Karte gelernt");
    cards->close();
    browser->close();
}

// Every control, the card and its texts carry German accessible names.
void CardsTest::everyControlHasAGermanName() {
    TfCards* cards = OpenCards();
    QVERIFY(cards);
    const QMap<QString, QString> names = {
        {"btTurn", "Aufdecken"},          {"btKnown", "Gewusst"},
        {"btNotKnown", "Nicht gewusst"},  {"cbNameFirst", "Name zuerst"},
        {"btHard", "Schwierige abfragen"}, {"btAgain", "Noch einmal"},
        {"btClose", "Schließen"},         {"frCard", "Karteikarte, Vorderseite"},
        {"imCard", "Bild der Karte"},     {"laProgress", "0 von 4 Karten gelernt"},
    };
    for (auto it = names.begin(); it != names.end(); ++it)
        QCOMPARE(Child<QWidget>(cards, it.key().toLatin1())->accessibleName(), it.value());
    for (QAbstractButton* button : cards->findChildren<QAbstractButton*>()) {
        QVERIFY2(!button->accessibleName().isEmpty(), qPrintable(button->objectName()));
        QCOMPARE(button->accessibleName(), button->text());
    }
    QCOMPARE(Child<QWidget>(cards, "btTurn")->accessibleDescription(),
             "Leertaste. Zeigt die Rückseite der Karte.");
    QVERIFY(Child<QWidget>(cards, "btKnown")->accessibleDescription().startsWith("Pfeil nach rechts"));
    QVERIFY(Child<QWidget>(cards, "btNotKnown")->accessibleDescription().startsWith("Pfeil nach links"));
    QCOMPARE(cards->windowTitle(), "Karteikarten");
    // Every text a label shows is plain text.
    for (QLabel* label : cards->findChildren<QLabel*>())
        QVERIFY2(label->textFormat() == Qt::PlainText || label->text().isEmpty(),
                 qPrintable(label->objectName()));
    cards->close();
}

// "+" on the card, or a double click on its picture, shows the picture large: without the name
// while the front hides it, with the name once turned; a plate's note goes with the picture.
void CardsTest::pictureLargeFromACard() {
    TfCards* cards = OpenCards();
    QVERIFY(cards);
    auto* card = Child<QFrame>(cards, "frCard");
    auto* note = Child<QLabel>(cards, "laCardNote");
    const auto bigPicture = [&]() -> TfBigPicture* { return cards->findChild<TfBigPicture*>(); };
    const QString plateNote = "Historische Tafel; die Blüten sind in Wirklichkeit purpurrot.";
    // To the plate's card, sorting the others away; their fronts show no note.
    for (int i = 0; i < 12 && cards->Deck().Current() != Fingerhut; ++i) {
        QVERIFY(note->isHidden());
        QTest::keyClick(card, Qt::Key_Space);
        QTest::keyClick(card, Qt::Key_Right);
    }
    QCOMPARE(cards->Deck().Current(), int(Fingerhut));

    // Its front: the picture with the plate's note, which names no flower; large, without the name.
    QVERIFY(note->isVisible());
    QCOMPARE(note->text(), plateNote);
    QVERIFY(card->accessibleDescription().endsWith("\nZum Bild: " + plateNote));
    QTest::keyClick(card, Qt::Key_Plus);
    QTRY_VERIFY(bigPicture());
    QCOMPARE(Child<QLabel>(bigPicture(), "laBigCaption")->text(), "Bild der Karte");
    QCOMPARE(bigPicture()->windowTitle(), "Großes Bild – Bild der Karte");
    QCOMPARE(Child<QLabel>(bigPicture(), "laBigNote")->text(), plateNote);
    QTest::keyClick(bigPicture(), Qt::Key_Escape);
    QTRY_VERIFY(!bigPicture());
    // The window manager gives the cards the keys again.
    cards->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), cards);

    // Turned: the name and the note.
    QTest::keyClick(card, Qt::Key_Space);
    QTest::mouseDClick(Child<QLabel>(cards, "imCard"), Qt::LeftButton);
    QTRY_VERIFY(bigPicture());
    QCOMPARE(Child<QLabel>(bigPicture(), "laBigCaption")->text(), "Roter Fingerhut");
    QCOMPARE(Child<QLabel>(bigPicture(), "laBigNote")->text(), plateNote);
    QVERIFY(bigPicture()->isModal());
    bigPicture()->close();
    QTRY_VERIFY(!bigPicture());
    cards->close();
}

// "Noch einmal" deals the same cards afresh; nothing of the last deck remains.
void CardsTest::againDealsTheSameCards() {
    TfCards* cards = OpenCards();
    QVERIFY(cards);
    auto* card = Child<QFrame>(cards, "frCard");
    for (int i = 0; i < 20 && !cards->Deck().Over(); ++i) {
        QTest::keyClick(card, Qt::Key_Space);
        QTest::keyClick(card, i == 0 ? Qt::Key_Left : Qt::Key_Right);
    }
    QVERIFY(cards->Deck().Over());
    auto* again = Child<QPushButton>(cards, "btAgain");
    QVERIFY(again->isVisible());
    QTest::mouseClick(again, Qt::LeftButton);
    QVERIFY(!cards->Deck().Over());
    QCOMPARE(cards->Deck().Total(), 4);
    QCOMPARE(cards->Deck().Learnt(), 0);
    QVERIFY(cards->Deck().HardCards().empty());
    QVERIFY(Child<QPushButton>(cards, "btHard")->isHidden());
    QCOMPARE(cards->focusWidget(), card);
    cards->close();
}

// A facts file with a fault is reported once, with file and line, when the facts are first needed;
// the facts before the fault are shown, the windows work on.
void CardsTest::faultyFactsFileIsReportedOnce() {
    QByteArray facts = CardsFacts();
    facts.replace("Edelweiß\tKorbblütler (Asteraceae)\tQuelle D\tno",
                  "Edelweiß\tKorbblütler (Asteraceae)\tQuelle D\tvielleicht");
    dir_->WriteBytes("Blumenfakten.tsv", facts);
    TfPetalix& w = *program_.main;
    QVERIFY(TakeErrors().isEmpty()); // nothing is read at start-up
    w.findChild<QAction*>("mQuizBrowse")->trigger();
    auto* browser = w.findChild<TfBrowser*>("fBrowser");
    QVERIFY(browser);
    const QStringList errors = TakeErrors();
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.front().startsWith("Die Fakten zu den Blumen können nicht ganz gelesen werden"),
             qPrintable(errors.front()));
    QVERIFY2(errors.front().contains("Blumenfakten.tsv, Zeile 3"), qPrintable(errors.front()));
    QVERIFY2(errors.front().contains("„vielleicht“"), qPrintable(errors.front()));
    browser->ShowFlower(Fingerhut);
    QVERIFY(Child<QLabel>(browser, "laPoisonous")->isVisible());
    browser->ShowFlower(Edelweiss);
    QVERIFY(Child<QLabel>(browser, "laFamily")->isHidden());
    browser->close();
    // The cards read nothing again.
    TfCards* cards = OpenCards();
    QVERIFY(cards);
    QVERIFY(TakeErrors().isEmpty());
    cards->close();
}

QTEST_MAIN(CardsTest)
#include "tst_cards.moc"
