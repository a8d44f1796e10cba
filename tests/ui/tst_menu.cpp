// The menu bar: its items and marks, the quiz commands' effect on the name options, and every
// option and help command.

#include "support.h"
#include "ui/common/text.h"

#include "quiz/kinds.h"
#include "ui/six_pictures/flowers.h"
#include "ui/main_window/petalix.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QInputDialog>
#include <QMessageBox>
#include <QtTest>

namespace {

QStringList ItemNames(const QWidget* menu) {
    QStringList names;
    for (const QAction* action : menu->actions())
        names << (action->menu() ? action->menu()->objectName() : action->objectName());
    return names;
}

} // namespace

class MenuTest : public UiFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void menuTreeAndCaptions();
    void marksAtStartUp();
    void simpleNamesFollowKind();
    void flowerList_data();
    void flowerList();
    void nameOptionsToggle_data();
    void nameOptionsToggle();
    void grayPictures();
    void numberOfQuestions_data();
    void numberOfQuestions();
    void exitClosesWindow();
    void helpOpensPageInWorkingDirectory();
    void aboutBox();

private:
};

void MenuTest::init() {
    StartProgram();
}

void MenuTest::cleanup() {
    FinishProgram();
}

void MenuTest::menuTreeAndCaptions() {
    TfPetalix& w = *program_.main;
    QStringList kinds;
    for (int i = 1; i <= 8; ++i)
        kinds << QString("mQuiz%1").arg(i);
    QCOMPARE(ItemNames(V(w).mMenu), (QStringList{"mQuiz", "mOptions", "mHelp"}));
    // The kinds and "Verlassen" as specified; between them, set apart by separators, the review of
    // the last run, the flower browser and the flash cards.
    const QStringList learning = {"", "mQuizReview", "mQuizBrowse", "mQuizCards", ""};
    QCOMPARE(ItemNames(V(w).mQuiz), kinds + learning + QStringList{"mQuizExit"});
    QCOMPARE(ItemNames(V(w).mOptions),
             (QStringList{"mOptionsQuestions", "mOptionsFlowers", "mOptionsNamesShort",
                          "mOptionsNamesSimple", "mOptionsGray", "mOptionsSolution",
                          "mOptionsSpelling"}));
    QCOMPARE(ItemNames(V(w).mOptionsFlowers),
             (QStringList{"mOptionsFlowers20", "mOptionsFlowers50", "mOptionsFlowersAll"}));
    QCOMPARE(ItemNames(V(w).mHelp), (QStringList{"mHelpHelp", "mHelpAbout"}));

    QCOMPARE(V(w).mQuiz->title(), "Quiz");
    QCOMPARE(V(w).mOptions->title(), "Einstellungen");
    QCOMPARE(V(w).mOptionsFlowers->title(), "Blumenliste");
    QCOMPARE(V(w).mHelp->title(), "Hilfe");
    const QStringList kindCaptions = {
        "Blumen-Bilder Quiz (Name)",          "Blumen-Bilder Quiz (Blumen)",
        "Blütenfarben Quiz (Farbe)",          "Blütenfarben Quiz (Blumen)",
        "Blütezeit Quiz (Jahreszeit)",        "Blütezeit Quiz (Blumen)",
        "Systematik Quiz (wissenschaftlich)", "Systematik Quiz (Alternativnamen)"};
    for (int i = 0; i < 8; ++i)
        QCOMPARE(w.findChild<QAction*>(kinds[i])->text(), kindCaptions[i]);
    QCOMPARE(V(w).mOptionsFlowers20->text(), "20 Blumen");
    QCOMPARE(V(w).mOptionsFlowers50->text(), "50 Blumen");
    QCOMPARE(V(w).mOptionsFlowersAll->text(), "Alle Blumen (90)");
    QCOMPARE(V(w).mQuizExit->text(), "Verlassen");
    QCOMPARE(w.findChild<QAction*>("mQuizReview")->text(), "Auswertung des letzten Durchgangs…");
    QCOMPARE(w.findChild<QAction*>("mQuizBrowse")->text(), "Blumen ansehen…");
    QCOMPARE(w.findChild<QAction*>("mQuizCards")->text(), "Karteikarten…");
    QCOMPARE(w.findChild<QAction*>("mOptionsSpelling")->text(), "Schreibweise nachsichtig prüfen");
    QCOMPARE(V(w).mOptionsQuestions->text(), "Quizfragen ...");
    QCOMPARE(V(w).mOptionsNamesShort->text(), "Kurze Namen");
    QCOMPARE(V(w).mOptionsNamesSimple->text(), "Vereinfachte Namen");
    QCOMPARE(V(w).mOptionsGray->text(), "S/w Bilder");
    QCOMPARE(V(w).mHelpHelp->text(), "Hilfe");
    QCOMPARE(V(w).mHelpAbout->text(), "Über");

    // No shortcuts but Ctrl+1 to Ctrl+8 on the kinds, no access letters, no separators but the two
    // around the learning items; marks only on the options.
    const QSet<QAction*> markable = {V(w).mOptionsFlowers20,
                                     V(w).mOptionsFlowers50,
                                     V(w).mOptionsFlowersAll,
                                     V(w).mOptionsNamesShort,
                                     V(w).mOptionsNamesSimple,
                                     V(w).mOptionsGray,
                                     w.findChild<QAction*>("mOptionsSolution"),
                                     w.findChild<QAction*>("mOptionsSpelling")};
    for (QMenu* menu : {V(w).mQuiz, V(w).mOptions, V(w).mOptionsFlowers, V(w).mHelp}) {
        for (QAction* item : menu->actions()) {
            if (item->isSeparator()) {
                QCOMPARE(menu, V(w).mQuiz);
                continue;
            }
            const int kind = kinds.indexOf(item->objectName()) + 1;
            QCOMPARE(item->shortcut(), kind > 0 ? QKeySequence(QString("Ctrl+%1").arg(kind))
                                                : QKeySequence());
            QVERIFY(!item->text().contains('&'));
            QCOMPARE(item->isCheckable(), markable.contains(item));
        }
    }
}

void MenuTest::marksAtStartUp() {
    TfPetalix& w = *program_.main;
    QVERIFY(V(w).mOptionsFlowers20->isChecked());
    QVERIFY(!V(w).mOptionsFlowers50->isChecked());
    QVERIFY(!V(w).mOptionsFlowersAll->isChecked());
    QVERIFY(V(w).mOptionsNamesShort->isChecked());
    QVERIFY(V(w).mOptionsNamesSimple->isChecked());
    QVERIFY(V(w).mOptionsNamesSimple->isEnabled());
    QVERIFY(!V(w).mOptionsGray->isChecked());
    for (QAction* item : {V(w).mQuiz1, V(w).mQuiz8, V(w).mQuizExit, V(w).mOptionsQuestions,
                          V(w).mHelpHelp, V(w).mHelpAbout})
        QVERIFY(!item->isChecked());
}

void MenuTest::simpleNamesFollowKind() {
    TfPetalix& w = *program_.main;
    V(w).mQuiz3->trigger();
    QVERIFY(!V(w).mOptionsNamesSimple->isChecked());
    QVERIFY(!V(w).mOptionsNamesSimple->isEnabled());

    V(w).mQuiz1->trigger();
    QVERIFY(V(w).mOptionsNamesSimple->isEnabled());
    QVERIFY(!V(w).mOptionsNamesSimple->isChecked());

    V(w).mOptionsNamesSimple->trigger();
    V(w).mQuiz2->trigger();
    QVERIFY(V(w).mOptionsNamesSimple->isEnabled());
    QVERIFY(V(w).mOptionsNamesSimple->isChecked());
    // "Kurze Namen" is not touched by any kind.
    QVERIFY(V(w).mOptionsNamesShort->isChecked());
}

void MenuTest::flowerList_data() {
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<int>("list");

    QTest::newRow("20 again") << QStringList{"20"} << 0;
    QTest::newRow("50") << QStringList{"50"} << 1;
    QTest::newRow("50 twice") << QStringList{"50", "50"} << 1;
    QTest::newRow("all") << QStringList{"All"} << 2;
    QTest::newRow("all, then 20") << QStringList{"All", "20"} << 0;
    QTest::newRow("50, all, all") << QStringList{"50", "All", "All"} << 2;
}

void MenuTest::flowerList() {
    QFETCH(QStringList, clicks);
    QFETCH(int, list);
    TfPetalix& w = *program_.main;
    for (const QString& click : clicks)
        w.findChild<QAction*>("mOptionsFlowers" + click)->trigger();

    QCOMPARE(ListIndex(w.Run().Settings().list), list);
    QCOMPARE(V(w).mOptionsFlowers20->isChecked(), list == 0);
    QCOMPARE(V(w).mOptionsFlowers50->isChecked(), list == 1);
    QCOMPARE(V(w).mOptionsFlowersAll->isChecked(), list == 2);
}

void MenuTest::nameOptionsToggle_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("throughMenu"); // else the handler is called directly
    QTest::addColumn<int>("clicks");

    for (const char* item : {"mOptionsNamesShort", "mOptionsNamesSimple"}) {
        for (int clicks : {1, 2, 3}) {
            QTest::addRow("%s, %d click(s) in the menu", item, clicks) << item << true << clicks;
            QTest::addRow("%s, %d direct call(s)", item, clicks) << item << false << clicks;
        }
    }
}

void MenuTest::nameOptionsToggle() {
    QFETCH(QString, item);
    QFETCH(bool, throughMenu);
    QFETCH(int, clicks);
    TfPetalix& w = *program_.main;
    auto* action = w.findChild<QAction*>(item);
    const bool before = action->isChecked();
    const QByteArray handler = (item + "Click").toLatin1();

    for (int i = 0; i < clicks; ++i) {
        if (throughMenu)
            action->trigger();
        else
            QVERIFY(QMetaObject::invokeMethod(&w, handler.constData()));
    }

    // Each click reverses the mark once, whichever way the handler is reached.
    QCOMPARE(action->isChecked(), clicks % 2 == 1 ? !before : before);
    QCOMPARE(V(w).mOptionsGray->isChecked(), false);
}

void MenuTest::grayPictures() {
    TfPetalix& w = *program_.main;
    V(w).mOptionsGray->trigger();
    QVERIFY(V(w).mOptionsGray->isChecked());
    QCOMPARE(w.Run().Settings().picType, PicType::Gray);
    // The picture on show is not reloaded.
    QCOMPARE(WhatIsShown(V(w).imFlower->pixmap()), Shown::ColorTitle);
    V(w).mQuiz2->trigger();
    QCOMPARE(WhatIsShown(V(w).imFlower->pixmap()), Shown::GrayTitle);

    V(w).mOptionsGray->trigger();
    QVERIFY(!V(w).mOptionsGray->isChecked());
    QCOMPARE(w.Run().Settings().picType, PicType::Color);
    V(w).mQuiz2->trigger();
    QCOMPARE(WhatIsShown(V(w).imFlower->pixmap()), Shown::ColorTitle);
}

void MenuTest::numberOfQuestions_data() {
    QTest::addColumn<bool>("ok"); // OK pressed, else Cancel
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("wanted");
    QTest::addColumn<QString>("error"); // part of the error message, empty when none

    QTest::newRow("5") << true << "5" << 5 << "";
    QTest::newRow("30, more than the list holds") << true << "30" << 30 << "";
    QTest::newRow("largest 32-bit number") << true << "2147483647" << 2147483647 << "";
    QTest::newRow("cancel") << false << "7" << 20 << "";
    QTest::newRow("empty") << true << "" << 20 << "";
    QTest::newRow("letters") << true << "zwanzig" << 20 << "keine ganze Zahl";
    QTest::newRow("digits and letters") << true << "12a" << 20 << "keine ganze Zahl";
    QTest::newRow("fraction") << true << "2.5" << 20 << "keine ganze Zahl";
    QTest::newRow("0") << true << "0" << 20 << "mindestens eine Frage";
    QTest::newRow("negative") << true << "-3" << 20 << "mindestens eine Frage";
    QTest::newRow("2^31") << true << "2147483648" << 20 << "außerhalb des zulässigen Bereichs";
    QTest::newRow("below -2^31") << true << "-2147483649" << 20
                                 << "außerhalb des zulässigen Bereichs";
}

void MenuTest::numberOfQuestions() {
    QFETCH(bool, ok);
    QFETCH(QString, input);
    QFETCH(int, wanted);
    QFETCH(QString, error);
    TfPetalix& w = *program_.main;

    QString title, prompt, offered;
    WhenModalOpens([&](QWidget* modal) {
        auto* box = qobject_cast<QInputDialog*>(modal);
        if (!box)
            return;
        title = box->windowTitle();
        prompt = box->labelText();
        offered = box->textValue();
        box->setTextValue(input);
        ok ? box->accept() : box->reject();
    });
    V(w).mOptionsQuestions->trigger();

    QCOMPARE(title, "Petalix");
    QCOMPARE(prompt, "Anzahl der Fragen");
    QCOMPARE(offered, "20");
    QCOMPARE(w.Run().Settings().questionsWanted, wanted);
    const QStringList errors = TakeErrors();
    if (error.isEmpty()) {
        QCOMPARE(errors, QStringList{});
    } else {
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors[0].contains(error), qPrintable(errors[0]));
        QVERIFY2(errors[0].contains("Es bleibt bei 20 Fragen"), qPrintable(errors[0]));
    }
}

void MenuTest::exitClosesWindow() {
    TfPetalix& w = *program_.main;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    V(w).mQuizExit->trigger();
    QVERIFY(!w.isVisible());
}

void MenuTest::helpOpensPageInWorkingDirectory() {
    DesktopShowsPages desktop(*help_);
    UrlRecorder recorder;
    QDesktopServices::setUrlHandler("file", &recorder, "open");
    V(*program_.main).mHelpHelp->trigger();
    QDesktopServices::unsetUrlHandler("file");

    QCOMPARE(recorder.urls,
             QList<QUrl>{QUrl::fromLocalFile(QDir(dir_->Path()).absoluteFilePath("help.html"))});
    QCOMPARE(errors_->messages, QStringList{}); // the page does not even exist: still silent
}

void MenuTest::aboutBox() {
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    WhenModalOpens([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box)
            return;
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = box->standardButtons();
        box->accept();
    });
    V(*program_.main).mHelpAbout->trigger();

    QCOMPARE(title, "Über \"Petalix\"");
    QCOMPARE(text, "Quiz über die bekanntesten europäischen Blumen:\r\n"
                   "Blumen erkennen, Blütenfarbe, Blütezeit, deutsche und wissenschaftliche "
                   "Namen.\r\n"
                   "\r\n"
                   "Version " PETALIX_VERSION);
    QCOMPARE(icon, QMessageBox::Information);
    QCOMPARE(buttons, QMessageBox::Ok);
}

QTEST_MAIN(MenuTest)
#include "tst_menu.moc"
