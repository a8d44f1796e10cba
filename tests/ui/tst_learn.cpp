// Learning from every answer and playing by keyboard: the right answer after a wrong one (always
// on the mark, on screen with "Lösung zeigen"), the review in the closing message, and whole runs
// driven by key events only.

#include "support.h"
#include "support/expected_answers.h"
#include "ui/common/text.h"

#include "catalogue/names.h"
#include "catalogue/reader.h"
#include "quiz/scoring.h"
#include "ui/browser/browser.h"
#include "ui/main_window/petalix.h"
#include "ui/review/review_window.h"
#include "ui/six_pictures/flowers.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHeaderView>
#include <QInputDialog>
#include <QMessageBox>
#include <QStyleFactory>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

#include <deque>
#include <set>

namespace {

QColor FlowerColor(int i) {
    return QColor::fromHsv((i * 45) % 360, 220, 230);
}

// Eight flowers (or `count`) in every list, each with colours, a blooming time, a scientific and an
// alternative name; the first ones with long names that the list's popup must show whole.
QStringList LearnCatalogue(int count = 8) {
    return CatalogueLines(
        {.count = count,
         .firstTag = "A",
         .name = "Gemeine Blume #",
         .sci = "Flora #",
         .alt = "Anderer Name #",
         .colors = {"W", "GW", "B", "V", "R", "O", "WG", "RV"},
         .periods = {"0305", "0609", "0911", "1202", "0410", "0112", "0507", "0810"},
         .vary = [](int i, Record& f) {
             if (i == 0) {
                 f.name = "Echte Kamille";
                 f.simple = "Kamille";
             }
             if (i < 2)
                 f.sci = "Mammuthum wundermammutissima" + std::string(1, char('A' + i));
         }});
}

void WriteLearnData(const WorkDir& dir, int flowers = 8) {
    dir.WriteCatalogue(LearnCatalogue(flowers));
    dir.WriteCataloguePictures(FlowerColor);
}

bool Shows(const QLabel* label, const QColor& color) {
    const QImage image = label->pixmap().toImage();
    if (image.isNull())
        return false;
    const QColor centre = image.pixelColor(image.width() / 2, image.height() / 2);
    return std::abs(centre.red() - color.red()) < 8 &&
           std::abs(centre.green() - color.green()) < 8 &&
           std::abs(centre.blue() - color.blue()) < 8;
}

const TFlower& Asked(const TfPetalix& w) {
    return w.Run().State().aFlowers[size_t(w.Run().State().iFlower)];
}

// The ticks that answer the open question rightly, as the grid's verdict counts them.
std::array<bool, 6> RightTicksOf(const TfPetalix& w) {
    return ExpectedTicks(w.Run().State());
}

// The right answer of the open question as a player should read it, worked out from the state:
// the names judged right, the picture's number, the colours, seasons or flowers.
QString ExpectedRightAnswer(const TfPetalix& w) {
    const QuizState& s = w.Run().State();
    const TFlower& flower = Asked(w);
    const int kind = KindNumber(s.iQuiz);
    // The name in the run's form as a player reads it, with the long name where it differs.
    const QString name = Qt8(FlowerName(flower, s.sNameForm)).trimmed();
    const QString withLong = name == Qt8(flower.Name) ? name : name + " (" + Qt8(flower.Name) + ")";
    QString right;
    switch (kind) {
    case 1: // the long name is judged right as well
        right = withLong;
        break;
    case 7: // only the scientific name is judged right
        right = Qt8(flower.SciName);
        break;
    case 8: // only the name in the run's form is judged right
        right = name;
        break;
    case 2:
        right = QString("Bild %1: ")
                    .arg(std::find(s.aChoices.begin(), s.aChoices.end(), s.iFlower) -
                         s.aChoices.begin() + 1) +
                withLong;
        break;
    default: {
        QStringList words;
        const std::array<bool, 6> ticks = RightTicksOf(w);
        static const char* kColorWords[] = {"Weiß", "Gelb", "Blau", "Violett", "Rot", "Orange"};
        static const char* kSeasonWords[] = {"Frühling", "Sommer", "Herbst", "Winter"};
        for (size_t p = 0; p < 6; ++p)
            if (ticks[p])
                words << (kind == 3 ? QString(kColorWords[p])
                          : kind == 5
                              ? QString(kSeasonWords[p])
                              : Qt8(FlowerName(s.aFlowers[size_t(s.aChoices[p])], s.sNameForm))
                                    .trimmed());
        right = words.isEmpty() ? (kind == 3 || kind == 5 ? "keine" : "keine der sechs Blumen")
                                : words.join(", ");
    }
    }
    return right;
}

// Enters the number of questions with "Quizfragen ...".
void EnterNumberOfQuestions(TfPetalix& w, const QString& number) {
    WhenModalOpens([number](QWidget* modal) {
        auto* input = qobject_cast<QInputDialog*>(modal);
        QVERIFY(input);
        input->setTextValue(number);
        input->accept();
    });
    V(w).mOptionsQuestions->trigger();
}

// The review window, once it is shown.
QDialog* ReviewWindow() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == "fReview" && window->isVisible())
            return qobject_cast<QDialog*>(window);
    return nullptr;
}

// The rows of the review's table as the player reads them, in the table's order: number, flower,
// question, answer, right answer, mark.
QList<QStringList> ReviewRows(QDialog* review) {
    auto* table = review->findChild<QTableWidget*>("tbReview");
    QList<QStringList> rows;
    for (int row = 0; table && row < table->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < table->columnCount(); ++column)
            cells << table->item(row, column)->text();
        rows << cells;
    }
    return rows;
}

// Clicks "Auswertung…" in the closing message of a run.
void OpenReviewFromTheClosingMessage() {
    WhenModalOpens([](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        QCOMPARE(box->text(), "Alle Fragen gestellt. Ende des Quizes.");
        QPushButton* review = nullptr;
        for (QAbstractButton* button : box->buttons())
            if (button->text() == "Auswertung…")
                review = qobject_cast<QPushButton*>(button);
        QVERIFY(review);
        review->click();
    });
}

// Texts the player can read in the main window's answer area, besides the controls' captions.
QStringList VisibleTexts(TfPetalix& w) {
    QStringList texts;
    for (QLabel* label : V(w).centralwidget->findChildren<QLabel*>())
        if (label->isVisible() && !label->text().isEmpty())
            texts << label->objectName() + "=" + label->text();
    for (QWidget* widget : V(w).centralwidget->findChildren<QWidget*>())
        if (!widget->toolTip().isEmpty())
            texts << widget->objectName() + " tooltip";
    return texts;
}

// Boxes whose caption is drawn in a colour of its own.
QStringList MarkedBoxes(TfPetalix& w) {
    QStringList marked;
    for (QCheckBox* box : V(w).centralwidget->findChildren<QCheckBox*>())
        if (box->palette().color(QPalette::WindowText) != w.palette().color(QPalette::WindowText))
            marked << box->objectName();
    return marked;
}

// Sends keys as a keyboard does: to the open menu, else to the focus of the active window. Each
// step runs from a timer of its own, so that steps go on inside the modal windows that earlier
// steps open.
class Keyboard {
public:
    using Step = std::function<void()>;

    // `main` takes the keys again when a dialog has closed, as the window manager activates it.
    explicit Keyboard(QWidget* main) { Main() = main; }

    void Then(Step step) { steps_.push_back(std::move(step)); }
    void Keys(std::initializer_list<int> keys) {
        for (int key : keys)
            Then([key] { Press(key); });
    }
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        Then([key, modifiers] { Press(key, modifiers); });
    }
    void Type(const QString& text) {
        Then([text] {
            for (QChar c : text)
                QTest::keyClick(Target(), c.toLatin1());
        });
    }
    // Runs every step; true when all ran within the time.
    bool Run() {
        done_ = false;
        Next();
        return QTest::qWaitFor([this] { return done_; }, 20000);
    }

    static QWidget* Target() {
        if (QWidget* popup = QApplication::activePopupWidget())
            return popup;
        QWidget* window = QApplication::activeModalWidget();
        if (!window)
            window = QApplication::activeWindow();
        if (!window) {
            Main()->activateWindow();
            if (!QTest::qWaitForWindowActive(Main()))
                return nullptr;
            window = Main();
        }
        // A window just opened takes keys only once it is active: its shortcuts need that.
        if (!window->isActiveWindow() && !QTest::qWaitForWindowActive(window))
            return nullptr;
        return window->focusWidget() ? window->focusWidget() : window;
    }
    static void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* target = Target();
        QVERIFY2(target, "no window takes keys");
        QTest::keyClick(target, Qt::Key(key), modifiers);
    }

private:
    static QWidget*& Main() {
        static QWidget* main = nullptr;
        return main;
    }
    void Next() {
        if (steps_.empty()) {
            done_ = true;
            return;
        }
        Step step = std::move(steps_.front());
        steps_.pop_front();
        QTimer::singleShot(5, [this] { Next(); });
        step();
    }

    std::deque<Step> steps_;
    bool done_ = false;
};

} // namespace

class LearnTest : public UiFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void optionOffShowsNothingButTheMarksDescription_data();
    void optionOffShowsNothingButTheMarksDescription();
    void optionOnShowsTheRightAnswerUntilTheNextQuestion_data();
    void optionOnShowsTheRightAnswerUntilTheNextQuestion();
    void optionStartsUnmarkedAndToggles();
    void rightAnswerLeavesNoDescription();
    void reviewListsTheRun_data();
    void reviewListsTheRun();
    void reviewRowsForEveryAnswerWay_data();
    void reviewRowsForEveryAnswerWay();
    void reviewReadsEachThumbnailOnce();
    void reviewRowsFollowTheWindowsWidth();
    void returnClicksTheFocusedButton();
    void repeatAsksTheMissedFlowersWithTheRunsOptions();
    void repeatDisabledWhenNothingWasWrong();
    void reviewRowOpensTheBrowserAtItsFlower_data();
    void reviewRowOpensTheBrowserAtItsFlower();
    void reviewAndBrowserByKeysAlone();
    void runEndedByAnotherKindShowsNoReview();
    void nameListPopupShowsLongEntriesWhole();
    void tabReachesTheNameListAndTheOptions();
    void sixPictureWindowByKeysAndPictureClicks();
    void f10OpensTheFirstMenu();
    void returnInTheNameFieldGivesTheButtonsStep();
    void wholeRunsByKeyboard();

private:
    // Starts a run of `kind` and answers its first question wrongly (with option "Lösung zeigen"
    // as `solution`), in the way of answering `way`.
    void AnswerFirstQuestionWrongly(int kind, const QString& way, bool solution,
                                    QMap<QString, QRect>* places = nullptr);

    TfPetalix* w_ = nullptr;
};

void LearnTest::init() {
    StartProgram([](const WorkDir& dir) { WriteLearnData(dir); });
    w_ = program_.main.get();
}

void LearnTest::cleanup() {
    FinishProgram();
}

// Where the window's controls stand, by name.
QMap<QString, QRect> Places(TfPetalix& w) {
    QMap<QString, QRect> places;
    for (QWidget* control : V(w).centralwidget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        places[control->objectName()] = control->geometry();
    return places;
}

void LearnTest::AnswerFirstQuestionWrongly(int kind, const QString& way, bool solution,
                                           QMap<QString, QRect>* places) {
    TfPetalix& w = *w_;
    auto* option = w.findChild<QAction*>("mOptionsSolution");
    QVERIFY(option);
    if (option->isChecked() != solution)
        option->trigger();
    QCOMPARE(option->isChecked(), solution);
    V(w).cbList->setChecked(way != "typed");
    w.findChild<QAction*>(QStringLiteral("mQuiz%1").arg(kind))->trigger();
    V(w).cbPicture->setChecked(way == "six-picture window");
    if (way == "six-picture window") {
        WhenModalOpens([&](QWidget* modal) {
            auto* six = qobject_cast<TfFlowers*>(modal);
            QVERIFY(six);
            const std::array<bool, 6> right = RightTicksOf(w);
            for (size_t p = 0; p < 6; ++p)
                S(*six).cbFlowers[p]->setChecked(p == 5 ? !right[p] : right[p]);
            QTest::mouseClick(S(*six).btAnswer, Qt::LeftButton);
        });
        if (places)
            *places = Places(w);
        QTest::mouseClick(V(w).btQuestion, Qt::LeftButton);
    } else {
        QTest::mouseClick(V(w).btQuestion, Qt::LeftButton);
        if (way == "typed") {
            V(w).edName->setText("Unsinn");
        } else if (way == "name list") {
            // An entry that is not the right one.
            const QString right =
                Qt8(FlowerName(Asked(w), kind == 7 ? NameForm::Sci : w.Run().State().sNameForm));
            V(w).cobNames->setCurrentIndex(V(w).cobNames->itemText(0) == right ? 1 : 0);
        } else {
            const std::array<bool, 6> right = RightTicksOf(w);
            const auto& boxes = kind == 3 ? V(w).cbColors : V(w).cbFlowers;
            for (size_t p = 0; p < 6; ++p) {
                if (kind == 5 && p >= 4)
                    break;
                (kind == 5 ? V(w).cbSeasons[p] : boxes[p])
                    ->setChecked(p == 0 ? !right[p] : right[p]);
            }
        }
        if (places)
            *places = Places(w);
        QTest::mouseClick(V(w).btQuestion, Qt::LeftButton);
    }
    QCOMPARE(V(w).imEval->accessibleName(), "Falsch");
}

void LearnTest::optionOffShowsNothingButTheMarksDescription_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("way");
    QTest::newRow("typed name") << 1 << "typed";
    QTest::newRow("name list") << 7 << "name list";
    QTest::newRow("colours") << 3 << "boxes";
    QTest::newRow("seasons") << 5 << "boxes";
    QTest::newRow("six-picture window") << 2 << "six-picture window";
    QTest::newRow("main-window flower boxes") << 6 << "boxes";
}

// Without "Lösung zeigen" the window looks as before; only the mark tells the right answer, as
// tooltip and to screen readers.
void LearnTest::optionOffShowsNothingButTheMarksDescription() {
    QFETCH(int, kind);
    QFETCH(QString, way);
    TfPetalix& w = *w_;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    AnswerFirstQuestionWrongly(kind, way, false);
    if (QTest::currentTestFailed())
        return;
    const QString expected = "Richtige Antwort: " + ExpectedRightAnswer(w);
    QCOMPARE(ShownToolTip(V(w).imEval->toolTip()), expected);
    QCOMPARE(V(w).imEval->accessibleDescription(), expected);
    QCOMPARE(VisibleTexts(w).filter("laSolution"), QStringList());
    QCOMPARE(VisibleTexts(w).filter("tooltip"), QStringList{"imEval tooltip"});
    QCOMPARE(MarkedBoxes(w), QStringList());
    if (kind == 2)
        QCOMPARE(WhatIsShown(V(w).imFlower->pixmap()), Shown::ColorTitle);
    w.hide();
}

void LearnTest::optionOnShowsTheRightAnswerUntilTheNextQuestion_data() {
    optionOffShowsNothingButTheMarksDescription_data();
}

void LearnTest::optionOnShowsTheRightAnswerUntilTheNextQuestion() {
    QFETCH(int, kind);
    QFETCH(QString, way);
    TfPetalix& w = *w_;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QMap<QString, QRect> places;
    AnswerFirstQuestionWrongly(kind, way, true, &places);
    if (QTest::currentTestFailed())
        return;

    auto* solution = w.findChild<QLabel*>("laSolution");
    QVERIFY(solution && solution->isVisible());
    const QuizState& s = w.Run().State();
    const QString right = ExpectedRightAnswer(w);
    QCOMPARE(solution->text(), "Richtige Antwort: " + right);
    QCOMPARE(ShownToolTip(V(w).imEval->toolTip()), solution->text());

    // The right boxes of the group on show are marked; no other box.
    QStringList expectedMarks;
    if (kind != 1 && kind != 7 && kind != 2) {
        const std::array<bool, 6> ticks = RightTicksOf(w);
        const QString group = kind == 3 ? "cbColor" : kind == 5 ? "cbSeason" : "cbFlower";
        for (int p = 0; p < (kind == 5 ? 4 : 6); ++p)
            if (ticks[size_t(p)])
                expectedMarks << group + QString::number(p + 1);
    }
    QStringList marked = MarkedBoxes(w);
    marked.sort();
    QCOMPARE(marked, expectedMarks);
    if (kind == 2)
        QVERIFY(Shows(V(w).imFlower, FlowerColor(s.iFlower)));

    // Nothing of the layout moved, no control that does not size itself to its caption changed its
    // size, and the line stays clear of every control on show.
    for (QWidget* control :
         V(w).centralwidget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control == solution)
            continue;
        const QRect before = places.value(control->objectName());
        QCOMPARE(control->pos(), before.topLeft());
        if (!qobject_cast<QLabel*>(control) && !qobject_cast<QCheckBox*>(control))
            QCOMPARE(control->size(), before.size());
        if (control->isVisible())
            QVERIFY2(!control->geometry().intersects(solution->geometry()),
                     qPrintable(control->objectName()));
    }

    // The next question clears it.
    if (way == "six-picture window") {
        WhenModalOpens([&](QWidget* modal) {
            if (kind == 2)
                QCOMPARE(WhatIsShown(V(w).imFlower->pixmap()), Shown::ColorTitle);
            QVERIFY(!solution->isVisible());
            QTest::mouseClick(S(*qobject_cast<TfFlowers*>(modal)).btAnswer, Qt::LeftButton);
        });
        QTest::mouseClick(V(w).btQuestion, Qt::LeftButton);
        QCOMPARE(V(w).imEval->accessibleName(), "Falsch");
        QVERIFY(solution->isVisible()); // ticking nothing is wrong again
        V(w).mQuiz1->trigger();
        QVERIFY(!solution->isVisible());
        QCOMPARE(WhatIsShown(V(w).imFlower->pixmap()), Shown::ColorTitle);
    } else {
        QTest::mouseClick(V(w).btQuestion, Qt::LeftButton);
        QCOMPARE(V(w).btQuestion->text(), "Antwort");
        QVERIFY(!solution->isVisible());
        QCOMPARE(MarkedBoxes(w), QStringList());
        QCOMPARE(V(w).imEval->toolTip(), QString());
    }
    w.hide();
}

void LearnTest::optionStartsUnmarkedAndToggles() {
    TfPetalix& w = *w_;
    auto* option = w.findChild<QAction*>("mOptionsSolution");
    QVERIFY(option);
    QCOMPARE(option->text(), "Lösung zeigen");
    QVERIFY(option->isCheckable());
    QVERIFY(!option->isChecked());
    // After the specified options, before forgiving spelling and the view.
    const QList<QAction*> options = V(w).mOptions->actions();
    QCOMPARE(options.at(options.size() - 3), option);
    QCOMPARE(options.at(options.size() - 2)->objectName(), "mOptionsSpelling");
    QCOMPARE(options.last()->objectName(), "mOptionsLargeView");
    option->trigger();
    QVERIFY(option->isChecked());
    option->trigger();
    QVERIFY(!option->isChecked());
    // Like every option it stays fixed during a run, and a new start begins unmarked.
    QTest::mouseClick(V(w).btQuestion, Qt::LeftButton);
    QVERIFY(!V(w).mOptions->menuAction()->isEnabled());
    option->trigger();
    RestartProgram();
    QVERIFY(!program_.main->findChild<QAction*>("mOptionsSolution")->isChecked());
}

void LearnTest::rightAnswerLeavesNoDescription() {
    TfPetalix& w = *w_;
    w.findChild<QAction*>("mOptionsSolution")->trigger();
    V(w).mQuiz3->trigger();
    QTest::mouseClick(V(w).btQuestion, Qt::LeftButton);
    const std::array<bool, 6> right = RightTicksOf(w);
    for (size_t p = 0; p < 6; ++p)
        V(w).cbColors[p]->setChecked(right[p]);
    QTest::mouseClick(V(w).btQuestion, Qt::LeftButton);
    QCOMPARE(V(w).imEval->accessibleName(), "Richtig");
    QCOMPARE(V(w).imEval->toolTip(), QString());
    QCOMPARE(V(w).imEval->accessibleDescription(), QString());
    QVERIFY(!w.findChild<QLabel*>("laSolution")->isVisibleTo(&w));
    QCOMPARE(MarkedBoxes(w), QStringList());
}

void LearnTest::reviewListsTheRun_data() {
    QTest::addColumn<QList<bool>>("pattern"); // the answers, right or wrong, one per question
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("rate"); // as the grid shows it
    QTest::newRow("five") << QList<bool>{true, false, true, false, false}
                          << "2 von 5 richtig (40 %)"
                          << "  40%";
    // Ten and more rows: the numbers sort as numbers (1, 2, …, 10), not as text (1, 10, 2).
    QTest::newRow("twelve") << QList<bool>{true, false, true, false, false, true,
                                           true, false, true, false, false, true}
                            << "6 von 12 richtig (50 %)"
                            << "  50%";
}

// A run with answers right and wrong, the first of them right, wrong, right, wrong, wrong: the
// closing message keeps its text and adds the result and a button that opens the review of every
// question.
void LearnTest::reviewListsTheRun() {
    QFETCH(QList<bool>, pattern);
    QFETCH(QString, result);
    QFETCH(QString, rate);
    const int questions = int(pattern.size());
    if (questions > 8) {
        // A catalogue with a flower for every question.
        FinishProgram();
        StartProgram([questions](const WorkDir& dir) { WriteLearnData(dir, questions); });
        w_ = program_.main.get();
    }
    TfPetalix& w = *w_;
    auto* menuItem = w.findChild<QAction*>("mQuizReview");
    QVERIFY(menuItem);
    QVERIFY(!menuItem->isEnabled());
    EnterNumberOfQuestions(w, QString::number(questions));
    V(w).cbList->setChecked(false);
    QList<QStringList> expected;
    QString text, informative;
    QStringList buttons;
    for (int q = 0; q < questions; ++q) {
        QTest::mouseClick(V(w).btQuestion, Qt::LeftButton);
        const QString name = Qt8(FlowerName(Asked(w), w.Run().State().sNameForm));
        V(w).edName->setText(pattern[q] ? name : QStringLiteral("Falsche Blume"));
        expected << QStringList{QString::number(q + 1),
                                Qt8(Asked(w).Name),
                                "Wie heißt die Blume auf dem Bild?",
                                V(w).edName->text().trimmed(),
                                ExpectedRightAnswer(w),
                                pattern[q] ? "richtig" : "falsch"};
        if (q == questions - 1)
            WhenModalOpens([&](QWidget* modal) {
                auto* box = qobject_cast<QMessageBox*>(modal);
                QVERIFY(box);
                text = box->text();
                informative = box->informativeText();
                QCOMPARE(box->icon(), QMessageBox::Information);
                QCOMPARE(box->windowTitle(), "Petalix");
                for (QAbstractButton* button : box->buttons())
                    buttons << button->text();
                box->button(QMessageBox::Ok)->click();
            });
        QTest::mouseClick(V(w).btQuestion, Qt::LeftButton);
    }
    QCOMPARE(text, "Alle Fragen gestellt. Ende des Quizes.");
    // The result, rounded as the grid shows it (2 of 5: 40 %).
    QCOMPARE(informative, result);
    QCOMPARE(V(w).sgEval->item(3, 1)->text(), rate);
    buttons.sort();
    QCOMPARE(buttons, (QStringList{"Auswertung…", "Neuer Durchgang", "OK"}));
    QVERIFY(!V(w).btQuestion->isEnabled());
    // OK opened nothing; the menu opens the review of the run.
    QCOMPARE(ReviewWindow(), nullptr);
    QVERIFY(menuItem->isEnabled());
    menuItem->trigger();
    QDialog* review = ReviewWindow();
    QVERIFY(review);
    QCOMPARE(review->windowTitle(), "Auswertung");
    QCOMPARE(review->findChild<QLabel*>("laResult")->text(), result);
    QCOMPARE(ReviewRows(review), expected);
    // The wrong rows stand out by colour as well as by their mark.
    auto* table = review->findChild<QTableWidget*>("tbReview");
    for (int row = 0; row < questions; ++row)
        QCOMPARE(table->item(row, 2)->background() != QBrush(), !pattern[row]);
    // Every cell tells a screen reader what it holds.
    for (int row = 0; row < questions; ++row)
        for (int column = 0; column < table->columnCount(); ++column)
            QVERIFY(!table->item(row, column)->data(Qt::AccessibleTextRole).toString().isEmpty());
    QCOMPARE(table->item(3, 5)->data(Qt::AccessibleTextRole).toString(), "falsch");
    QCOMPARE(table->item(3, 4)->data(Qt::AccessibleTextRole).toString(),
             "Richtige Antwort: " + expected[3][4]);
    // A click on a column's header sorts by it: the wrong answers, then the right ones.
    QTest::mouseClick(table->horizontalHeader()->viewport(), Qt::LeftButton, {},
                      QPoint(table->horizontalHeader()->sectionViewportPosition(5) + 5, 5));
    QStringList marks;
    for (int row = 0; row < questions; ++row)
        marks << table->item(row, 5)->text();
    QStringList sortedMarks;
    for (bool right : {false, true})
        for (int count = int(pattern.count(right)); count > 0; --count)
            sortedMarks << (right ? "richtig" : "falsch");
    QCOMPARE(marks, sortedMarks);
    QTest::keyClick(review, Qt::Key_Escape);
    QTRY_COMPARE(ReviewWindow(), nullptr);
}

// The height a row of a table needs for its texts at their columns' widths, as the table works it
// out (a protected function of the view).
struct RowHint : QTableWidget {
    static int Of(const QTableWidget* table, int row) {
        return (table->*(&RowHint::sizeHintForRow))(row);
    }
};

// A row of the review is as high as its wrapped texts in a window of any width: made narrow (a
// small screen, or a large scale), the question's lines grow in number and the row with them;
// made wide again, it shrinks back.
void LearnTest::reviewRowsFollowTheWindowsWidth() {
    TfPetalix& w = *w_;
    // Kind 2: the longest questions, about one flower each, with its thumbnail.
    constexpr int questions = 3;
    EnterNumberOfQuestions(w, QString::number(questions));
    w.findChild<QAction*>("mQuiz2")->trigger();
    for (int q = 0; q < questions; ++q) {
        WhenModalOpens([](QWidget* modal) {
            auto* six = qobject_cast<TfFlowers*>(modal);
            QVERIFY(six);
            QTest::mouseClick(S(*six).btAnswer, Qt::LeftButton);
        });
        if (q == questions - 1)
            WhenModalOpens([](QWidget* modal) {
                auto* box = qobject_cast<QMessageBox*>(modal);
                QVERIFY(box);
                box->button(QMessageBox::Ok)->click();
            });
        // "Start", then "Frage": each asks a question, answered as the window closes.
        QTest::mouseClick(V(w).btQuestion, Qt::LeftButton);
    }
    QCOMPARE(w.Run().Phase(), RunPhase::Over);
    w.findChild<QAction*>("mQuizReview")->trigger();
    QDialog* review = ReviewWindow();
    QVERIFY(review);
    QVERIFY(QTest::qWaitForWindowExposed(review));
    auto* table = review->findChild<QTableWidget*>("tbReview");
    QVERIFY(table);
    const int least = TfReview::kThumbnail.height() + 6;
    // Each row exactly as high as its texts need, and no lower than its thumbnail.
    const auto rowsFit = [&] {
        for (int row = 0; row < table->rowCount(); ++row)
            if (table->rowHeight(row) != std::max(RowHint::Of(table, row), least))
                return false;
        return true;
    };
    QTRY_VERIFY(rowsFit());
    // The question's column narrowed to about 80 pixels by the window's width.
    const auto questionWidth = [&](int width) {
        review->resize(review->width() - (table->columnWidth(TfReview::Question) - width),
                       review->height());
        QTRY_VERIFY(std::abs(table->columnWidth(TfReview::Question) - width) < 10);
    };
    questionWidth(80);
    QVERIFY2(RowHint::Of(table, 0) > least, "the question needs more lines than the thumbnail");
    QTRY_VERIFY(rowsFit());
    questionWidth(400);
    QTRY_VERIFY(rowsFit());
    QCOMPARE(table->rowHeight(0), least);
    review->close();
}

// In the review, the browser and the cards, Return on the button with the focus clicks it, as
// Space does ("Schließen" here); Return elsewhere presses none of them.
void LearnTest::returnClicksTheFocusedButton() {
    TfPetalix& w = *w_;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    EnterNumberOfQuestions(w, QStringLiteral("1"));
    V(w).cbList->setChecked(false);
    QTest::mouseClick(V(w).btQuestion, Qt::LeftButton);
    V(w).edName->setText(QStringLiteral("Falsche Blume"));
    WhenModalOpens([](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        box->button(QMessageBox::Ok)->click();
    });
    QTest::mouseClick(V(w).btQuestion, Qt::LeftButton);
    QCOMPARE(w.Run().Phase(), RunPhase::Over);
    const auto window = [](const QString& name) -> QWidget* {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == name && top->isVisible())
                return top;
        return nullptr;
    };
    for (const char* item : {"mQuizReview", "mQuizBrowse", "mQuizCards"}) {
        w.findChild<QAction*>(item)->trigger();
        QWidget* opened = nullptr;
        for (const char* name : {"fReview", "fBrowser", "fCards"})
            if (QWidget* top = window(QLatin1String(name)))
                opened = top;
        QVERIFY2(opened, item);
        auto* close = opened->findChild<QPushButton*>("btClose");
        QVERIFY(close);
        close->setFocus();
        QTest::keyClick(close, Qt::Key_Return);
        QTRY_VERIFY2(!opened->isVisible(), item);
    }
}

// Every row of the review shows its flower's colour picture as a thumbnail. The review reads each
// picture once: opened again, it shows the same thumbnails, even when the pictures have gone from
// the folder since.
void LearnTest::reviewReadsEachThumbnailOnce() {
    TfPetalix& w = *w_;
    constexpr int questions = 8;
    EnterNumberOfQuestions(w, QString::number(questions));
    V(w).cbList->setChecked(false);
    for (int q = 0; q < questions; ++q) {
        QTest::mouseClick(V(w).btQuestion, Qt::LeftButton);
        V(w).edName->setText(QStringLiteral("Falsche Blume"));
        if (q == questions - 1)
            WhenModalOpens([](QWidget* modal) {
                auto* box = qobject_cast<QMessageBox*>(modal);
                QVERIFY(box);
                box->button(QMessageBox::Ok)->click();
            });
        QTest::mouseClick(V(w).btQuestion, Qt::LeftButton);
    }
    QCOMPARE(w.Run().Phase(), RunPhase::Over);

    // The thumbnail of each row by its flower (catalogue index), with the picture's cache key.
    const auto thumbnails = [] {
        QMap<int, qint64> keys;
        auto* table = ReviewWindow()->findChild<QTableWidget*>("tbReview");
        for (int row = 0; row < table->rowCount(); ++row) {
            const int flower = table->item(row, 0)->data(Qt::UserRole).toInt();
            const auto picture = table->item(row, 1)->data(Qt::DecorationRole).value<QPixmap>();
            const QColor centre = picture.toImage().pixelColor(picture.width() / 2,
                                                               picture.height() / 2);
            if (std::abs(centre.red() - FlowerColor(flower).red()) < 8 &&
                std::abs(centre.green() - FlowerColor(flower).green()) < 8 &&
                std::abs(centre.blue() - FlowerColor(flower).blue()) < 8)
                keys[flower] = picture.cacheKey();
        }
        return keys;
    };
    auto* menuItem = w.findChild<QAction*>("mQuizReview");
    menuItem->trigger();
    QVERIFY(ReviewWindow());
    const QMap<int, qint64> first = thumbnails();
    QCOMPARE(first.size(), questions); // every flower's own picture
    ReviewWindow()->close();
    QTRY_COMPARE(ReviewWindow(), nullptr);

    QVERIFY(QDir(QStringLiteral("pics")).removeRecursively());
    menuItem->trigger();
    QVERIFY(ReviewWindow());
    QCOMPARE(thumbnails(), first);
    ReviewWindow()->close();
    QTRY_COMPARE(ReviewWindow(), nullptr);
}

void LearnTest::reviewRowsForEveryAnswerWay_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("way");
    QTest::newRow("name list") << 1 << "name list";
    QTest::newRow("typed") << 8 << "typed";
    QTest::newRow("colours") << 3 << "boxes";
    QTest::newRow("seasons") << 5 << "boxes";
    QTest::newRow("flower boxes") << 6 << "boxes";
    QTest::newRow("six-picture window") << 2 << "six-picture window";
}

// A run of three answered right, wrong, right in each way of answering: the review's rows say what
// was asked, what the player answered, what was right and the verdict, as the player read them.
void LearnTest::reviewRowsForEveryAnswerWay() {
    QFETCH(int, kind);
    QFETCH(QString, way);
    TfPetalix& w = *w_;
    w.findChild<QAction*>(QStringLiteral("mQuiz%1").arg(kind))->trigger();
    V(w).cbList->setChecked(way == "name list");
    V(w).cbPicture->setChecked(way == "six-picture window");
    EnterNumberOfQuestions(w, "3");

    QList<QStringList> expected;
    for (int q = 0; q < 3; ++q) {
        const bool right = q != 1;
        QStringList row;
        // What the player sees of the question, and the answer given.
        auto record = [&](const QString& answer) {
            const bool oneFlower = kind != 4 && kind != 6;
            row = QStringList{QString::number(q + 1),  oneFlower ? Qt8(Asked(w).Name) : "–",
                              V(w).edQuestion->text(), answer,
                              ExpectedRightAnswer(w),  right ? "richtig" : "falsch"};
        };
        auto tickWords = [&](const std::array<QCheckBox*, 6>& boxes, int count,
                             const std::array<bool, 6>& ticks) {
            QStringList words;
            for (int p = 0; p < count; ++p)
                if (ticks[size_t(p)])
                    words << boxes[size_t(p)]->text().trimmed();
            return words.isEmpty() ? QString("(nichts angekreuzt)") : words.join(", ");
        };
        auto chosen = [&](const std::array<bool, 6>& rightTicks, int count) {
            std::array<bool, 6> ticks = rightTicks;
            if (!right)
                for (int p = 0; p < count; ++p)
                    ticks[size_t(p)] = !ticks[size_t(p)];
            return ticks;
        };
        // The closing message follows the last answer; the six pictures close before it opens.
        if (q == 2 && way != "six-picture window")
            OpenReviewFromTheClosingMessage();
        if (way == "six-picture window") {
            WhenModalOpens([&](QWidget* modal) {
                auto* six = qobject_cast<TfFlowers*>(modal);
                QVERIFY(six);
                const std::array<bool, 6> ticks = chosen(RightTicksOf(w), 6);
                QStringList words;
                const QuizState& s = w.Run().State();
                for (size_t p = 0; p < 6; ++p) {
                    S(*six).cbFlowers[p]->setChecked(ticks[p]);
                    if (ticks[p])
                        words << QString("Bild %1: ").arg(p + 1) +
                                     Qt8(FlowerName(s.aFlowers[size_t(s.aChoices[p])], s.sNameForm))
                                         .trimmed();
                }
                record(words.join(", "));
                if (q == 2)
                    OpenReviewFromTheClosingMessage();
                QTest::mouseClick(S(*six).btAnswer, Qt::LeftButton);
            });
            QTest::mouseClick(V(w).btQuestion, Qt::LeftButton);
        } else {
            QTest::mouseClick(V(w).btQuestion, Qt::LeftButton);
            if (way == "name list") {
                const QString name = Qt8(ExpectedName(w.Run().State()));
                const int index = V(w).cobNames->findText(name);
                QVERIFY(index >= 0);
                V(w).cobNames->setCurrentIndex(right ? index
                                                     : (index + 1) % V(w).cobNames->count());
                record(V(w).cobNames->currentText().trimmed());
            } else if (way == "typed") {
                V(w).edName->setText(right ? Qt8(ExpectedName(w.Run().State())) : "Unsinn");
                record(V(w).edName->text().trimmed());
            } else {
                const auto& boxes = kind == 3 ? V(w).cbColors
                                    : kind == 5
                                        ? std::array<QCheckBox*, 6>{V(w).cbSeason1, V(w).cbSeason2,
                                                                    V(w).cbSeason3, V(w).cbSeason4}
                                        : V(w).cbFlowers;
                const int count = kind == 5 ? 4 : 6;
                const std::array<bool, 6> ticks = chosen(RightTicksOf(w), count);
                for (int p = 0; p < count; ++p)
                    boxes[size_t(p)]->setChecked(ticks[size_t(p)]);
                record(tickWords(boxes, count, ticks));
            }
            QTest::mouseClick(V(w).btQuestion, Qt::LeftButton);
        }
        QCOMPARE(V(w).imEval->accessibleName(), right ? "Richtig" : "Falsch");
        expected << row;
    }
    QTRY_VERIFY(ReviewWindow());
    QDialog* review = ReviewWindow();
    QCOMPARE(review->findChild<QLabel*>("laResult")->text(), "2 von 3 richtig (67 %)");
    QCOMPARE(ReviewRows(review), expected);
    QTest::mouseClick(review->findChild<QPushButton*>("btClose"), Qt::LeftButton);
    QTRY_COMPARE(ReviewWindow(), nullptr);
}

// "Falsche wiederholen" starts at once a run of the same kind over the flowers answered wrongly,
// with the options of the run that ended, even after other options were chosen since.
void LearnTest::repeatAsksTheMissedFlowersWithTheRunsOptions() {
    TfPetalix& w = *w_;
    V(w).mQuiz3->trigger();
    V(w).mOptionsFlowers50->trigger();
    V(w).mOptionsGray->trigger();
    V(w).cbPicture->setChecked(false);
    EnterNumberOfQuestions(w, "4");
    std::multiset<int> missed;
    for (int q = 0; q < 4; ++q) {
        QTest::mouseClick(V(w).btQuestion, Qt::LeftButton);
        const bool right = q % 2 == 1;
        const std::array<bool, 6> ticks = RightTicksOf(w);
        for (size_t p = 0; p < 6; ++p)
            V(w).cbColors[p]->setChecked(right ? ticks[p] : !ticks[p]);
        if (!right)
            missed.insert(w.Run().State().iFlower);
        if (q == 3)
            WhenModalOpens([](QWidget* modal) { modal->close(); });
        QTest::mouseClick(V(w).btQuestion, Qt::LeftButton);
    }
    // Other options and another kind since the run ended.
    V(w).mQuiz5->trigger();
    V(w).mOptionsFlowers20->trigger();
    V(w).mOptionsGray->trigger();
    V(w).cbPicture->setChecked(true);

    w.findChild<QAction*>("mQuizReview")->trigger();
    QDialog* review = ReviewWindow();
    QVERIFY(review);
    auto* repeat = review->findChild<QPushButton*>("btRepeat");
    QVERIFY(repeat->isEnabled());
    QTest::mouseClick(repeat, Qt::LeftButton);
    QTRY_COMPARE(ReviewWindow(), nullptr);

    QCOMPARE(V(w).stTitle->text(), "Petalix: Blütenfarben (Farbe).");
    QCOMPARE(V(w).laQuestion->text(), "Frage 1/2.");
    QCOMPARE(V(w).btQuestion->text(), "Antwort");
    QVERIFY(V(w).mOptionsFlowers50->isChecked());
    QVERIFY(V(w).mOptionsGray->isChecked());
    QVERIFY(V(w).cbPicture->isHidden());
    // The run that ended had no pictures.
    QVERIFY(V(w).imFlower->isHidden());
    std::multiset<int> asked{w.Run().State().iFlower};
    for (size_t p = 0; p < 6; ++p)
        V(w).cbColors[p]->setChecked(RightTicksOf(w)[p]);
    QTest::mouseClick(V(w).btQuestion, Qt::LeftButton);
    QCOMPARE(V(w).sgEval->item(0, 1)->text(), "    1");
    QTest::mouseClick(V(w).btQuestion, Qt::LeftButton);
    QCOMPARE(V(w).laQuestion->text(), "Frage 2/2.");
    asked.insert(w.Run().State().iFlower);
    QCOMPARE(asked, missed);
    WhenModalOpens([](QWidget* modal) { modal->close(); });
    QTest::mouseClick(V(w).btQuestion, Qt::LeftButton);
    QCOMPARE(w.Run().Phase(), RunPhase::Over);
}

// A run without a wrong answer has nothing to repeat.
void LearnTest::repeatDisabledWhenNothingWasWrong() {
    TfPetalix& w = *w_;
    V(w).cbList->setChecked(false);
    EnterNumberOfQuestions(w, "2");
    for (int q = 0; q < 2; ++q) {
        QTest::mouseClick(V(w).btQuestion, Qt::LeftButton);
        V(w).edName->setText(Qt8(ExpectedName(w.Run().State())));
        if (q == 1)
            OpenReviewFromTheClosingMessage();
        QTest::mouseClick(V(w).btQuestion, Qt::LeftButton);
    }
    QTRY_VERIFY(ReviewWindow());
    QDialog* review = ReviewWindow();
    QCOMPARE(review->findChild<QLabel*>("laResult")->text(), "2 von 2 richtig (100 %)");
    QVERIFY(!review->findChild<QPushButton*>("btRepeat")->isEnabled());
    review->close();
    QTRY_COMPARE(ReviewWindow(), nullptr);
}

void LearnTest::reviewRowOpensTheBrowserAtItsFlower_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("oneFlower"); // each question is about one flower
    QTest::newRow("name of the picture") << 1 << true;
    // Among six flowers, none is the one the question is about.
    QTest::newRow("flowers of a colour") << 4 << false;
    QTest::newRow("flowers of a season") << 6 << false;
}

// Review rows name their flower; "Blume ansehen…" and Return on a row open the browser there.
// Rows of a question among six flowers name none and open nothing.
void LearnTest::reviewRowOpensTheBrowserAtItsFlower() {
    QFETCH(int, kind);
    QFETCH(bool, oneFlower);
    TfPetalix& w = *w_;
    if (kind != 1) {
        w.findChild<QAction*>(QStringLiteral("mQuiz%1").arg(kind))->trigger();
        V(w).cbPicture->setChecked(false); // answered by the main window's boxes
    }
    V(w).cbList->setChecked(false);
    EnterNumberOfQuestions(w, "3");
    std::vector<int> asked;
    for (int q = 0; q < 3; ++q) {
        QTest::mouseClick(V(w).btQuestion, Qt::LeftButton);
        asked.push_back(w.Run().State().iFlower);
        if (q == 2)
            OpenReviewFromTheClosingMessage();
        QTest::mouseClick(V(w).btQuestion, Qt::LeftButton);
    }
    QTRY_VERIFY(ReviewWindow());
    QDialog* review = ReviewWindow();
    auto* table = review->findChild<QTableWidget*>("tbReview");
    auto* showFlower = review->findChild<QPushButton*>("btShowFlower");
    auto browser = [] { return QApplication::activeWindow(); };

    table->selectRow(1);
    if (!oneFlower) {
        QVERIFY(!showFlower->isEnabled());
        QTest::mouseClick(showFlower, Qt::LeftButton);
        review->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(review));
        table->setFocus();
        table->setCurrentCell(2, 3);
        QVERIFY(!showFlower->isEnabled());
        QTest::keyClick(table, Qt::Key_Return);
        QVERIFY(!w.findChild<TfBrowser*>("fBrowser"));
        review->close();
        QTRY_COMPARE(ReviewWindow(), nullptr);
        return;
    }
    QTest::mouseClick(showFlower, Qt::LeftButton);
    auto* opened = w.findChild<TfBrowser*>("fBrowser");
    QVERIFY(opened && opened->isVisible());
    QCOMPARE(opened->CurrentFlower(), asked[1]);

    // Return on a row: the same browser, at that row's flower.
    review->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(review));
    table->setFocus();
    table->setCurrentCell(2, 3);
    QTest::keyClick(table, Qt::Key_Return);
    QCOMPARE(w.findChildren<TfBrowser*>().size(), 1);
    QCOMPARE(opened->CurrentFlower(), asked[2]);
    QTRY_COMPARE(browser(), opened);
    opened->close();
    review->close();
    QTRY_COMPARE(ReviewWindow(), nullptr);
}

// The review and the browser by keys alone: the menu opens the review, arrows move through its
// rows, Return opens the browser at the row's flower, Escape closes each window; after choosing a
// kind, Return starts the next run.
void LearnTest::reviewAndBrowserByKeysAlone() {
    TfPetalix& w = *w_;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    V(w).cbList->setChecked(false);
    EnterNumberOfQuestions(w, "2");
    std::vector<int> asked;
    for (int q = 0; q < 2; ++q) {
        QTest::mouseClick(V(w).btQuestion, Qt::LeftButton);
        asked.push_back(w.Run().State().iFlower);
        if (q == 1)
            WhenModalOpens([](QWidget* modal) { modal->close(); });
        QTest::mouseClick(V(w).btQuestion, Qt::LeftButton);
    }
    // The window manager gives the keys back to the main window once the message has closed.
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    Keyboard keys(&w);
    // "Quiz": the eight kinds and a separator, then the review of the last run.
    keys.Key(Qt::Key_Alt);
    keys.Key(Qt::Key_Down);
    for (int i = 1; i <= 8; ++i)
        keys.Key(Qt::Key_Down);
    keys.Key(Qt::Key_Return);
    keys.Then([&] {
        QDialog* review = ReviewWindow();
        QVERIFY(review);
        QCOMPARE(review->focusWidget(), review->findChild<QTableWidget*>("tbReview"));
    });
    keys.Key(Qt::Key_Down);
    keys.Key(Qt::Key_Return);
    keys.Then([&] {
        auto* browser = w.findChild<TfBrowser*>("fBrowser");
        QVERIFY(browser && browser->isVisible());
        QCOMPARE(browser->CurrentFlower(), asked[1]);
    });
    keys.Key(Qt::Key_Escape);
    keys.Then([&] {
        QTRY_VERIFY(!w.findChild<TfBrowser*>("fBrowser"));
        // The window manager gives the keys back to the review.
        ReviewWindow()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(ReviewWindow()));
    });
    keys.Key(Qt::Key_Escape);
    keys.Then([&] { QTRY_COMPARE(ReviewWindow(), nullptr); });
    // A kind chosen after the run ended: the button has the focus, Return starts the run.
    keys.Key(Qt::Key_Alt);
    keys.Key(Qt::Key_Down);
    keys.Key(Qt::Key_Down);
    keys.Key(Qt::Key_Down);
    keys.Key(Qt::Key_Return);
    keys.Then([&] {
        QCOMPARE(KindNumber(w.Run().State().iQuiz), 3);
        QCOMPARE(w.focusWidget(), V(w).btQuestion);
    });
    keys.Key(Qt::Key_Return);
    keys.Then([&] { QCOMPARE(w.Run().Phase(), RunPhase::Asking); });
    QVERIFY(keys.Run());
    w.hide();
}

void LearnTest::runEndedByAnotherKindShowsNoReview() {
    TfPetalix& w = *w_;
    V(w).cbList->setChecked(false);
    QTest::mouseClick(V(w).btQuestion, Qt::LeftButton);
    QTest::mouseClick(V(w).btQuestion, Qt::LeftButton);
    V(w).mQuiz3->trigger();
    QVERIFY(w.Run().Record().Entries().empty());
    QCOMPARE(OpenWindows(), QStringList());
}

// The closed list keeps its width; its popup is as wide as its longest entry.
void LearnTest::nameListPopupShowsLongEntriesWhole() {
    TfPetalix& w = *w_;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    V(w).mQuiz7->trigger(); // scientific names, two of them long
    QTest::mouseClick(V(w).btQuestion, Qt::LeftButton);
    QComboBox* list = V(w).cobNames;
    QCOMPARE(list->width(), 248);
    // Some styles widen a popup by themselves; the program must not rely on it.
    std::unique_ptr<QStyle> plain(QStyleFactory::create("Windows"));
    QVERIFY(plain);
    list->setStyle(plain.get());
    list->showPopup();
    QAbstractItemView* view = list->view();
    QTRY_VERIFY(view->isVisible());
    const QFontMetrics metrics(view->font());
    for (int i = 0; i < list->count(); ++i) {
        const QRect entry = view->visualRect(view->model()->index(i, 0));
        QVERIFY2(entry.width() >= metrics.horizontalAdvance(list->itemText(i)) + 8,
                 qPrintable(list->itemText(i)));
        QVERIFY(view->viewport()->rect().contains(entry));
    }
    QVERIFY(view->width() > 248);
    list->hidePopup();
    QCOMPARE(list->width(), 248);
    list->setStyle(nullptr);
    w.hide();
}

// After the layout's order, Tab reaches the name list and the two options of a run, and last the
// picture.
void LearnTest::tabReachesTheNameListAndTheOptions() {
    TfPetalix& w = *w_;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    V(w).btQuestion->setFocus();
    QStringList reached;
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(reached, (QStringList{"cobNames", "cbList", "imFlower", "btQuestion"}));
    V(w).mQuiz3->trigger();
    V(w).btQuestion->setFocus();
    reached.clear();
    for (int i = 0; i < 9; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(reached, (QStringList{"cbColor1", "cbColor2", "cbColor3", "cbColor4", "cbColor5",
                                   "cbColor6", "cbPicture", "imFlower", "btQuestion"}));
    w.hide();
}

void LearnTest::sixPictureWindowByKeysAndPictureClicks() {
    TfPetalix& w = *w_;
    std::array<bool, 6> ticks{};
    WhenModalOpens([&](QWidget* modal) {
        auto* six = qobject_cast<TfFlowers*>(modal);
        QVERIFY(six);
        // The digits are shortcuts, which only the active window takes.
        QVERIFY(six->isActiveWindow());
        QCOMPARE(six->focusWidget(), S(*six).btAnswer);
        QTest::keyClick(six->focusWidget(), Qt::Key_2);
        QTest::keyClick(six->focusWidget(), Qt::Key_5);
        QTest::keyClick(six->focusWidget(), Qt::Key_6);
        QTest::keyClick(six->focusWidget(), Qt::Key_6); // twice: unticked again
        QTest::mouseClick(S(*six).imFlower3, Qt::LeftButton);
        QTest::mouseClick(S(*six).imFlower5, Qt::LeftButton); // unticks 5
        for (size_t p = 0; p < 6; ++p)
            ticks[p] = S(*six).cbFlowers[p]->isChecked();
        QCOMPARE(six->focusWidget(), S(*six).btAnswer);
        QTest::keyClick(six->focusWidget(), Qt::Key_Return);
    });
    V(w).mQuiz2->trigger();
    QTest::mouseClick(V(w).btQuestion, Qt::LeftButton);
    QCOMPARE(ticks, (std::array<bool, 6>{false, true, true, false, false, false}));
    QCOMPARE(V(w).btQuestion->text(), "Frage");
}

void LearnTest::f10OpensTheFirstMenu() {
    TfPetalix& w = *w_;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(w.focusWidget(), Qt::Key_F10);
    QTRY_COMPARE(QApplication::activePopupWidget(), V(w).mQuiz);
    // Right moves on to the next menu, Escape twice leaves the menus.
    QTest::keyClick(V(w).mQuiz, Qt::Key_Right);
    QTRY_COMPARE(QApplication::activePopupWidget(), V(w).mOptions);
    QTest::keyClick(V(w).mOptions, Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QTest::keyClick(V(w).mMenu, Qt::Key_Escape);
    w.hide();
}

// Return in the typed-name field hands the answer in, and Return again puts the next question.
void LearnTest::returnInTheNameFieldGivesTheButtonsStep() {
    TfPetalix& w = *w_;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    V(w).cbList->setChecked(false);
    QTest::keyClick(V(w).btQuestion, Qt::Key_Return);
    QCOMPARE(V(w).btQuestion->text(), "Antwort");
    V(w).edName->setFocus();
    QTest::keyClicks(V(w).edName, "Unsinn");
    QTest::keyClick(V(w).edName, Qt::Key_Return);
    QCOMPARE(V(w).btQuestion->text(), "Frage");
    QCOMPARE(w.Run().Record().Entries().back().answer, "Unsinn");
    QTest::keyClick(V(w).edName, Qt::Key_Enter);
    QCOMPARE(V(w).btQuestion->text(), "Antwort");
    QCOMPARE(V(w).laQuestion->text(), QString("Frage 2/%1.").arg(w.Run().State().iQuestionsTotal));
    w.hide();
}

// A keyboard-only player: chooses the kind in the menu, sets the number of questions, plays a
// whole run of kinds 1 (list), 2 and 3, closes the end message and starts the next run.
void LearnTest::wholeRunsByKeyboard() {
    TfPetalix& w = *w_;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    Keyboard keys(&w);
    const auto chooseKind = [&](int kind) {
        keys.Key(Qt::Key_Alt);  // the menu bar takes the keys, "Quiz" highlighted
        keys.Key(Qt::Key_Down); // opens "Quiz"
        for (int i = 1; i < kind; ++i)
            keys.Key(Qt::Key_Down);
        keys.Key(Qt::Key_Return);
    };
    // Three questions a run: Alt, over to "Einstellungen", "Quizfragen ...".
    keys.Key(Qt::Key_Alt);
    keys.Key(Qt::Key_Right);
    keys.Key(Qt::Key_Down);
    keys.Key(Qt::Key_Return);
    keys.Key(Qt::Key_A, Qt::ControlModifier);
    keys.Type("3");
    keys.Key(Qt::Key_Return);

    // The focus stands where the last run left it; Tab moves on to the button.
    const auto tabToButton = [&] {
        keys.Then([&] {
            for (int i = 0; i < 30 && w.focusWidget() != V(w).btQuestion; ++i)
                Keyboard::Press(Qt::Key_Tab);
            QVERIFY(w.focusWidget() == V(w).btQuestion);
        });
    };
    int endMessages = 0;
    const auto closeEndMessage = [&] {
        keys.Then([&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            QCOMPARE(box->text(), "Alle Fragen gestellt. Ende des Quizes.");
            QVERIFY(box->informativeText().endsWith(
                " von 3 richtig (" + QString::number(SuccessRate(w.Run().State().iCorrect, 3)) +
                " %)"));
            ++endMessages;
        });
        keys.Key(Qt::Key_Return);
        keys.Then([&] { QVERIFY(!V(w).btQuestion->isEnabled()); });
    };

    // Kind 1 with the list: Return starts, Tab goes to the list, Down chooses, Return hands in.
    chooseKind(1);
    keys.Then([&] { QCOMPARE(KindNumber(w.Run().State().iQuiz), 1); });
    keys.Then([&] { QVERIFY(w.focusWidget() == V(w).btQuestion); });
    keys.Key(Qt::Key_Return);
    keys.Key(Qt::Key_Tab);
    for (int q = 1; q <= 3; ++q) {
        keys.Then([&, q] {
            QCOMPARE(w.focusWidget(), V(w).cobNames);
            QCOMPARE(V(w).laQuestion->text(), QString("Frage %1/3.").arg(q));
        });
        keys.Key(Qt::Key_Down);
        keys.Then([&] { QVERIFY(!V(w).cobNames->currentText().isEmpty()); });
        keys.Key(Qt::Key_Return); // hands in
        keys.Then([&] { QCOMPARE(V(w).btQuestion->text(), "Frage"); });
        if (q < 3)
            keys.Key(Qt::Key_Return); // next question
    }
    closeEndMessage();

    // Kind 2: each Return on the button opens the six pictures; a digit ticks, Return hands in.
    chooseKind(2);
    tabToButton();
    keys.Then([&] { QCOMPARE(KindNumber(w.Run().State().iQuiz), 2); });
    for (int q = 1; q <= 3; ++q) {
        keys.Then([&] { QVERIFY(w.focusWidget() == V(w).btQuestion); });
        keys.Key(Qt::Key_Return); // opens the six-picture window
        keys.Then([&] { QVERIFY(qobject_cast<TfFlowers*>(QApplication::activeModalWidget())); });
        keys.Key(Qt::Key_1 + q);
        keys.Key(Qt::Key_Return); // "Antwort"
        if (q == 3)
            closeEndMessage();
        keys.Then([&, q] {
            QCOMPARE(w.Run().Record().Entries().size(), size_t(q));
            QCOMPARE(w.Run().Record().Entries().back().answer.substr(0, 7),
                     QString("Bild %1:").arg(q + 1).toStdString());
        });
    }

    // Kind 3: Tab to the colour boxes, Space ticks, Return hands in, Return asks the next.
    chooseKind(3);
    keys.Then([&] { QCOMPARE(KindNumber(w.Run().State().iQuiz), 3); });
    tabToButton();
    keys.Key(Qt::Key_Return); // start
    keys.Key(Qt::Key_Tab);
    for (int q = 1; q <= 3; ++q) {
        keys.Then([&] { QCOMPARE(w.focusWidget(), V(w).cbColor1); });
        keys.Key(Qt::Key_Space);
        keys.Key(Qt::Key_Return);
        keys.Then([&, q] {
            QCOMPARE(w.Run().Record().Entries().size(), size_t(q));
            QCOMPARE(w.Run().Record().Entries().back().answer, "Weiß");
        });
        if (q < 3)
            keys.Key(Qt::Key_Return);
        else
            closeEndMessage();
    }
    // The next run: kind 1 again, started by Return.
    chooseKind(1);
    tabToButton();
    keys.Key(Qt::Key_Return);
    QVERIFY(keys.Run());
    QCOMPARE(endMessages, 3);
    QCOMPARE(V(w).laQuestion->text(), "Frage 1/3.");
    QCOMPARE(V(w).btQuestion->text(), "Antwort");
    w.hide();
}

QTEST_MAIN(LearnTest)
#include "tst_learn.moc"
