// Playing the quiz: the start of a run, every kind's question, the answer step with its mark and
// grid, the end of a run, and what happens with a catalogue or data that cannot carry a run.

#include "support.h"
#include "support/expected_answers.h"
#include "support/scripted_random.h"
#include "ui/common/text.h"

#include "catalogue/names.h"
#include "catalogue/reader.h"
#include "quiz/kinds.h"
#include "quiz/scoring.h"
#include "ui/six_pictures/flowers.h"
#include "ui/main_window/petalix.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QtTest>

#include <set>

namespace {

constexpr int kFlowerCount = 24;

QColor FlowerColor(int i) {
    return QColor::fromHsv((i * 37) % 360, 200, 230);
}

// 24 flowers: 0 to 21 in every list, 22 and 23 only in the larger lists. Flower 5 states no
// colours, 6 no blooming time, 7 is a hybrid and 8 has no alternative name.
QStringList PlayCatalogue() {
    return CatalogueLines({.count = kFlowerCount,
                           .firstTag = "A",
                           .name = "Gemeine Blume #",
                           .sci = "Flora #",
                           .alt = "Anderer Name #, Zweitname #",
                           .colors = {"W", "G", "B", "V", "R", "O", "WG", "b"},
                           .periods = {"0305", "0609", "0911", "1202", "0410", "0112"},
                           .vary = [](int i, Record& f) {
                               if (i == 0) {
                                   f.name = "Echte Kamille";
                                   f.simple = "Kamille";
                               }
                               f.lists = i < 22 ? "123" : " 23";
                               if (i == 5)
                                   f.colors = "-";
                               if (i == 6)
                                   f.period1 = "";
                               if (i == 7)
                                   f.sci = "Rosa × testii";
                               if (i == 8)
                                   f.alt = "";
                           }});
}

// Pictures of every flower (a colour of its own; gray ones in gray), the title pictures and icons.
void WritePlayData(const WorkDir& dir, const QStringList& catalogue = PlayCatalogue()) {
    dir.WriteCatalogue(catalogue);
    dir.WriteCataloguePictures(FlowerColor);
}

QColor Centre(const QLabel* label) {
    const QImage image = label->pixmap().toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

// The colour a picture was written with, within what JPEG compression changes.
bool Shows(const QLabel* label, const QColor& color) {
    const QColor centre = Centre(label);
    return std::abs(centre.red() - color.red()) < 8 &&
           std::abs(centre.green() - color.green()) < 8 &&
           std::abs(centre.blue() - color.blue()) < 8;
}

QStringList GridColumn(TfPetalix& w) {
    QStringList texts;
    for (int row = 0; row < 4; ++row)
        texts << V(w).sgEval->item(row, 1)->text();
    return texts;
}

QStringList Entries(const QComboBox* list) {
    QStringList entries;
    for (int i = 0; i < list->count(); ++i)
        entries << list->itemText(i);
    return entries;
}

// The ticks that answer the open question rightly, in place order.
std::array<bool, 6> RightTicks(const TfPetalix& w) {
    return ExpectedTicks(w.Run().State());
}

// The text that answers the open question of kinds 1, 7 and 8 rightly.
QString RightName(const TfPetalix& w) {
    return Qt8(ExpectedName(w.Run().State()));
}

void Tick(const std::array<QCheckBox*, 6>& boxes, const std::array<bool, 6>& ticks) {
    for (size_t p = 0; p < 6; ++p)
        boxes[p]->setChecked(ticks[p]);
}

// Captures the text of the next message box and closes it.
void WhenMessageOpens(QString* text) {
    WhenModalOpens([text](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box) {
            *text = "not a message box: " + modal->objectName();
            return;
        }
        *text = box->windowTitle() + "|" + box->text();
        box->accept();
    });
}

} // namespace

class PlayTest : public UiFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startShowsTheFirstQuestion();
    void nameFormOfTheRun_data();
    void nameFormOfTheRun();
    void wholeRun_data();
    void wholeRun();
    void gridAfterRightThenWrongAnswers();
    void typedNamesJudgedExactly_data();
    void typedNamesJudgedExactly();
    void kindFourAndSixQuestions_data();
    void kindFourAndSixQuestions();
    void picturesPerKind();
    void totalLoweredForFlowersWithoutTheAttribute();
    void choosingAKindMidRunStartsAfresh();
    void tooSmallCatalogueRefusesTheStart();
    void smallListGivesShortRunAndShortNameList();
    void missingPictureSkipsTheQuestion();
    void missingIconStillCountsOnce();
    void markHiddenWhenTheNextQuestionIsPut();
    void onlyAntwortClosesTheWindow_data();
    void onlyAntwortClosesTheWindow();
    void failedFirstQuestionLeavesAStartedRun();
    void missingChoicePictureCostsOneFlower_data();
    void missingChoicePictureCostsOneFlower();
    void missingPictureOfTheAskedFlowerDropsOneQuestion();
    void runEndsWhenThePicturesOfItsLastQuestionsFail();
    void flowerBoxesUntickedAtEachNewQuestion();
    void playedByAccessibleNames();
    void mainWindowWaitsWhileTheSixPicturesAreOpen_data();
    void mainWindowWaitsWhileTheSixPicturesAreOpen();
    void sixPictureWindowKeptFromQuestionToQuestion();
    void noQuestionAskedSaysWhy();

private:
    void Answer(bool right, bool last);

    TfPetalix* w_ = nullptr;
    ScriptedRandom scripted_;
};

void PlayTest::init() {
    StartProgram([](const WorkDir& dir) { WritePlayData(dir); });
    w_ = program_.main.get();
    scripted_ = ScriptedRandom();
}

void PlayTest::cleanup() {
    FinishProgram();
}

// Answers the open question (kinds answered in the main window) and clicks "Antwort".
void PlayTest::Answer(bool right, bool last) {
    TfPetalix& w = *w_;
    switch (KindNumber(w.Run().State().iQuiz)) {
    case 1:
    case 7:
    case 8: {
        const QString name = right ? RightName(w) : QStringLiteral("Unsinn");
        if (V(w).edName->isHidden()) {
            V(w).cobNames->setCurrentIndex(V(w).cobNames->findText(name));
            QCOMPARE(V(w).cobNames->currentText(), right ? name : QString());
        } else {
            V(w).edName->setText(name);
        }
        break;
    }
    default: {
        std::array<bool, 6> ticks = RightTicks(w);
        if (!right)
            ticks[0] = !ticks[0];
        Tick(KindNumber(w.Run().State().iQuiz) == 3 ? V(w).cbColors : V(w).cbFlowers, ticks);
        if (KindNumber(w.Run().State().iQuiz) == 5)
            for (size_t i = 0; i < 4; ++i)
                V(w).cbSeasons[i]->setChecked(ticks[i]);
    }
    }
    QString message;
    if (last)
        WhenMessageOpens(&message);
    QTest::mouseClick(V(w).btQuestion, Qt::LeftButton);
    if (last)
        QCOMPARE(message, "Petalix|Alle Fragen gestellt. Ende des Quizes.");
}

void PlayTest::startShowsTheFirstQuestion() {
    TfPetalix& w = *w_;
    w.SetRandom(&scripted_);
    // The question's flower is 3. The name list rejects 22 (outside the 20-list) and 3 (placed
    // already) and takes nine more.
    scripted_.Add({3, 22, 1, 3, 2, 4, 0, 9, 10, 11, 12, 13});
    QTest::mouseClick(V(w).btQuestion, Qt::LeftButton);

    QCOMPARE(V(w).laQuestion->text(), "Frage 1/20.");
    QCOMPARE(V(w).edQuestion->text(), "Wie heißt die Blume auf dem Bild?");
    QCOMPARE(w.Run().State().iFlower, 3);
    QVERIFY(w.Run().State().aAsked[3]);
    QCOMPARE(Qt8(NameFormText(w.Run().State().sNameForm)), "simple");
    QCOMPARE(Entries(V(w).cobNames),
             (QStringList{"Blume B", "Blume C", "Blume D", "Blume E", "Blume J", "Blume K",
                          "Blume L", "Blume M", "Blume N", "Kamille"}));
    QCOMPARE(V(w).cobNames->currentIndex(), -1);
    QCOMPARE(V(w).cobNames->currentText(), "");
    QCOMPARE(V(w).cobNames->view()->sizeHintForRow(0), 23);
    QVERIFY(!V(w).imFlower->isHidden());
    QVERIFY(Shows(V(w).imFlower, FlowerColor(3)));
    QVERIFY(V(w).imEval->isHidden());
    QCOMPARE(V(w).btQuestion->text(), "Antwort");
    QVERIFY(!V(w).mOptions->menuAction()->isEnabled());
    QVERIFY(V(w).cbList->isHidden());
    QVERIFY(V(w).cbPicture->isHidden());
    QVERIFY(V(w).cbList->isChecked());
    QCOMPARE(scripted_.Remaining(), 0u);

    // The right entry chosen: counted, marked and written into the grid.
    V(w).cobNames->setCurrentIndex(V(w).cobNames->findText("Blume D"));
    QTest::mouseClick(V(w).btQuestion, Qt::LeftButton);
    QCOMPARE(w.Run().State().iCorrect, 1);
    QVERIFY(!V(w).imEval->isHidden());
    QVERIFY(Shows(V(w).imEval, QColor(0, 160, 0)));
    QCOMPARE(V(w).imEval->accessibleName(), "Richtig");
    QCOMPARE(GridColumn(w), (QStringList{"    1", "    1", "    0", " 100%"}));
    QCOMPARE(V(w).btQuestion->text(), "Frage");
    QVERIFY(V(w).btQuestion->isEnabled());
    w.SetRandom(nullptr);
}

void PlayTest::nameFormOfTheRun_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("simple");
    QTest::addColumn<bool>("shortNames");
    QTest::addColumn<QString>("form");
    QTest::newRow("start-up marks") << 1 << true << true << "simple";
    QTest::newRow("only short") << 1 << false << true << "short";
    QTest::newRow("neither") << 2 << false << false << "long";
    QTest::newRow("kind 3 clears simple") << 3 << true << true << "short";
    QTest::newRow("kind 8 long") << 8 << true << false << "long";
}

void PlayTest::nameFormOfTheRun() {
    QFETCH(int, kind);
    QFETCH(bool, simple);
    QFETCH(bool, shortNames);
    QFETCH(QString, form);
    TfPetalix& w = *w_;
    if (V(w).mOptionsNamesSimple->isChecked() != simple)
        V(w).mOptionsNamesSimple->trigger();
    if (V(w).mOptionsNamesShort->isChecked() != shortNames)
        V(w).mOptionsNamesShort->trigger();
    w.findChild<QAction*>(QStringLiteral("mQuiz%1").arg(kind))->trigger();
    if (kind == 2)
        WhenModalOpens([](QWidget* modal) {
            auto* six = qobject_cast<TfFlowers*>(modal);
            QVERIFY(six);
            QTest::mouseClick(S(*six).btAnswer, Qt::LeftButton);
        });
    QTest::mouseClick(V(w).btQuestion, Qt::LeftButton);
    QCOMPARE(Qt8(NameFormText(w.Run().State().sNameForm)), form);
}

void PlayTest::wholeRun_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("pictures");
    QTest::addColumn<bool>("list");
    for (int kind = 1; kind <= 8; ++kind)
        QTest::addRow("kind %d", kind) << kind << true << true;
    QTest::newRow("kind 1 typed") << 1 << true << false;
    QTest::newRow("kind 4 without pictures") << 4 << false << true;
    QTest::newRow("kind 6 without pictures") << 6 << false << true;
    QTest::newRow("kind 7 typed, no pictures") << 7 << false << false;
}

// A whole run, every second answer right: the grid after each answer, no flower twice, and the
// closing message with the button disabled at the end.
void PlayTest::wholeRun() {
    QFETCH(int, kind);
    QFETCH(bool, pictures);
    QFETCH(bool, list);
    TfPetalix& w = *w_;
    TwisterRandom random(1000u + unsigned(kind));
    w.SetRandom(&random);
    V(w).cbList->setChecked(list);
    w.findChild<QAction*>(QStringLiteral("mQuiz%1").arg(kind))->trigger();
    V(w).cbPicture->setChecked(pictures);

    const bool sixWindow = kind == 2 || ((kind == 4 || kind == 6) && pictures);
    std::set<int> asked;
    int question = 0;
    int right = 0;
    int total = 20;
    do {
        ++question;
        const bool answerRight = question % 2 == 1;
        const bool last = question == total;
        QString message;
        bool windowShown = false;
        if (sixWindow) {
            WhenModalOpens([&](QWidget* modal) {
                auto* six = qobject_cast<TfFlowers*>(modal);
                QVERIFY(six);
                windowShown = true;
                for (QCheckBox* box : S(*six).cbFlowers)
                    QVERIFY(!box->isChecked());
                std::array<bool, 6> ticks = RightTicks(w);
                if (!answerRight)
                    ticks[5] = !ticks[5];
                Tick(S(*six).cbFlowers, ticks);
                if (last)
                    WhenMessageOpens(&message);
                QTest::mouseClick(S(*six).btAnswer, Qt::LeftButton);
            });
        }
        QTest::mouseClick(V(w).btQuestion, Qt::LeftButton);
        QCOMPARE(windowShown, sixWindow);
        if (question == 1)
            total = w.Run().State().iQuestionsTotal;
        QCOMPARE(V(w).laQuestion->text(), QStringLiteral("Frage %1/%2.").arg(question).arg(total));
        QVERIFY2(asked.insert(w.Run().State().iFlower).second, "a flower asked twice");
        QVERIFY(w.Run().State().aFlowers[size_t(w.Run().State().iFlower)].InList[0]);
        if (sixWindow) {
            if (last)
                QCOMPARE(message, "Petalix|Alle Fragen gestellt. Ende des Quizes.");
        } else {
            QCOMPARE(V(w).btQuestion->text(), "Antwort");
            Answer(answerRight, last);
        }
        if (QTest::currentTestFailed())
            return;
        right += answerRight ? 1 : 0;
        QCOMPARE(w.Run().State().iCorrect, right);
        QCOMPARE(V(w).imEval->accessibleName(), answerRight ? "Richtig" : "Falsch");
        QCOMPARE(
            GridColumn(w),
            (QStringList{QString::number(question).rightJustified(5),
                         QString::number(right).rightJustified(5),
                         QString::number(question - right).rightJustified(5),
                         (QString::number(SuccessRate(right, question)) + "%").rightJustified(5)}));
        QCOMPARE(V(w).btQuestion->text(), "Frage");
    } while (question < total);

    // The 20-list holds 22 flowers; one of them lacks what kinds 3 to 8 ask about.
    QCOMPARE(total, kind <= 2 ? 20 : 19);
    QVERIFY(!V(w).btQuestion->isEnabled());
    QVERIFY(!V(w).mOptions->menuAction()->isEnabled());
    // Only choosing a kind makes the button usable again.
    V(w).mQuiz1->trigger();
    QCOMPARE(V(w).btQuestion->text(), "Start");
    QVERIFY(V(w).btQuestion->isEnabled());
    w.SetRandom(nullptr);
}

void PlayTest::gridAfterRightThenWrongAnswers() {
    TfPetalix& w = *w_;
    V(w).cbList->setChecked(false);
    QTest::mouseClick(V(w).btQuestion, Qt::LeftButton);
    const QStringList expected[] = {
        {"    1", "    1", "    0", " 100%"}, {"    2", "    1", "    1", "  50%"},
        {"    3", "    1", "    2", "  33%"}, {"    4", "    1", "    3", "  25%"},
        {"    5", "    1", "    4", "  20%"}, {"    6", "    1", "    5", "  17%"},
        {"    7", "    1", "    6", "  14%"}, {"    8", "    1", "    7", "  12%"},
    };
    for (int i = 0; i < 8; ++i) {
        if (i > 0)
            QTest::mouseClick(V(w).btQuestion, Qt::LeftButton);
        Answer(i == 0, false);
        QCOMPARE(GridColumn(w), expected[i]);
        QVERIFY(Shows(V(w).imEval, i == 0 ? QColor(0, 160, 0) : QColor(200, 0, 0)));
    }
}

void PlayTest::typedNamesJudgedExactly_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("simple");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");
    QTest::newRow("1 simple") << 1 << true << "Kamille" << true;
    QTest::newRow("1 long accepted") << 1 << true << "Echte Kamille" << true;
    QTest::newRow("1 trailing blank") << 1 << true << "Kamille " << true;
    QTest::newRow("1 short without its blank") << 1 << false << "Kamille" << true;
    QTest::newRow("8 short without its blank") << 8 << false << "Kamille" << true;
    QTest::newRow("1 inner blanks count") << 1 << true << "Echte  Kamille" << false;
    QTest::newRow("1 letter case") << 1 << true << "kamille" << false;
    QTest::newRow("1 short with blank") << 1 << false << " Kamille" << true;
    QTest::newRow("8 short") << 8 << false << " Kamille" << true;
    QTest::newRow("8 long refused") << 8 << false << "Echte Kamille" << false;
    QTest::newRow("7 sci") << 7 << false << "Flora A" << true;
    QTest::newRow("7 sci letter case") << 7 << false << "Flora a" << false;
}

void PlayTest::typedNamesJudgedExactly() {
    QFETCH(int, kind);
    QFETCH(bool, simple);
    QFETCH(QString, typed);
    QFETCH(bool, right);
    TfPetalix& w = *w_;
    V(w).cbList->setChecked(false);
    if (!simple)
        V(w).mOptionsNamesSimple->trigger();
    w.findChild<QAction*>(QStringLiteral("mQuiz%1").arg(kind))->trigger();
    w.SetRandom(&scripted_);
    scripted_.Add({0}); // Echte Kamille
    if (kind == 8)
        scripted_.Add({1}); // "Zweitname A"
    QTest::mouseClick(V(w).btQuestion, Qt::LeftButton);
    if (kind == 8)
        QCOMPARE(V(w).edQuestion->text(), "Welche Blume bezeichnet man auch als \"Zweitname A\"?");
    if (kind == 7)
        QCOMPARE(V(w).edQuestion->text(),
                 "Wie lautet der wissenschaftliche Name der Blume \"Echte Kamille\"?");
    QVERIFY(!V(w).edName->isHidden());
    QCOMPARE(V(w).edName->text(), "");
    V(w).edName->setText(typed);
    QTest::mouseClick(V(w).btQuestion, Qt::LeftButton);
    QCOMPARE(w.Run().State().iCorrect, right ? 1 : 0);
    QCOMPARE(V(w).imEval->accessibleName(), right ? "Richtig" : "Falsch");
    w.SetRandom(nullptr);
}

void PlayTest::kindFourAndSixQuestions_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("draw");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("label");
    QTest::newRow("violet") << 4 << 3 << "Welche der 6 angegebenen Blumen hat  violette Blüten?"
                            << "Welche dieser Blumen hat  violette Blüten?";
    QTest::newRow("orange") << 4 << 5 << "Welche der 6 angegebenen Blumen hat  orange Blüten?"
                            << "Welche dieser Blumen hat  orange Blüten?";
    QTest::newRow("winter") << 6 << 9 << "Welche der 6 angegebenen Blumen blühen im Winter?"
                            << "Welche dieser Blumen blühen im Winter?";
    QTest::newRow("autumn") << 6 << 8 << "Welche der 6 angegebenen Blumen blühen im Herbst?"
                            << "Welche dieser Blumen blühen im Herbst?";
}

// Without pictures no window opens: the main window's boxes carry the six names. With pictures
// the six-picture window asks, and its captions and ticks come over afterwards.
void PlayTest::kindFourAndSixQuestions() {
    QFETCH(int, kind);
    QFETCH(int, draw);
    QFETCH(QString, question);
    QFETCH(QString, label);
    TfPetalix& w = *w_;
    w.findChild<QAction*>(QStringLiteral("mQuiz%1").arg(kind))->trigger();
    V(w).cbPicture->setChecked(false);
    w.SetRandom(&scripted_);
    // The question's flower, the colour or season, then six choices in order of drawing.
    scripted_.Add({10, draw, 4, 2, 11, 0, 9, 1});
    QTest::mouseClick(V(w).btQuestion, Qt::LeftButton);
    QCOMPARE(V(w).edQuestion->text(), question);
    QCOMPARE(S(*program_.flowers).laQuestion->text(), label);
    QCOMPARE(w.Run().State().aChoices, (std::array<int, 6>{4, 2, 11, 0, 9, 1}));
    QCOMPARE(V(w).btQuestion->text(), "Antwort");
    // The short form of "Gemeine Blume E" keeps its blank, after the caption's own.
    QCOMPARE(V(w).cbFlower1->text(), "  Blume E");
    QCOMPARE(V(w).cbFlower4->text(), "  Kamille");
    QVERIFY(!program_.flowers->isVisible());
    for (QCheckBox* box : V(w).cbFlowers)
        QVERIFY(!box->isHidden() && !box->isChecked());
    Answer(true, false);
    QCOMPARE(w.Run().State().iCorrect, 1);

    // The next question with pictures: the window opens, and its ticks count.
    V(w).mQuiz1->trigger();
    w.findChild<QAction*>(QStringLiteral("mQuiz%1").arg(kind))->trigger();
    V(w).cbPicture->setChecked(true);
    scripted_.Add({12, draw, 13, 14, 15, 16, 17, 18});
    QStringList captions;
    WhenModalOpens([&](QWidget* modal) {
        auto* six = qobject_cast<TfFlowers*>(modal);
        QVERIFY(six);
        for (QCheckBox* box : S(*six).cbFlowers)
            captions << box->text();
        QVERIFY(Shows(S(*six).imFlower1, kind == 4 ? QColor(90, 90, 90) : FlowerColor(13)));
        S(*six).cbFlower2->setChecked(true);
        QTest::mouseClick(S(*six).btAnswer, Qt::LeftButton);
    });
    QTest::mouseClick(V(w).btQuestion, Qt::LeftButton);
    QCOMPARE(captions, (QStringList{"  Blume N", "  Blume O", "  Blume P", "  Blume Q", "  Blume R",
                                    "  Blume S"}));
    QCOMPARE(V(w).cbFlower2->text(), "  Blume O");
    QVERIFY(V(w).cbFlower2->isChecked());
    QVERIFY(!V(w).cbFlower1->isChecked());
    QCOMPARE(V(w).btQuestion->text(), "Frage");
    QCOMPARE(w.Run().State().iQuestion, 1);
    w.SetRandom(nullptr);
}

void PlayTest::picturesPerKind() {
    TfPetalix& w = *w_;
    w.SetRandom(&scripted_);
    // Kind 1 shows the picture even with " Bilder anzeigen" unticked.
    V(w).cbPicture->setChecked(false);
    V(w).cbList->setChecked(false);
    scripted_.Add({2});
    QTest::mouseClick(V(w).btQuestion, Qt::LeftButton);
    QVERIFY(!V(w).imFlower->isHidden());
    QVERIFY(Shows(V(w).imFlower, FlowerColor(2)));

    // Kind 3 shows the gray picture although colour pictures are set.
    V(w).mQuiz3->trigger();
    V(w).cbPicture->setChecked(true);
    scripted_.Add({4});
    QTest::mouseClick(V(w).btQuestion, Qt::LeftButton);
    QCOMPARE(Qt8(PicTypeText(w.Run().Settings().picType)), "color");
    QVERIFY(Shows(V(w).imFlower, QColor(90, 90, 90)));
    QCOMPARE(V(w).edQuestion->text(),
             "Welche Farbe haben die Blüten der Blume \"Gemeine Blume E\"?");

    // Kind 5 with " Bilder anzeigen" unticked hides the picture.
    V(w).mQuiz5->trigger();
    V(w).cbPicture->setChecked(false);
    scripted_.Add({1});
    QTest::mouseClick(V(w).btQuestion, Qt::LeftButton);
    QVERIFY(V(w).imFlower->isHidden());
    QCOMPARE(V(w).edQuestion->text(), "In welcher Jahreszeit blüht die Blume \"Gemeine Blume B\"?");

    // Kind 2 (in the short form, since kind 3 unticked the simple names) leaves the title picture
    // in the main window; the window shows six pictures captioned " Blume n".
    V(w).mQuiz2->trigger();
    scripted_.Add({3, 10, 11, 12, 13, 14});
    for (int i = 0; i < 50; ++i)
        scripted_.Add({0, 1});
    QStringList captions;
    WhenModalOpens([&](QWidget* modal) {
        auto* six = qobject_cast<TfFlowers*>(modal);
        QVERIFY(six);
        QCOMPARE(S(*six).laQuestion->text(), "Welche dieser Blumen heißt \" Blume D\"?");
        for (QCheckBox* box : S(*six).cbFlowers)
            captions << box->text();
        // 50 exchanges of places 0 and 1: the flower of the question stays in place 0.
        QVERIFY(Shows(S(*six).imFlower1, FlowerColor(3)));
        QVERIFY(Shows(S(*six).imFlower6, FlowerColor(14)));
        S(*six).cbFlower1->setChecked(true);
        QTest::mouseClick(S(*six).btAnswer, Qt::LeftButton);
    });
    QTest::mouseClick(V(w).btQuestion, Qt::LeftButton);
    QCOMPARE(V(w).edQuestion->text(), "Welche der Blumen auf den 6 Bildern heißt \" Blume D\"?");
    QCOMPARE(captions,
             (QStringList{" Blume 1", " Blume 2", " Blume 3", " Blume 4", " Blume 5", " Blume 6"}));
    QCOMPARE(V(w).cbFlower1->text(), " Blume 1");
    QCOMPARE(WhatIsShown(V(w).imFlower->pixmap()), Shown::ColorTitle);
    QCOMPARE(w.Run().State().iCorrect, 1);
    QCOMPARE(V(w).btQuestion->text(), "Frage");
    QCOMPARE(scripted_.Remaining(), 0u);
    w.SetRandom(nullptr);
}

void PlayTest::totalLoweredForFlowersWithoutTheAttribute() {
    TfPetalix& w = *w_;
    // 30 wanted: the 20-list gives 20, less one flower without colours for kind 3.
    WhenModalOpens([](QWidget* modal) {
        auto* input = qobject_cast<QInputDialog*>(modal);
        QVERIFY(input);
        input->setTextValue("30");
        input->accept();
    });
    V(w).mOptionsQuestions->trigger();
    QCOMPARE(w.Run().Settings().questionsWanted, 30);
    V(w).mQuiz3->trigger();
    QTest::mouseClick(V(w).btQuestion, Qt::LeftButton);
    QCOMPARE(V(w).laQuestion->text(), "Frage 1/19.");
    V(w).mQuiz1->trigger();
    V(w).cbList->setChecked(false);
    QTest::mouseClick(V(w).btQuestion, Qt::LeftButton);
    QCOMPARE(V(w).laQuestion->text(), "Frage 1/20.");
}

void PlayTest::choosingAKindMidRunStartsAfresh() {
    TfPetalix& w = *w_;
    V(w).cbList->setChecked(false);
    for (int q = 0; q < 3; ++q) {
        QTest::mouseClick(V(w).btQuestion, Qt::LeftButton);
        Answer(true, false);
    }
    QTest::mouseClick(V(w).btQuestion, Qt::LeftButton);
    QCOMPARE(V(w).laQuestion->text(), "Frage 4/20.");
    V(w).mQuiz5->trigger();
    QCOMPARE(V(w).btQuestion->text(), "Start");
    QCOMPARE(GridColumn(w), (QStringList{"", "", "", ""}));
    QVERIFY(V(w).imEval->isHidden());
    QVERIFY(V(w).mOptions->menuAction()->isEnabled());
    QVERIFY(!V(w).cbPicture->isHidden());
    QTest::mouseClick(V(w).btQuestion, Qt::LeftButton);
    QCOMPARE(V(w).laQuestion->text(), "Frage 1/19.");
    QCOMPARE(w.Run().State().iCorrect, 0);
    QCOMPARE(std::count(w.Run().State().aAsked.begin(), w.Run().State().aAsked.end(), true), 1);
}

void PlayTest::tooSmallCatalogueRefusesTheStart() {
    program_ = {};
    WritePlayData(*dir_, PlayCatalogue().mid(0, 5));
    RestartProgram();
    TfPetalix& w = *program_.main;
    for (QAction* kind : {V(w).mQuiz2, V(w).mQuiz4, V(w).mQuiz6}) {
        kind->trigger();
        QString message;
        WhenMessageOpens(&message);
        QTest::mouseClick(V(w).btQuestion, Qt::LeftButton);
        QVERIFY2(message.startsWith("Petalix|Für das Quiz „"), qPrintable(message));
        QVERIFY2(message.contains("bietet nur 5."), qPrintable(message));
        QCOMPARE(V(w).btQuestion->text(), "Start");
        QVERIFY(V(w).btQuestion->isEnabled());
        QVERIFY(V(w).mOptions->menuAction()->isEnabled());
        QCOMPARE(V(w).cbPicture->isHidden(), kind == V(w).mQuiz2);
        QVERIFY(!program_.flowers->isVisible());
    }
    // An empty catalogue: the message says so and names the file where it was looked for.
    program_ = {};
    dir_->WriteCatalogue({});
    RestartProgram();
    QString message;
    WhenMessageOpens(&message);
    QTest::mouseClick(V(*program_.main).btQuestion, Qt::LeftButton);
    QCOMPARE(message, "Petalix|Der Blumenkatalog „" +
                          QDir::toNativeSeparators(dir_->Path() + "/Blumen.txt") +
                          "“ enthält keine Blume.\nOhne Blumen kann kein Quiz gestartet werden; "
                          "bitte den Katalog prüfen.");
    QCOMPARE(V(*program_.main).btQuestion->text(), "Start");
}

void PlayTest::smallListGivesShortRunAndShortNameList() {
    program_ = {};
    WritePlayData(*dir_, PlayCatalogue().mid(0, 4));
    RestartProgram();
    w_ = program_.main.get();
    TfPetalix& w = *w_;
    for (int q = 1; q <= 4; ++q) {
        QTest::mouseClick(V(w).btQuestion, Qt::LeftButton);
        QCOMPARE(V(w).laQuestion->text(), QStringLiteral("Frage %1/4.").arg(q));
        QCOMPARE(V(w).cobNames->count(), 4);
        Answer(true, q == 4);
    }
    QVERIFY(!V(w).btQuestion->isEnabled());
    QCOMPARE(GridColumn(w), (QStringList{"    4", "    4", "    0", " 100%"}));
}

void PlayTest::missingPictureSkipsTheQuestion() {
    TfPetalix& w = *w_;
    QFile::remove(dir_->Path() + "/pics/Gemeine_Blume_C.jpg");
    V(w).cbList->setChecked(false);
    w.SetRandom(&scripted_);
    scripted_.Add({1});
    QTest::mouseClick(V(w).btQuestion, Qt::LeftButton);
    Answer(true, false);
    scripted_.Add({2});
    QTest::mouseClick(V(w).btQuestion, Qt::LeftButton);
    QCOMPARE(errors_->messages.size(), 1);
    QVERIFY(errors_->messages[0].startsWith(
        "Bild „./pics/Gemeine_Blume_C.jpg“ kann nicht geladen werden."));
    errors_->messages.clear();
    // The question is not counted; the flower is not drawn again; the run goes on.
    QCOMPARE(w.Run().State().iQuestion, 1);
    QCOMPARE(V(w).laQuestion->text(), "Frage 1/20.");
    QCOMPARE(V(w).btQuestion->text(), "Frage");
    QVERIFY(w.Run().State().aAsked[2]);
    scripted_.Add({2, 3});
    QTest::mouseClick(V(w).btQuestion, Qt::LeftButton);
    QCOMPARE(w.Run().State().iFlower, 3);
    QCOMPARE(V(w).laQuestion->text(), "Frage 2/20.");
    QCOMPARE(V(w).btQuestion->text(), "Antwort");
    QCOMPARE(scripted_.Remaining(), 0u);
    w.SetRandom(nullptr);
}

void PlayTest::missingIconStillCountsOnce() {
    TfPetalix& w = *w_;
    QFile::remove(dir_->Path() + "/correct.png");
    V(w).cbList->setChecked(false);
    QTest::mouseClick(V(w).btQuestion, Qt::LeftButton);
    Answer(true, false);
    QCOMPARE(errors_->messages.size(), 1);
    QVERIFY(errors_->messages[0].startsWith("Bild „correct.png“ kann nicht geladen werden."));
    errors_->messages.clear();
    QCOMPARE(w.Run().State().iCorrect, 1);
    QCOMPARE(GridColumn(w), (QStringList{"    1", "    1", "    0", " 100%"}));
    QCOMPARE(V(w).btQuestion->text(), "Frage");
    QCOMPARE(V(w).imEval->accessibleName(), "Richtig");
}

void PlayTest::missingChoicePictureCostsOneFlower_data() {
    QTest::addColumn<int>("kind");
    QTest::newRow("kind 2") << 2;
    QTest::newRow("kind 6 with pictures") << 6;
}

// A whole run with the picture of one flower of the list missing: one dialog, and the run keeps its
// full length, since enough flowers are left for every question, whether the flower came up as a
// choice (it is replaced) or as the question (that question is put again with another flower).
void PlayTest::missingChoicePictureCostsOneFlower() {
    QFETCH(int, kind);
    TfPetalix& w = *w_;
    QFile::remove(dir_->Path() + "/pics/Gemeine_Blume_V.jpg");
    w.findChild<QAction*>(QStringLiteral("mQuiz%1").arg(kind))->trigger();
    V(w).cbPicture->setChecked(true);
    TwisterRandom random(77);
    w.SetRandom(&random);
    int questions = 0;
    QString message;
    while (V(w).btQuestion->isEnabled() && questions < 40) {
        WhenModalOpens([&](QWidget* modal) {
            if (auto* six = qobject_cast<TfFlowers*>(modal)) {
                if (w.Run().State().iQuestion == w.Run().State().iQuestionsTotal)
                    WhenMessageOpens(&message);
                QTest::mouseClick(S(*six).btAnswer, Qt::LeftButton);
            }
        });
        QTest::mouseClick(V(w).btQuestion, Qt::LeftButton);
        ++questions;
    }
    QCOMPARE(message, "Petalix|Alle Fragen gestellt. Ende des Quizes.");
    const QStringList errors = TakeErrors();
    const int total = w.Run().State().iQuestionsTotal;
    QCOMPARE(w.Run().State().iQuestion, total);
    QCOMPARE(errors.size(), 1);
    QVERIFY(errors[0].startsWith("Bild „./pics/Gemeine_Blume_V.jpg“ kann nicht geladen werden."));
    QCOMPARE(total, kind == 2 ? 20 : 19);
    QCOMPARE(V(w).laQuestion->text(), QStringLiteral("Frage %1/%1.").arg(total));
    w.SetRandom(nullptr);
}

// The asked flower's own picture is missing in kind 2: that question is dropped once, the flower is
// not drawn again, the next question is asked in its place.
void PlayTest::missingPictureOfTheAskedFlowerDropsOneQuestion() {
    TfPetalix& w = *w_;
    QFile::remove(dir_->Path() + "/pics/Gemeine_Blume_B.jpg");
    V(w).mQuiz2->trigger();
    w.SetRandom(&scripted_);
    // Question flower 1 with choices 2..6 and 50 exchanges of places 0 and 1: flower 1 lands in
    // place 0, whose picture fails first. The next question draws 1 (asked), then 7.
    scripted_.Add({1, 2, 3, 4, 5, 6});
    for (int i = 0; i < 50; ++i)
        scripted_.Add({0, 1});
    QTest::mouseClick(V(w).btQuestion, Qt::LeftButton);
    QStringList errors = TakeErrors();
    QCOMPARE(errors.size(), 1);
    QVERIFY(errors[0].startsWith("Bild „./pics/Gemeine_Blume_B.jpg“ kann nicht geladen werden."));
    QCOMPARE(V(w).laQuestion->text(), "Frage 0/20.");
    QCOMPARE(V(w).btQuestion->text(), "Frage");
    // Nothing on screen describes the question that was not asked.
    QCOMPARE(V(w).edQuestion->text(), "");
    QVERIFY(!V(w).mOptions->menuAction()->isEnabled());
    QVERIFY(!program_.flowers->isVisible());
    scripted_.Add({1, 7, 8, 9, 10, 11, 12});
    for (int i = 0; i < 50; ++i)
        scripted_.Add({0, 1});
    WhenModalOpens([](QWidget* modal) {
        if (auto* six = qobject_cast<TfFlowers*>(modal))
            QTest::mouseClick(S(*six).btAnswer, Qt::LeftButton);
    });
    QTest::mouseClick(V(w).btQuestion, Qt::LeftButton);
    QCOMPARE(w.Run().State().iFlower, 7);
    QCOMPARE(V(w).laQuestion->text(), "Frage 1/20.");
    QCOMPARE(TakeErrors(), QStringList{});
    QCOMPARE(scripted_.Remaining(), 0u);
    w.SetRandom(nullptr);
}

void PlayTest::onlyAntwortClosesTheWindow_data() {
    QTest::addColumn<QString>("attempt");
    QTest::newRow("Escape") << "Escape";
    QTest::newRow("close request") << "close";
    QTest::newRow("Return on a check box") << "Return";
}

// Escape, the window manager's close request and Return on a ticked check box leave the window
// open with its ticks; the question is not judged until "Antwort".
void PlayTest::onlyAntwortClosesTheWindow() {
    QFETCH(QString, attempt);
    TfPetalix& w = *w_;
    V(w).mQuiz2->trigger();
    bool stillOpen = false;
    bool tickKept = false;
    int judgedMeanwhile = -1;
    const auto acted = WhenModalOpens([&](QWidget* modal) {
        auto* six = qobject_cast<TfFlowers*>(modal);
        QVERIFY(six);
        S(*six).cbFlower3->setFocus();
        QTest::keyClick(S(*six).cbFlower3, Qt::Key_Space);
        if (attempt == "Escape")
            QTest::keyClick(six, Qt::Key_Escape);
        else if (attempt == "close")
            six->close();
        else
            QTest::keyClick(S(*six).cbFlower3, Qt::Key_Return);
        // Whatever the attempt posted (a deferred close as well) is handled before the look.
        QCoreApplication::processEvents();
        stillOpen = six->isVisible();
        tickKept = S(*six).cbFlower3->isChecked();
        judgedMeanwhile =
            w.Run().State().iCorrect + (w.Run().Phase() == RunPhase::Asking ? 0 : 100);
        QTest::mouseClick(S(*six).btAnswer, Qt::LeftButton);
    });
    QTest::mouseClick(V(w).btQuestion, Qt::LeftButton);
    QVERIFY(*acted);
    QVERIFY(stillOpen);
    QVERIFY(tickKept);
    QCOMPARE(judgedMeanwhile, 0); // still asking, nothing counted
    QCOMPARE(w.Run().Phase(), RunPhase::AwaitingQuestion);
    QCOMPARE(V(w).sgEval->item(0, 1)->text(), "    1");
}

// The first question's picture is missing: the run has begun all the same (options locked, the
// button reads "Frage"), no name list of the failed flower stays, and the next click asks another.
void PlayTest::failedFirstQuestionLeavesAStartedRun() {
    TfPetalix& w = *w_;
    QFile::remove(dir_->Path() + "/pics/Gemeine_Blume_C.jpg");
    w.SetRandom(&scripted_);
    scripted_.Add({2, 0, 1, 3, 4, 5, 6, 7, 8, 9});
    QTest::mouseClick(V(w).btQuestion, Qt::LeftButton);
    const QStringList errors = TakeErrors();
    QCOMPARE(errors.size(), 1);
    QVERIFY(errors[0].startsWith("Bild „./pics/Gemeine_Blume_C.jpg“"));
    QCOMPARE(V(w).laQuestion->text(), "Frage 0/20.");
    QCOMPARE(V(w).btQuestion->text(), "Frage");
    QVERIFY(!V(w).mOptions->menuAction()->isEnabled());
    QVERIFY(V(w).cbList->isHidden());
    QVERIFY(V(w).cbPicture->isHidden());
    QCOMPARE(V(w).cobNames->count(), 0);
    scripted_.Add({2, 4, 0, 1, 3, 5, 6, 7, 8, 9, 10});
    QTest::mouseClick(V(w).btQuestion, Qt::LeftButton);
    QCOMPARE(w.Run().State().iFlower, 4);
    QCOMPARE(V(w).laQuestion->text(), "Frage 1/20.");
    QCOMPARE(V(w).btQuestion->text(), "Antwort");
    QCOMPARE(V(w).cobNames->count(), 10);
    QCOMPARE(scripted_.Remaining(), 0u);
    w.SetRandom(nullptr);
}

void PlayTest::markHiddenWhenTheNextQuestionIsPut() {
    TfPetalix& w = *w_;
    V(w).cbList->setChecked(false);
    QTest::mouseClick(V(w).btQuestion, Qt::LeftButton);
    Answer(false, false);
    QVERIFY(!V(w).imEval->isHidden());
    QTest::mouseClick(V(w).btQuestion, Qt::LeftButton);
    QVERIFY(V(w).imEval->isHidden());
    QCOMPARE(V(w).btQuestion->text(), "Antwort");
}

// A run of three questions whose second and third pictures are missing: the run still ends, with
// the closing message and the counter's true numbers.
void PlayTest::runEndsWhenThePicturesOfItsLastQuestionsFail() {
    WritePlayData(*dir_, PlayCatalogue().mid(0, 3));
    QFile::remove(dir_->Path() + "/pics/Gemeine_Blume_B.jpg");
    QFile::remove(dir_->Path() + "/pics/Gemeine_Blume_C.jpg");
    RestartProgram();
    w_ = program_.main.get();
    TfPetalix& w = *w_;
    V(w).cbList->setChecked(false);
    w.SetRandom(&scripted_);
    scripted_.Add({0, 1, 2});
    QTest::mouseClick(V(w).btQuestion, Qt::LeftButton);
    Answer(true, false);
    QTest::mouseClick(V(w).btQuestion, Qt::LeftButton);
    QCOMPARE(TakeErrors().size(), 1);
    QCOMPARE(V(w).btQuestion->text(), "Frage");
    QString message;
    WhenMessageOpens(&message);
    QTest::mouseClick(V(w).btQuestion, Qt::LeftButton);
    QCOMPARE(TakeErrors().size(), 1);
    QCOMPARE(message, "Petalix|Alle Fragen gestellt. Ende des Quizes.");
    QCOMPARE(V(w).laQuestion->text(), "Frage 1/1.");
    QVERIFY(!V(w).btQuestion->isEnabled());
    QCOMPARE(w.Run().Phase(), RunPhase::Over);
    w.SetRandom(nullptr);
}

// Kinds 4 and 6 answered in the main window: the boxes ticked for one question are unticked when
// the next one is put.
void PlayTest::flowerBoxesUntickedAtEachNewQuestion() {
    TfPetalix& w = *w_;
    for (QAction* kind : {V(w).mQuiz4, V(w).mQuiz6}) {
        kind->trigger();
        V(w).cbPicture->setChecked(false);
        QTest::mouseClick(V(w).btQuestion, Qt::LeftButton);
        for (QCheckBox* box : V(w).cbFlowers)
            box->setChecked(true);
        QTest::mouseClick(V(w).btQuestion, Qt::LeftButton);
        QTest::mouseClick(V(w).btQuestion, Qt::LeftButton);
        QCOMPARE(V(w).btQuestion->text(), "Antwort");
        for (QCheckBox* box : V(w).cbFlowers)
            QVERIFY(!box->isChecked());
    }
}

// A player who finds the controls as a screen reader shows them: by their accessible names.
void PlayTest::playedByAccessibleNames() {
    TfPetalix& w = *w_;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto* list = qobject_cast<QCheckBox*>(ByAccessibleName(&w, "Auswahlliste"));
    QVERIFY(list);
    list->setChecked(false);
    QTest::mouseClick(ByAccessibleName(&w, "Start"), Qt::LeftButton);
    auto* typed = qobject_cast<QLineEdit*>(ByAccessibleName(&w, "Name eingeben"));
    QVERIFY(typed);
    typed->setText(RightName(w));
    QTest::mouseClick(ByAccessibleName(&w, "Antwort"), Qt::LeftButton);
    QVERIFY(ByAccessibleName(&w, "Richtig"));
    QVERIFY(!ByAccessibleName(&w, "Antwort"));
    w.hide();
}

void PlayTest::mainWindowWaitsWhileTheSixPicturesAreOpen_data() {
    QTest::addColumn<int>("kind");
    QTest::newRow("kind 2") << 2;
    QTest::newRow("kind 4 with pictures") << 4;
    QTest::newRow("kind 6 with pictures") << 6;
}

// The six pictures are shown while the question is put; only then is the mark of the last answer
// hidden and the button set to "Antwort", and the answer judged at once. While the player chooses,
// the main window still shows the state before the question.
void PlayTest::mainWindowWaitsWhileTheSixPicturesAreOpen() {
    QFETCH(int, kind);
    TfPetalix& w = *w_;
    w.findChild<QAction*>(QString("mQuiz%1").arg(kind))->trigger();
    QVERIFY(V(w).cbPicture->isChecked());
    struct Seen {
        QString caption;
        bool markShown = false;
        QString grid;
    };
    for (int question = 1; question <= 2; ++question) {
        Seen seen;
        const auto acted = WhenModalOpens([&](QWidget* modal) {
            auto* six = qobject_cast<TfFlowers*>(modal);
            QVERIFY(six);
            seen = {V(w).btQuestion->text(), V(w).imEval->isVisible(),
                    V(w).sgEval->item(0, 1)->text()};
            QTest::mouseClick(S(*six).btAnswer, Qt::LeftButton);
        });
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::mouseClick(V(w).btQuestion, Qt::LeftButton);
        QVERIFY(*acted);
        QCOMPARE(seen.caption, question == 1 ? "Start" : "Frage");
        QCOMPARE(seen.markShown, question == 2);
        QCOMPARE(seen.grid, question == 1 ? "" : "    1");
        // Judged at once when the window closed.
        QCOMPARE(V(w).btQuestion->text(), "Frage");
        QVERIFY(V(w).imEval->isVisible());
        QCOMPARE(V(w).sgEval->item(0, 1)->text(), QString("    %1").arg(question));
    }
    w.hide();
}

// Over the active main window, the six-picture window is hidden after each answer, not closed:
// every question shows the same native window again, active (so that the keys 1 to 6 tick), and
// the main window is active again after each answer.
void PlayTest::sixPictureWindowKeptFromQuestionToQuestion() {
    TfPetalix& w = *w_;
    V(w).mQuiz2->trigger();
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    std::set<WId> windows;
    for (int question = 1; question <= 3; ++question) {
        const auto acted = WhenModalOpens([&](QWidget* modal) {
            auto* six = qobject_cast<TfFlowers*>(modal);
            QVERIFY(six);
            windows.insert(six->internalWinId());
            QVERIFY(six->isActiveWindow());
            QTest::keyClick(six->focusWidget(), Qt::Key_1);
            QVERIFY(S(*six).cbFlower1->isChecked());
            QTest::mouseClick(S(*six).btAnswer, Qt::LeftButton);
        });
        QTest::mouseClick(V(w).btQuestion, Qt::LeftButton);
        QVERIFY(*acted);
        QVERIFY(!program_.flowers->isVisible());
        QTRY_VERIFY(w.isActiveWindow());
    }
    QCOMPARE(windows.size(), 1u);
    QVERIFY(*windows.begin() != 0);
    w.hide();
}

// When not a single question could be asked because pictures failed, the closing message says so
// and names the pictures, instead of announcing that every question was asked.
void PlayTest::noQuestionAskedSaysWhy() {
    WritePlayData(*dir_, PlayCatalogue().mid(0, 3));
    const QStringList pictures = {"./pics/Echte_Kamille.jpg", "./pics/Gemeine_Blume_B.jpg",
                                  "./pics/Gemeine_Blume_C.jpg"};
    for (const QString& picture : pictures)
        QFile::remove(dir_->Path() + "/" + picture);
    RestartProgram();
    w_ = program_.main.get();
    TfPetalix& w = *w_;
    V(w).cbList->setChecked(false);
    QTest::mouseClick(V(w).btQuestion, Qt::LeftButton);
    QCOMPARE(V(w).btQuestion->text(), "Frage");
    QCOMPARE(V(w).edQuestion->text(), "");
    QTest::mouseClick(V(w).btQuestion, Qt::LeftButton);
    QString message;
    WhenMessageOpens(&message);
    QTest::mouseClick(V(w).btQuestion, Qt::LeftButton);
    QCOMPARE(TakeErrors().size(), 3);
    QVERIFY2(message.startsWith("Petalix|Es konnte keine Frage gestellt werden, weil diese Bilder "
                                "nicht geladen werden konnten:"),
             qPrintable(message));
    QStringList named = pictures;
    for (const QString& picture : message.split('\n').mid(1))
        named.removeOne(picture.mid(2)); // after "• "
    QCOMPARE(named, QStringList{});
    QVERIFY(!message.contains("Alle Fragen gestellt."));
    QCOMPARE(V(w).laQuestion->text(), "Frage 0/0.");
    QVERIFY(!V(w).btQuestion->isEnabled());
}

QTEST_MAIN(PlayTest)
#include "tst_play.moc"
