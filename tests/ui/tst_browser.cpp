// The flower browser: the flowers of the chosen list in German order, search that forgives case
// and umlaut spelling, the colour and season filters, the facts of one flower, opening it at a
// given flower, and using it by keyboard alone.

#include "support.h"

#include "catalogue/names.h"
#include "catalogue/reader.h"
#include "ui/browser/browser.h"
#include "ui/common/text.h"

#include <QAccessible>
#include <QApplication>
#include <QItemSelectionModel>
#include <QListView>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

namespace {

// Eight flowers in file order; the German order of their names differs from the byte order
// ("Ährige" before "Akelei", "Bärlauch" before "Beinwell"). The 20 list holds four of them, the 50
// list one more, all flowers the rest.
enum Fixture {
    // The values double as indexes into flowers_ and as the numbers passed to ShowFlower, so the
    // entries must keep the order of the lines in BrowserCatalogue. A flower added or moved in one
    // place has to be added or moved in the other.
    Loewenzahn = 0,
    Zaunwinde,
    Maigloeckchen,
    Beinwell,
    Teufelskralle,
    Baerlauch,
    Christrose,
    Akelei,
};

// Each line leaves out the fields that do not matter for it. A flower without .lists ends up in
// all three lists, " 23" puts it in the 50 list and in all, "  3" in all alone. Periods are
// written as start and end month, so "0405" is April to May and "0606" June alone. Several
// expected results below rest on these values, so a change here has to be traced through the data
// tables.
QStringList BrowserCatalogue() {
    return {
        CatalogueLine({.name = "Gewöhnlicher Löwenzahn",
                       .colors = "G",
                       .period1 = "0405",
                       .period2 = "0910",
                       .sciName = "Taraxacum sect. Ruderalia",
                       .altNames = "Pusteblume, Kuhblume"}),
        CatalogueLine({.name = "Zaunwinde",
                       .lists = "  3",
                       .colors = "-",
                       .period1 = "",
                       .sciName = "Calystegia × lucana"}),
        CatalogueLine({.name = "Echtes Maiglöckchen",
                       .simpleName = "Maiglöckchen",
                       .colors = "W",
                       .period1 = "0506",
                       .sciName = "Convallaria majalis",
                       .altNames = "Maiblume, Maiglocke"}),
        CatalogueLine({.name = "Beinwell",
                       .colors = "WV",
                       .period1 = "0509",
                       .sciName = "Symphytum officinale"}),
        CatalogueLine({.name = "Ährige Teufelskralle",
                       .lists = " 23",
                       .simpleName = "Teufelskralle",
                       .colors = "B",
                       .period1 = "0607",
                       .sciName = "Phyteuma spicatum"}),
        CatalogueLine({.name = "Bärlauch",
                       .colors = "W",
                       .period1 = "0405",
                       .sciName = "Allium ursinum",
                       .altNames = "Wilder Knoblauch"}),
        CatalogueLine({.name = "Christrose",
                       .lists = "  3",
                       .colors = "W",
                       .period1 = "1212",
                       .period2 = "0103",
                       .sciName = "Helleborus niger",
                       .altNames = "Schneerose"}),
        CatalogueLine({.name = "Akelei",
                       .lists = "  3",
                       .colors = "BV",
                       .period1 = "0606",
                       .sciName = "Aquilegia vulgaris"}),
    };
}

// An umlaut sorts like its base vowel: "Ährige" and "Akelei" agree in the first letter and h
// before k decides; "Bärlauch" counts as "Barlauch" and so precedes "Beinwell".
const QStringList kAllSorted = {"Ährige Teufelskralle",
                                "Akelei",
                                "Bärlauch",
                                "Beinwell",
                                "Christrose",
                                "Echtes Maiglöckchen",
                                "Gewöhnlicher Löwenzahn",
                                "Zaunwinde"};

// The browser's controls, found by their object names.
template <typename T> T* Child(QWidget& root, const char* name) {
    // The search goes through all descendants and needs both the type and the object name to
    // match, so a control that changes its class is reported missing just like one that was
    // renamed.
    T* found = root.findChild<T*>(QString::fromLatin1(name));
    // qFatal ends the whole test program, which is why callers use the returned pointer without
    // checking it.
    if (!found)
        qFatal("no control %s", name);
    return found;
}

// Reads the names through the view's own model, so the result holds the rows that the list, the
// search and the filters leave, in the order in which the view has them.
QStringList Names(const QListView* list) {
    QStringList names;
    for (int row = 0; row < list->model()->rowCount(); ++row)
        names << list->model()->index(row, 0).data().toString();
    return names;
}

// The number of flowers in the list.
int Rows(const QListView* list) {
    return list->model()->rowCount();
}

// The text of the list's current row, where that row is also selected; empty otherwise.
QString SelectedCurrent(const QListView* list) {
    // Qt keeps the current row and the selection apart: a row can be current without being
    // selected. Asking for both catches a window that moves the one and forgets the other.
    const QModelIndex current = list->currentIndex();
    if (!current.isValid() || !list->selectionModel()->isSelected(current))
        return {};
    return current.data().toString();
}

// Types `text` key by key, umlauts included (QTest::keyClicks takes ASCII only).
void Type(QWidget* widget, const QString& text) {
    // The key code is the upper-case character, as Qt numbers its letter keys: "ö" gives U+00D6,
    // the value of Qt::Key_Odiaeresis. The text sent along keeps the case, and that text is what a
    // line edit inserts. An empty `text` sends no event at all, which the data rows without a
    // search rely on.
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key(c.toUpper().unicode()), QString(c),
                            Qt::NoModifier);
}

// The name a screen reader gives the widget: its accessible name where one is set, else the name
// its accessibility interface derives (a label's text).
QString AccessibleName(QWidget* widget) {
    if (!widget->accessibleName().isEmpty())
        return widget->accessibleName();
    // A widget without an accessibility interface yields an empty name, which then fails the
    // caller's comparison instead of crashing here.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

// The widgets that label `widget` for a screen reader.
QList<QObject*> LabelsOf(QWidget* widget) {
    // Asks the accessibility interface instead of QLabel::buddy, so the test sees the relation as
    // assistive software does. The argument to relations() limits the answer to label relations.
    QList<QObject*> labels;
    for (const auto& [label, relation] :
         QAccessible::queryAccessibleInterface(widget)->relations(QAccessible::Label))
        labels << label->object();
    return labels;
}

} // namespace

// QtTest finds the tests through the private slots. A slot ending in _data fills the table for the
// slot of the same name without the ending, so the two must be renamed together. init and cleanup
// run around every data row, not once for the whole class.
class BrowserTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void listInGermanOrder_data();
    void listInGermanOrder();
    void searchIgnoresCaseAndUmlautSpelling_data();
    void searchIgnoresCaseAndUmlautSpelling();
    void colourAndSeasonFilters_data();
    void colourAndSeasonFilters();
    void factsOfOneFlower_data();
    void factsOfOneFlower();
    void pictureInColourOrBlackAndWhite();
    void showFlowerSelectsIt_data();
    void showFlowerSelectsIt();
    void byKeyboardAlone();
    void everyControlNamedInGerman();

private:
    // Both objects are made anew in init and released in cleanup, so no data row sees the files or
    // messages of another.
    std::unique_ptr<WorkDir> dir_;
    std::unique_ptr<ErrorCapture> errors_;
    // Kept from row to row and filled again by init. The tests hand it to every TfBrowser and use
    // it to turn catalogue indexes into names.
    TFlowers flowers_;
};

// The order matters: the working directory has to exist before the catalogue is written, and the
// catalogue has to be written before ReadFlowers runs. The pictures come last because their file
// names are derived from a name that was read.
void BrowserTest::init() {
    dir_ = std::make_unique<WorkDir>();
    errors_ = std::make_unique<ErrorCapture>();
    dir_->WriteCatalogue(BrowserCatalogue());
    ReadFlowers(flowers_);
    // Guards every later use of a Fixture value as an index. As flowers_ outlives the single row,
    // it would also catch a reader that appends to the old flowers, which would give 16 on the
    // second run.
    QCOMPARE(flowers_.size(), size_t(8));
    // Pictures of one flower only; the others have none.
    const std::string name = flowers_[Maigloeckchen].Name;
    // The pair differs in its title, so the picture test can tell which file was loaded:
    // Shown::ColorTitle for the first, Shown::GrayTitle for the second.
    dir_->WritePicture(Qt8(PictureFile(name, PicType::Color)), kTitleColor);
    dir_->WritePicture(Qt8(PictureFile(name, PicType::Gray)), kTitleGray);
}

// Adds two conditions to every test: no window may stay open and no message may have reached the
// ErrorCapture. The second one matters even where a test does not mention errors, since seven of
// the eight flowers have no picture and selecting them must not report one.
void BrowserTest::cleanup() {
    QVERIFY2(OpenWindows().isEmpty(), qPrintable(OpenWindows().join(", ") + " left open"));
    QVERIFY2(errors_->messages.isEmpty(), qPrintable(errors_->messages.join("\n")));
    // Released in the reverse order of their creation in init, and after the checks, which still
    // read the messages.
    errors_.reset();
    dir_.reset();
}

// The lists are nested: the four flowers of the 20 list are also in the 50 list, and those five
// are in the full list. The expected names are therefore kAllSorted with rows left out.
void BrowserTest::listInGermanOrder_data() {
    QTest::addColumn<int>("list");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("20") << int(FlowerList::Twenty)
                        << QStringList{"Bärlauch", "Beinwell", "Echtes Maiglöckchen",
                                       "Gewöhnlicher Löwenzahn"};
    QTest::newRow("50") << int(FlowerList::Fifty)
                        << QStringList{"Ährige Teufelskralle", "Bärlauch", "Beinwell",
                                       "Echtes Maiglöckchen", "Gewöhnlicher Löwenzahn"};
    QTest::newRow("all") << int(FlowerList::All) << kAllSorted;
}

// Runs the same checks on two windows that reach the list by different ways, so that choosing a
// list in the window has to give the same rows, caption and count as opening the window on it.
void BrowserTest::listInGermanOrder() {
    QFETCH(int, list);
    QFETCH(QStringList, names);
    const QString caption = Qt8(ListInfo(ListFromIndex(list)).menuCaption);
    // Without search and filters the count is the plain number, such as "8 Blumen". The form "4
    // von 8 Blumen" belongs to a narrowed list, see colourAndSeasonFilters.
    const QString count = QString::number(names.size()) + " Blumen";

    // Opened on the list, and chosen in the window from another one.
    TfBrowser opened(flowers_, ListFromIndex(list), *errors_);
    // Starts on the following list, so the choice below is a real change and makes the combo box
    // send its signal. The remainder takes the last list back to index 0.
    TfBrowser chosen(flowers_, ListFromIndex((list + 1) % kFlowerListCount), *errors_);
    // Has to be read before the list changes, since the expected selection below depends on what
    // was selected until then.
    const int before = chosen.CurrentFlower();
    // Setting the index in code emits the same change signal as a choice by the user. It also
    // fixes that the entries of cobList stand in the order of the FlowerList values.
    Child<QComboBox>(chosen, "cobList")->setCurrentIndex(list);
    for (TfBrowser* browser : {&opened, &chosen}) {
        QCOMPARE(Names(Child<QListView>(*browser, "lbFlowers")), names);
        QCOMPARE(int(browser->List()), list);
        QCOMPARE(Child<QComboBox>(*browser, "cobList")->currentText(), caption);
        QCOMPARE(Child<QLabel>(*browser, "laCount")->text(), count);
        QCOMPARE(browser->ShownFlowers().size(), names.size());
        // ShownFlowers holds catalogue indexes in row order, not names or row numbers. Mapping
        // them back through flowers_ proves that the indexes and the visible rows belong together.
        for (int row = 0; row < names.size(); ++row)
            QCOMPARE(Qt8(flowers_[size_t(browser->ShownFlowers()[row])].Name), names[row]);
        // A new window selects the first flower; a change of list keeps the flower selected
        // where the new list holds it.
        const QList<int> shown = browser->ShownFlowers();
        // A window opened on the 50 list or on all flowers starts at "Ährige Teufelskralle". The
        // 20 list does not hold it, so changing to that list selects its first flower, "Bärlauch".
        // A window opened on the 20 list starts at "Bärlauch" and keeps it in either larger list,
        // although it is no longer the first row there.
        const int selected = browser == &chosen && shown.contains(before) ? before : shown.front();
        QCOMPARE(browser->CurrentFlower(), selected);
        QCOMPARE(Child<QLabel>(*browser, "laName")->text(), Qt8(flowers_[size_t(selected)].Name));
    }
}

// Every row finds one flower at most, so `found` also tells which name the details must show. The
// rows cover each kind of name a flower has, and both ways of writing an umlaut.
void BrowserTest::searchIgnoresCaseAndUmlautSpelling_data() {
    QTest::addColumn<int>("list");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("found");
    const int all = int(FlowerList::All);
    QTest::newRow("oe for ö") << all << "maigloeckchen" << QStringList{"Echtes Maiglöckchen"};
    QTest::newRow("capital, oe for ö")
        << all << "Loewenzahn" << QStringList{"Gewöhnlicher Löwenzahn"};
    QTest::newRow("capital Ö") << all << "LÖWENZAHN" << QStringList{"Gewöhnlicher Löwenzahn"};
    QTest::newRow("ae for initial Ä") << all << "aehrige" << QStringList{"Ährige Teufelskralle"};
    QTest::newRow("part with Ä") << all << "BÄR" << QStringList{"Bärlauch"};
    QTest::newRow("short name") << all << "löwenzahn" << QStringList{"Gewöhnlicher Löwenzahn"};
    QTest::newRow("simplified name")
        << all << "TEUFELSKRALLE" << QStringList{"Ährige Teufelskralle"};
    QTest::newRow("scientific name") << all << "allium" << QStringList{"Bärlauch"};
    QTest::newRow("alternative name") << all << "knoblauch" << QStringList{"Bärlauch"};
    // "rose" is part of both "Christrose" and its alternative name "Schneerose"; the two hits must
    // still give a single row.
    QTest::newRow("name and alternative name, once") << all << "rose" << QStringList{"Christrose"};
    QTest::newRow("found by three names, listed once")
        << all << "maI" << QStringList{"Echtes Maiglöckchen"}; // also Maiblume, Maiglocke
    QTest::newRow("section as written")
        << all << "ruderalia" << QStringList{"Gewöhnlicher Löwenzahn"};
    QTest::newRow("hybrid as written") << all << "lucana" << QStringList{"Zaunwinde"};
    // "Akelei" is in the full list alone. A search stays within the chosen list and does not move
    // to a larger one, unlike ShowFlower.
    QTest::newRow("within the list only") << int(FlowerList::Twenty) << "akelei" << QStringList{};
    // The blanks are ignored for the comparison but stay in the field, because the test also
    // expects search->text() to equal what was typed.
    QTest::newRow("blanks around") << all << "  beinwell " << QStringList{"Beinwell"};
}

void BrowserTest::searchIgnoresCaseAndUmlautSpelling() {
    QFETCH(int, list);
    QFETCH(QString, typed);
    QFETCH(QStringList, found);
    TfBrowser browser(flowers_, ListFromIndex(list), *errors_);
    auto* search = Child<QLineEdit>(browser, "edSearch");
    auto* flowers = Child<QListView>(browser, "lbFlowers");
    // Typing sends one key at a time, so the list is narrowed step by step as it is for a user,
    // and the checks see the state after the last key.
    Type(search, typed);
    QCOMPARE(search->text(), typed);
    QCOMPARE(Names(flowers), found);
    // The details follow the search: the flower found becomes the one shown, and with no row left
    // a placeholder replaces the name, so no flower that has left the list stays on display.
    QCOMPARE(Child<QLabel>(browser, "laName")->text(),
             found.isEmpty() ? QString("Keine Blume ausgewählt") : found.front());
    if (found.isEmpty())
        QCOMPARE(Child<QLabel>(browser, "laCount")->text(), "Keine Blume gefunden.");
    search->clear();
    // Covers the two lists used in the data table: eight flowers in all, four in the 20 list. A
    // row for the 50 list would need a 5 here.
    QCOMPARE(Rows(flowers), list == int(FlowerList::All) ? 8 : 4);
}

void BrowserTest::colourAndSeasonFilters_data() {
    QTest::addColumn<int>("list");
    QTest::addColumn<QString>("color");
    QTest::addColumn<QString>("season");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("found");
    QTest::addColumn<QString>("count");
    const int all = int(FlowerList::All);
    const QString anyColor = "Alle Farben", anySeason = "Alle Jahreszeiten";
    // One matching colour is enough: "Beinwell" has the colours W and V and passes as white.
    QTest::newRow("white") << all << "Weiß" << anySeason << ""
                           << QStringList{"Bärlauch", "Beinwell", "Christrose",
                                          "Echtes Maiglöckchen"}
                           << "4 von 8 Blumen";
    // The letter B stands in "B" for the Teufelskralle and in "BV" for "Akelei". "Beinwell" with
    // "WV" is violet but not blue and stays out.
    QTest::newRow("blue, by the b of blue and violet")
        << all << "Blau" << anySeason << "" << QStringList{"Ährige Teufelskralle", "Akelei"}
        << "2 von 8 Blumen";
    QTest::newRow("yellow: unknown colours never pass")
        << all << "Gelb" << anySeason << "" << QStringList{"Gewöhnlicher Löwenzahn"}
        << "1 von 8 Blumen";
    // None of the four flowers in the 20 list is blue. An empty result has its own sentence
    // instead of "0 von 4 Blumen".
    QTest::newRow("blue within 20") << int(FlowerList::Twenty) << "Blau" << anySeason << ""
                                    << QStringList{} << "Keine Blume gefunden.";
    // "Christrose" has the periods "1212" and "0103", that is December alone and January to March.
    // No other flower has a month in winter.
    QTest::newRow("winter, from the start month")
        << all << anyColor << "Winter"
        << "" << QStringList{"Christrose"} << "1 von 8 Blumen";
    // The total is the size of the chosen list, so it reads "von 5" and not "von 8". "Echtes
    // Maiglöckchen" passes by June, the end of "0506"; "Bärlauch" with April and May does not.
    QTest::newRow("summer within 50")
        << int(FlowerList::Fifty) << anyColor << "Sommer"
        << "" << QStringList{"Ährige Teufelskralle", "Beinwell", "Echtes Maiglöckchen"}
        << "3 von 5 Blumen";
    // Colour and season must both hold. Of the four white flowers "Bärlauch" (April to May) and
    // "Christrose" (December to March) drop out.
    QTest::newRow("white in summer")
        << all << "Weiß"
        << "Sommer"
        << "" << QStringList{"Beinwell", "Echtes Maiglöckchen"} << "2 von 8 Blumen";
    // All three conditions at once. "Christrose" counts for spring although it starts in December,
    // because its second period runs into March.
    QTest::newRow("white in spring, searched")
        << all << "Weiß"
        << "Frühling"
        << "rose" << QStringList{"Christrose"} << "1 von 8 Blumen";
    // "Gewöhnlicher Löwenzahn" passes by "0910" alone, its first period being in spring.
    // "Beinwell" passes by September, the last month of "0509".
    QTest::newRow("autumn: the second period counts")
        << all << anyColor << "Herbst"
        << "" << QStringList{"Beinwell", "Gewöhnlicher Löwenzahn"} << "2 von 8 Blumen";
}

void BrowserTest::colourAndSeasonFilters() {
    QFETCH(int, list);
    QFETCH(QString, color);
    QFETCH(QString, season);
    QFETCH(QString, typed);
    QFETCH(QStringList, found);
    QFETCH(QString, count);
    TfBrowser browser(flowers_, ListFromIndex(list), *errors_);
    auto* colors = Child<QComboBox>(browser, "cobColor");
    auto* seasons = Child<QComboBox>(browser, "cobSeason");
    // One entry for no restriction plus six colours, and below one plus the four seasons. A new
    // colour has to be reflected here.
    QCOMPARE(colors->count(), 7);
    QCOMPARE(seasons->count(), 5);
    QCOMPARE(colors->currentText(), "Alle Farben");
    QCOMPARE(seasons->currentText(), "Alle Jahreszeiten");
    colors->setCurrentIndex(colors->findText(color));
    seasons->setCurrentIndex(seasons->findText(season));
    // findText returns -1 for a text that is not in the box, and setting that index leaves the box
    // without a choice. A misspelt name in the data table is stopped here instead of running on
    // without the intended filter.
    QVERIFY(colors->currentIndex() >= 0 && seasons->currentIndex() >= 0);
    Type(Child<QLineEdit>(browser, "edSearch"), typed);
    QCOMPARE(Names(Child<QListView>(browser, "lbFlowers")), found);
    QCOMPARE(Child<QLabel>(browser, "laCount")->text(), count);

    // Back to every colour and season, without a search: the whole list again.
    colors->setCurrentIndex(0);
    seasons->setCurrentIndex(0);
    Child<QLineEdit>(browser, "edSearch")->clear();
    // A window that never had a filter serves as the measure, so the expected list need not be
    // written out and a leftover of the old filters would show as a difference.
    const TfBrowser fresh(flowers_, ListFromIndex(list), *errors_);
    QCOMPARE(browser.ShownFlowers(), fresh.ShownFlowers());
}

// The eight facts stand in the order of kRows in factsOfOneFlower, which pairs the two by position
// alone. "Gewöhnlicher" and "Echtes" are dropped in the short name. The simplified name equals the
// short one wherever the catalogue line gives none.
void BrowserTest::factsOfOneFlower_data() {
    QTest::addColumn<int>("flower");
    QTest::addColumn<QStringList>("facts"); // name, short, simplified, scientific, alternative,
                                            // colours, months, seasons
    QTest::newRow("every name form")
        << int(Maigloeckchen)
        << QStringList{"Echtes Maiglöckchen", "Maiglöckchen", "Maiglöckchen", "Convallaria majalis",
                       "Maiblume, Maiglocke", "Weiß",         "Mai bis Juni", "Frühling, Sommer"};
    // The scientific name as the catalogue writes it, also a section or a hybrid that the quiz
    // does not ask.
    QTest::newRow("section, two periods") << int(Loewenzahn)
                                          << QStringList{"Gewöhnlicher Löwenzahn",
                                                         "Löwenzahn",
                                                         "Löwenzahn",
                                                         "Taraxacum sect. Ruderalia",
                                                         "Pusteblume, Kuhblume",
                                                         "Gelb",
                                                         "April bis Mai und September bis Oktober",
                                                         "Frühling, Herbst"};
    // "Ährige" stays in the short name; the simplified name comes from the line's own .simpleName.
    // Missing alternative names show as a dash.
    QTest::newRow("simplified differs from short") << int(Teufelskralle)
                                                   << QStringList{"Ährige Teufelskralle",
                                                                  "Ährige Teufelskralle",
                                                                  "Teufelskralle",
                                                                  "Phyteuma spicatum",
                                                                  "–",
                                                                  "Blau",
                                                                  "Juni bis Juli",
                                                                  "Sommer"};
    // The start and end months are equal in "1212", so that period reads "Dezember" without "bis".
    // The seasons are listed from spring on, not in the order of flowering, hence "Frühling"
    // before "Winter".
    QTest::newRow("over the turn of the year") << int(Christrose)
                                               << QStringList{"Christrose",
                                                              "Christrose",
                                                              "Christrose",
                                                              "Helleborus niger",
                                                              "Schneerose",
                                                              "Weiß",
                                                              "Dezember und Januar bis März",
                                                              "Frühling, Winter"};
    QTest::newRow("one month, two colours")
        << int(Akelei) << QStringList{"Akelei", "Akelei",        "Akelei", "Aquilegia vulgaris",
                                      "–",      "Blau, Violett", "Juni",   "Sommer"};
    // The line has "-" for the colours and an empty period, so colours, months and seasons all
    // read "keine Angabe", while missing alternative names keep their dash.
    QTest::newRow("nothing known but a hybrid's name")
        << int(Zaunwinde) << QStringList{"Zaunwinde",    "Zaunwinde",    "Zaunwinde",
                                         "Calystegia × lucana", "–",
                                         "keine Angabe", "keine Angabe", "keine Angabe"};
}

void BrowserTest::factsOfOneFlower() {
    QFETCH(int, flower);
    QFETCH(QStringList, facts);
    TfBrowser browser(flowers_, FlowerList::All, *errors_);
    browser.ShowFlower(flower);
    QCOMPARE(browser.CurrentFlower(), flower);
    // Ties each label's object name to the caption a screen reader speaks. The order must match
    // that of the facts in the data table.
    const struct {
        const char* label;
        QString caption;
    } kRows[] = {{"laName", "Name"},
                 {"laShort", "Kurzer Name"},
                 {"laSimple", "Vereinfachter Name"},
                 {"laSci", "Wissenschaftlich"},
                 {"laAltNames", "Andere Namen"},
                 {"laColors", "Farben"},
                 {"laMonths", "Blütezeit"},
                 {"laSeasons", "Jahreszeiten"}};
    for (size_t i = 0; i < std::size(kRows); ++i) {
        QLabel* label = Child<QLabel>(browser, kRows[i].label);
        QCOMPARE(label->text(), facts[int(i)]);
        // The accessible name joins caption and value, as in "Farben: Weiß". It has to be renewed
        // with every flower; a name set once would keep reading the facts of the first one.
        QCOMPARE(AccessibleName(label), kRows[i].caption + ": " + facts[int(i)]);
    }
}

void BrowserTest::pictureInColourOrBlackAndWhite() {
    TfBrowser browser(flowers_, FlowerList::All, *errors_);
    auto* picture = Child<QLabel>(browser, "imPicture");
    auto* gray = Child<QCheckBox>(browser, "cbGray");
    QCOMPARE(gray->text(), "Schwarzweiß");
    browser.ShowFlower(Maigloeckchen);
    QCOMPARE(WhatIsShown(picture->pixmap()), Shown::ColorTitle);
    QCOMPARE(AccessibleName(picture), "Bild: Echtes Maiglöckchen");
    // A click, not a call on the browser, so the connection from the box to the picture is tested
    // too. The accessible name changes along with the picture.
    gray->click();
    QCOMPARE(WhatIsShown(picture->pixmap()), Shown::GrayTitle);
    QCOMPARE(AccessibleName(picture), "Schwarzweißbild: Echtes Maiglöckchen");
    // The choice stays for the next flower; a missing picture is told in the frame, not by a
    // dialog, and the facts are shown all the same.
    browser.ShowFlower(Beinwell);
    // The old pixmap must be gone: a picture left from the flower before would be taken for this
    // one.
    QCOMPARE(WhatIsShown(picture->pixmap()), Shown::Nothing);
    // With "Schwarzweiß" ticked the frame names the file ending in 2. That nothing was reported as
    // an error is checked in cleanup.
    QVERIFY2(picture->text().contains("Beinwell2.jpg"), qPrintable(picture->text()));
    QCOMPARE(AccessibleName(picture), "Kein Bild: Beinwell");
    QCOMPARE(Child<QLabel>(browser, "laColors")->text(), "Weiß, Violett");
    // Coming back to a flower with both pictures shows that the choice outlived the one that had
    // none, and unticking the box then changes the flower already on show.
    browser.ShowFlower(Maigloeckchen);
    QCOMPARE(WhatIsShown(picture->pixmap()), Shown::GrayTitle);
    gray->click();
    QCOMPARE(WhatIsShown(picture->pixmap()), Shown::ColorTitle);
}

// The first five columns set the window up and name the flower to show, the other five give the
// state expected afterwards. ShowFlower may give up the list, the search or a filter, but no more
// of them than needed to make the flower visible.
void BrowserTest::showFlowerSelectsIt_data() {
    QTest::addColumn<int>("list");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("color");  // drop-down index: 0 all, then white, yellow, …
    QTest::addColumn<int>("season"); // 0 all, then spring, summer, autumn, winter
    QTest::addColumn<int>("flower");
    // What the window then shows: the list, the search, the filters and the selected flower.
    QTest::addColumn<int>("shownList");
    QTest::addColumn<QString>("shownSearch");
    QTest::addColumn<int>("shownColor");
    QTest::addColumn<int>("shownSeason");
    QTest::addColumn<int>("selected");
    const int twenty = int(FlowerList::Twenty), fifty = int(FlowerList::Fifty),
              all = int(FlowerList::All);
    QTest::newRow("in the list") << twenty << "" << 0 << 0 << int(Loewenzahn) << twenty << "" << 0
                                 << 0 << int(Loewenzahn);
    // The Teufelskralle is in the 50 list and in all, so the window moves to the 50 list and not
    // straight to the full one.
    QTest::newRow("to the smallest list that holds it")
        << twenty << "" << 0 << 0 << int(Teufelskralle) << fifty << "" << 0 << 0
        << int(Teufelskralle);
    QTest::newRow("only in all") << fifty << "" << 0 << 0 << int(Akelei) << all << "" << 0 << 0
                                 << int(Akelei);
    // "bär" finds "Bärlauch" alone and would hide the Löwenzahn, so the search is emptied. In the
    // next row "e" also finds "Beinwell" and therefore stays.
    QTest::newRow("search that hides it is cleared")
        << all << "bär" << 0 << 0 << int(Loewenzahn) << all << "" << 0 << 0 << int(Loewenzahn);
    QTest::newRow("search that finds it stays")
        << all << "e" << 0 << 0 << int(Beinwell) << all << "e" << 0 << 0 << int(Beinwell);
    QTest::newRow("filters that keep it stay")
        << all << "" << 1 << 1 << int(Baerlauch) << all << "" << 1 << 1 << int(Baerlauch);
    // The Löwenzahn is yellow and flowers in April: white hides it and goes back to 0, spring
    // keeps it and stays at 1.
    QTest::newRow("only the filter that hides it is cleared")
        << all << "" << 1 << 1 << int(Loewenzahn) << all << "" << 0 << 1 << int(Loewenzahn);
    QTest::newRow("unknown colours and seasons clear both")
        << all << "" << 1 << 1 << int(Zaunwinde) << all << "" << 0 << 0 << int(Zaunwinde);
    // Here "bär" and white leave one row, so "Bärlauch" is selected before the call and must still
    // be selected after it.
    QTest::newRow("index before the catalogue changes nothing")
        << fifty << "bär" << 1 << 0 << -1 << fifty << "bär" << 1 << 0 << int(Baerlauch);
    // With eight flowers the valid indexes are 0 to 7, so 8 is the first one past the end. The
    // winter filter leaves "Christrose" as the selected flower.
    QTest::newRow("index after the catalogue changes nothing")
        << all << "" << 0 << 4 << 8 << all << "" << 0 << 4 << int(Christrose);
}

void BrowserTest::showFlowerSelectsIt() {
    QFETCH(int, list);
    QFETCH(QString, typed);
    QFETCH(int, color);
    QFETCH(int, season);
    QFETCH(int, flower);
    QFETCH(int, shownList);
    QFETCH(QString, shownSearch);
    QFETCH(int, shownColor);
    QFETCH(int, shownSeason);
    QFETCH(int, selected);
    TfBrowser browser(flowers_, ListFromIndex(list), *errors_);
    auto* search = Child<QLineEdit>(browser, "edSearch");
    auto* colors = Child<QComboBox>(browser, "cobColor");
    auto* seasons = Child<QComboBox>(browser, "cobSeason");
    auto* flowers = Child<QListView>(browser, "lbFlowers");
    // Search and filters are set before the call, so ShowFlower finds a list that is already
    // narrowed and has to decide what to undo.
    Type(search, typed);
    colors->setCurrentIndex(color);
    seasons->setCurrentIndex(season);

    browser.ShowFlower(flower);
    // Asks both the browser and its drop-down, since either could be changed without the other.
    QCOMPARE(int(browser.List()), shownList);
    QCOMPARE(Child<QComboBox>(browser, "cobList")->currentIndex(), shownList);
    QCOMPARE(search->text(), shownSearch);
    QCOMPARE(colors->currentIndex(), shownColor);
    QCOMPARE(seasons->currentIndex(), shownSeason);
    QCOMPARE(browser.CurrentFlower(), selected);
    // Checks that the view's current row, its selection and the browser's own notion of the flower
    // agree; the details label in the next check completes the set.
    QCOMPARE(SelectedCurrent(flowers), Qt8(flowers_[size_t(selected)].Name));
    QCOMPARE(Child<QLabel>(browser, "laName")->text(), Qt8(flowers_[size_t(selected)].Name));
    // The list is that of the list, search and filters shown.
    TfBrowser fresh(flowers_, ListFromIndex(shownList), *errors_);
    // Replays the expected state in a new window by hand. If ShowFlower had reset a control
    // without filtering again, the controls would agree but the flowers would not.
    Type(Child<QLineEdit>(fresh, "edSearch"), shownSearch);
    Child<QComboBox>(fresh, "cobColor")->setCurrentIndex(shownColor);
    Child<QComboBox>(fresh, "cobSeason")->setCurrentIndex(shownSeason);
    QCOMPARE(browser.ShownFlowers(), fresh.ShownFlowers());
}

void BrowserTest::byKeyboardAlone() {
    // Declared before the browser on purpose: locals are destroyed in reverse order, so the
    // browser leaves its parent first. The other way round the parent would delete a child that
    // lives on the stack.
    QWidget main;
    main.setObjectName("main");
    main.resize(400, 300);
    main.show();
    TfBrowser browser(flowers_, FlowerList::All, *errors_, &main);
    auto* flowers = Child<QListView>(browser, "lbFlowers");
    auto* search = Child<QLineEdit>(browser, "edSearch");
    auto* name = Child<QLabel>(browser, "laName");
    browser.show();
    // QApplication::focusWidget gives a widget only while one of the program's windows is active,
    // so the focus checks must wait for this.
    QVERIFY(QTest::qWaitForWindowActive(&browser));
    QVERIFY(!browser.isModal());

    // It opens with the list focused on its first flower; the arrows move through it.
    QCOMPARE(QApplication::focusWidget(), flowers);
    QCOMPARE(name->text(), "Ährige Teufelskralle");
    QTest::keyClick(flowers, Qt::Key_Down);
    QCOMPARE(name->text(), "Akelei");
    // From "Akelei" two steps lead over "Bärlauch" to "Beinwell", the same German order as in
    // kAllSorted.
    QTest::keyClick(flowers, Qt::Key_Down);
    QTest::keyClick(flowers, Qt::Key_Down);
    QCOMPARE(name->text(), "Beinwell");
    QTest::keyClick(flowers, Qt::Key_Up);
    QCOMPARE(name->text(), "Bärlauch");
    QTest::keyClick(flowers, Qt::Key_End);
    QCOMPARE(name->text(), "Zaunwinde");

    // Typing in the list goes to the search field, which keeps the focus.
    Type(flowers, "MAI");
    QCOMPARE(search->text(), "MAI");
    QCOMPARE(QApplication::focusWidget(), search);
    QCOMPARE(Names(flowers), QStringList{"Echtes Maiglöckchen"});
    QCOMPARE(name->text(), "Echtes Maiglöckchen");
    QTest::keyClick(search, Qt::Key_Backspace);
    QTest::keyClick(search, Qt::Key_Backspace);
    QCOMPARE(search->text(), "M");
    // The selected flower stays selected while the list grows; the arrows work from the field.
    QCOMPARE(name->text(), "Echtes Maiglöckchen");
    // "M" is found in the names of five flowers, for instance in "Symphytum" for "Beinwell".
    // "Echtes Maiglöckchen" is now the fourth of them and the Löwenzahn the fifth, so one step
    // down reaches it.
    QTest::keyClick(search, Qt::Key_Down);
    QCOMPARE(name->text(), "Gewöhnlicher Löwenzahn");
    QCOMPARE(QApplication::focusWidget(), search);
    // Return goes back to the list and leaves the window open; Backspace there edits the search.
    QTest::keyClick(search, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), flowers);
    QVERIFY(browser.isVisible());
    // Removes the last letter, "M", so the whole list returns while the selected flower stays.
    QTest::keyClick(flowers, Qt::Key_Backspace);
    QCOMPARE(search->text(), "");
    QCOMPARE(Rows(flowers), 8);
    QCOMPARE(name->text(), "Gewöhnlicher Löwenzahn");

    // Tab reaches every control in reading order ("Häkchen entfernen" only while a flower is
    // ticked); Space ticks "Schwarzweiß".
    QCOMPARE(TabChain(Child<QWidget>(browser, "cobList"), &browser),
             (QStringList{"cobList", "edSearch", "cobColor", "cobSeason", "lbFlowers",
                          "btClearTicks", "imPicture", "cbGray", "saDetails", "btPractise",
                          "btCards", "btPrint", "btClose"}));
    // No flower is ticked, so the next Tab passes over btClearTicks although it is part of the
    // chain above.
    flowers->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), "imPicture");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), "cbGray");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(Child<QCheckBox>(browser, "cbGray")->isChecked());
    // Next the details, which the keys scroll where the window is too low for them.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), "saDetails");
    // Kept so that the window can get its old size back after the scrolling check.
    const QSize size = browser.size();
    browser.resize(browser.width(), browser.minimumSizeHint().height());
    QScrollBar* bar = Child<QScrollArea>(browser, "saDetails")->verticalScrollBar();
    // The layout and the scroll bar's range may be updated only when events are handled, so the
    // test waits for the range instead of reading it once.
    QTRY_VERIFY(bar->maximum() > 0);
    QCOMPARE(bar->value(), 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
    QVERIFY(bar->value() > 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp);
    QCOMPARE(bar->value(), 0);
    // The bar is back at 0 here, so a value above 0 proves that the arrow key scrolls as well as
    // the page keys.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QVERIFY(bar->value() > 0);
    browser.resize(size);

    // Escape closes it, and so does "Schließen".
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!browser.isVisible());
    // Closing leaves the object usable: the same window is shown a second time to try the button.
    browser.show();
    QVERIFY(QTest::qWaitForWindowActive(&browser));
    auto* close = Child<QPushButton>(browser, "btClose");
    close->setFocus();
    QTest::keyClick(close, Qt::Key_Space);
    QVERIFY(!browser.isVisible());
    main.hide();
}

void BrowserTest::everyControlNamedInGerman() {
    TfBrowser browser(flowers_, FlowerList::Twenty, *errors_);
    browser.show();
    // Being exposed is enough, as no check here depends on the focus. The window must be shown,
    // because the loop over the widgets skips those that are not visible.
    QVERIFY(QTest::qWaitForWindowExposed(&browser));
    QCOMPARE(browser.objectName(), "fBrowser");
    QCOMPARE(browser.windowTitle(), "Blumen ansehen");
    // The names with values follow from the 20 list: it has four flowers and opens on "Bärlauch",
    // which has no picture.
    const struct {
        const char* control;
        QString name;
    } kNames[] = {{"cobList", "Blumenliste"},   {"edSearch", "Suche"},
                  {"cobColor", "Farbe"},        {"cobSeason", "Jahreszeit"},
                  {"lbFlowers", "Blumen"},      {"cbGray", "Schwarzweiß"},
                  {"btClose", "Schließen"},     {"laCount", "4 Blumen"},
                  {"laName", "Name: Bärlauch"}, {"imPicture", "Kein Bild: Bärlauch"},
                  {"laListCaption", "Liste:"}};
    for (const auto& [control, name] : kNames)
        QCOMPARE(AccessibleName(Child<QWidget>(browser, control)), name);
    // The choices are labelled by their captions, as screen readers on Linux read them.
    for (const auto& [control, caption] :
         {std::pair{"cobList", "laListCaption"}, std::pair{"edSearch", "laSearchCaption"},
          std::pair{"cobColor", "laColorCaption"}, std::pair{"cobSeason", "laSeasonCaption"}})
        QVERIFY2(
            LabelsOf(Child<QWidget>(browser, control)).contains(Child<QLabel>(browser, caption)),
            control);
    // Every control shown has a name of its own and an accessible name.
    for (QWidget* widget : browser.findChildren<QWidget*>()) {
        // Everything that can take the focus counts as a control, and so do labels, which take
        // none but are read out. Plain containers are left out.
        const bool control = widget->focusPolicy() != Qt::NoFocus || qobject_cast<QLabel*>(widget);
        // Leaves out what is hidden and the parts of Qt's scroll areas.
        if (!control || !widget->isVisible() || widget->objectName().startsWith("qt_"))
            continue;
        // Comes before the accessible name because the next check uses the object name as its
        // message; here the class name has to do.
        QVERIFY2(!widget->objectName().isEmpty(), widget->metaObject()->className());
        QVERIFY2(!AccessibleName(widget).isEmpty(), qPrintable(widget->objectName()));
    }
    // The list's rows read as the flowers' names.
    auto* flowers = Child<QListView>(browser, "lbFlowers");
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(flowers);
    // A view may offer more accessible children than rows, so the count is a lower bound and the
    // names are looked up in the collected texts instead of being compared by position.
    QVERIFY(list && list->childCount() >= Rows(flowers));
    QStringList rows;
    for (int i = 0; i < list->childCount(); ++i)
        rows << list->child(i)->text(QAccessible::Name);
    for (const QString& flower : Names(flowers))
        QVERIFY2(rows.contains(flower), qPrintable(flower));
    browser.close();
}

// Makes the program's main function with a QApplication and runs the slots of the class. The class
// is declared in a source file, so the moc output has to be included below for Q_OBJECT to link.
QTEST_MAIN(BrowserTest)
#include "tst_browser.moc"
