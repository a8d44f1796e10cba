// Failures: the error dialog and its guard around handlers, picture loading, and start-up with
// a missing or broken catalogue or a missing title picture.

#include "quiz/kinds.h"
#include "support.h"

#include "ui/common/error_dialog.h"
#include "ui/common/errors.h"
#include "ui/six_pictures/flowers.h"
#include "ui/main_window/petalix.h"
#include "ui/common/pictures.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include <new>
#include <stdexcept>

class ErrorsTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void guardedReportsAndKeepsState_data();
    void guardedReportsAndKeepsState();
    void errorDialogIsShown();
    void errorDialogOffersToEndTheProgram_data();
    void errorDialogOffersToEndTheProgram();
    void endingFromTheDialogLeavesEveryEventLoop();
    void loadPicture_data();
    void loadPicture();
    void brokenCatalogueOffersNothingToStart_data();
    void brokenCatalogueOffersNothingToStart();
    void missingTitlePictureAtStartUp();
    void missingTitlePictureMidRunStillSetsTheKindUp();
};

void ErrorsTest::cleanup() {
    ExpectModalHandlersDone();
    QVERIFY2(OpenWindows().isEmpty(), qPrintable(OpenWindows().join(", ") + " left open"));
}

void ErrorsTest::guardedReportsAndKeepsState_data() {
    QTest::addColumn<int>("thrown"); // 0: std::runtime_error, 1: a non-standard exception,
                                     // 2: out of memory
    QTest::addColumn<QString>("message");
    QTest::newRow("standard exception") << 0 << "Datei „x“ fehlt.";
    QTest::newRow("anything else") << 1 << "Ein unbekannter Fehler ist aufgetreten.";
    QTest::newRow("out of memory") << 2
                                   << "Der Arbeitsspeicher reicht nicht aus. Der letzte Schritt "
                                      "wurde nicht zu Ende geführt.";
}

void ErrorsTest::guardedReportsAndKeepsState() {
    QFETCH(int, thrown);
    QFETCH(QString, message);
    ErrorCapture errors;
    int steps = 0;
    Guarded(errors, [&] {
        ++steps;
        if (thrown == 0)
            throw std::runtime_error("Datei „x“ fehlt.");
        if (thrown == 2)
            throw std::bad_alloc();
        throw 42;
    });
    QCOMPARE(steps, 1); // what the handler did before the failure stays
    QCOMPARE(errors.messages.size(), 1);
    QVERIFY2(errors.messages[0].startsWith(message), qPrintable(errors.messages[0]));

    Guarded(errors, [&] { ++steps; });
    QCOMPARE(steps, 2);
    QCOMPARE(errors.messages.size(), 1);
}

void ErrorsTest::errorDialogIsShown() {
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    WhenModalOpens([&](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            box->accept();
        }
    });
    ErrorDialog dialog;
    Guarded(dialog,
            [] { throw std::runtime_error("Bild „./pics/X.jpg“ kann nicht geladen werden."); });

    QCOMPARE(title, "Petalix – Fehler");
    QCOMPARE(text, "Bild „./pics/X.jpg“ kann nicht geladen werden.");
    QCOMPARE(icon, QMessageBox::Critical);
}

void ErrorsTest::errorDialogOffersToEndTheProgram_data() {
    QTest::addColumn<QString>("pressed");
    QTest::addColumn<bool>("ends");
    QTest::newRow("OK goes on") << "OK" << false;
    QTest::newRow("Programm beenden") << "Programm beenden" << true;
    QTest::newRow("Escape goes on") << "Escape" << false;
}

void ErrorsTest::errorDialogOffersToEndTheProgram() {
    QFETCH(QString, pressed);
    QFETCH(bool, ends);
    int endings = 0;
    ErrorDialog dialog([&] { ++endings; });
    QStringList captions;
    const auto acted = WhenModalOpens([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        for (QAbstractButton* button : box->buttons())
            captions << button->text().remove(u'&');
        if (pressed == "Escape") {
            QTest::keyClick(box, Qt::Key_Escape);
            return;
        }
        for (QAbstractButton* button : box->buttons())
            if (button->text().remove(u'&') == pressed)
                QTest::mouseClick(button, Qt::LeftButton);
    });
    dialog.Report("Etwas ging schief.");
    QVERIFY(*acted);
    captions.sort();
    QCOMPARE(captions, (QStringList{"OK", "Programm beenden"}));
    QCOMPARE(endings, ends ? 1 : 0);
}

// The program's own ending: every event loop ends, the nested one of a modal window as well, so
// the loop that ran the dialog returns with the program's exit code.
void ErrorsTest::endingFromTheDialogLeavesEveryEventLoop() {
    QEventLoop outer;
    QTimer::singleShot(0, [&] {
        WhenModalOpens([](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            for (QAbstractButton* button : box->buttons())
                if (button->text().remove(u'&') == "Programm beenden")
                    QTest::mouseClick(button, Qt::LeftButton);
        });
        ErrorDialog dialog;
        dialog.Report("Der Katalog fehlt.");
    });
    QTimer::singleShot(8000, &outer, [&] { outer.exit(2); });
    const int code = outer.exec();
    QCOMPARE(code, 0); // ended by the program's end, not by the safety timer
}

void ErrorsTest::loadPicture_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content"); // empty: no file at all
    QTest::addColumn<QString>("reason");

    QTest::newRow("missing") << "pics/Fehlt.jpg" << QByteArray() << "nicht gefunden";
    QTest::newRow("not a picture")
        << "pics/Text.jpg" << QByteArray("kein Bild, nur Text") << "Bild";
    QTest::newRow("cut short") << "pics/Halb.jpg" << QByteArray("\xFF\xD8\xFF\xE0\x00\x10JFIF", 10)
                               << "Bild";
}

void ErrorsTest::loadPicture() {
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    WorkDir dir;
    dir.WritePicture("pics/Gut.png", kTitleColor);
    if (!content.isEmpty())
        dir.WriteBytes(file, content);
    QLabel target;

    LoadPicture(&target, "./pics/Gut.png");
    QCOMPARE(target.pixmap().size(), QSize(40, 30));
    QCOMPARE(WhatIsShown(target.pixmap()), Shown::ColorTitle);

    const std::string path = "./" + file.toStdString();
    try {
        LoadPicture(&target, path);
        QFAIL("no error for an unreadable picture");
    } catch (const std::runtime_error& error) {
        const QString message = QString::fromUtf8(error.what());
        QVERIFY2(message.startsWith("Bild „" + QString::fromStdString(path) +
                                    "“ kann nicht geladen werden."),
                 qPrintable(message));
        QVERIFY2(message.contains(reason), qPrintable(message));
    }
    // The label keeps what it showed.
    QCOMPARE(WhatIsShown(target.pixmap()), Shown::ColorTitle);
}

void ErrorsTest::brokenCatalogueOffersNothingToStart_data() {
    QTest::addColumn<QStringList>("catalogue"); // empty: no file
    QTest::addColumn<QStringList>("reported");

    QTest::newRow("missing") << QStringList() << QStringList{"Blumen.txt", "nicht gefunden"};
    QStringList badMonth = SmallCatalogue();
    badMonth[1] = CatalogueLine({.name = "Gänseblümchen", .period1 = "--03"});
    QTest::newRow("month not a number")
        << badMonth << QStringList{"Blumen.txt", "Zeile 2", "Spalte 66"};
}

void ErrorsTest::brokenCatalogueOffersNothingToStart() {
    QFETCH(QStringList, catalogue);
    QFETCH(QStringList, reported);
    WorkDir dir;
    if (!catalogue.isEmpty())
        dir.WriteCatalogue(catalogue);
    dir.WritePicture("pics/Blumen.jpg", kTitleColor);
    ErrorCapture errors;

    Program program = CreateProgram(errors);
    TfPetalix& w = *program.main;

    QCOMPARE(errors.messages.size(), 1);
    const QString& message = errors.messages[0];
    for (const QString& part : reported + QStringList{QDir::toNativeSeparators(dir.Path())})
        QVERIFY2(message.contains(part), qPrintable(message));

    // Nothing can be started; the program can still be left and its help read.
    QVERIFY(!V(w).btQuestion->isEnabled());
    for (QAction* kind : {V(w).mQuiz1, V(w).mQuiz2, V(w).mQuiz3, V(w).mQuiz4, V(w).mQuiz5,
                          V(w).mQuiz6, V(w).mQuiz7, V(w).mQuiz8})
        QVERIFY(!kind->isEnabled());
    QVERIFY(!V(w).mOptions->menuAction()->isEnabled());
    QVERIFY(V(w).mQuizExit->isEnabled());
    QVERIFY(V(w).mHelp->menuAction()->isEnabled());
    QVERIFY(V(w).edQuestion->text().contains("Blumen.txt"));
    for (QCheckBox* box : w.findChildren<QCheckBox*>())
        QVERIFY(box->isHidden());
    QVERIFY(V(w).cobNames->isHidden());
    QVERIFY(V(w).edName->isHidden());
    QCOMPARE(w.Run().State().aAsked.size(), w.Run().State().aFlowers.size());

    // The window opens and takes clicks without harm.
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTest::mouseClick(V(w).btQuestion, Qt::LeftButton);
    V(w).mQuiz1->trigger();
    QCOMPARE(V(w).btQuestion->text(), "Start");
    QVERIFY(!V(w).btQuestion->isEnabled());
    QCOMPARE(errors.messages.size(), 1);
    w.hide();
}

void ErrorsTest::missingTitlePictureAtStartUp() {
    WorkDir dir;
    dir.WriteCatalogue(SmallCatalogue());
    ErrorCapture errors;

    Program program = CreateProgram(errors);
    TfPetalix& w = *program.main;

    QCOMPARE(errors.messages.size(), 1);
    QVERIFY2(errors.messages[0].startsWith("Bild „./pics/Blumen.jpg“ kann nicht geladen werden."),
             qPrintable(errors.messages[0]));
    // The set-up is complete without the picture: heading, description and answer controls of
    // kind 1, no mark, and a run can start.
    QCOMPARE(V(w).stTitle->text(), "Petalix: Blumen-Bilder (Name).");
    QCOMPARE(V(w).edQuestion->text(), "Raten, wie eine bestimmte Blume heißt.");
    QVERIFY(!V(w).cobNames->isHidden());
    QVERIFY(V(w).edName->isHidden());
    QVERIFY(V(w).imEval->isHidden());
    QVERIFY(V(w).imFlower->pixmap().isNull());
    QCOMPARE(V(w).btQuestion->text(), "Start");
    QVERIFY(V(w).btQuestion->isEnabled());
    QVERIFY(V(w).mOptions->isEnabled());
    QCOMPARE(w.Run().State().aFlowers.size(), 3u);
}

// A title picture that cannot be loaded while a kind is chosen in the middle of a run is reported;
// the picture stays empty and the window is set up for the new kind all the same.
void ErrorsTest::missingTitlePictureMidRunStillSetsTheKindUp() {
    WorkDir dir;
    dir.WriteCatalogue(SmallCatalogue());
    dir.WritePicture("pics/Blumen.jpg", kTitleColor);
    for (const char* name : {"Echte_Kamille", "Gaensebluemchen", "Kleinbluetige_Koenigskerze"}) {
        dir.WritePicture(QString("pics/%1.jpg").arg(name), Qt::yellow);
        dir.WritePicture(QString("pics/%1").arg(name) + "2.jpg", Qt::gray);
    }
    dir.WritePicture("correct.png", Qt::green);
    dir.WritePicture("false.png", Qt::red);
    ErrorCapture errors;
    Program program = CreateProgram(errors);
    TfPetalix& w = *program.main;
    QCOMPARE(errors.messages, QStringList{});
    // A run of kind 1 with one question answered and the next one open.
    V(w).btQuestion->click();
    V(w).btQuestion->click();
    V(w).btQuestion->click();
    QCOMPARE(V(w).btQuestion->text(), "Antwort");
    QVERIFY(!V(w).mOptions->isEnabled());
    QCOMPARE(V(w).sgEval->item(0, 1)->text(), "    1");

    V(w).mQuiz3->trigger();

    QCOMPARE(errors.messages.size(), 1);
    QVERIFY2(errors.messages[0].contains("./pics/Blumen2.jpg"), qPrintable(errors.messages[0]));
    QCOMPARE(KindNumber(w.Run().State().iQuiz), 3);
    QCOMPARE(V(w).stTitle->text(), "Petalix: Blütenfarben (Farbe).");
    QVERIFY(!V(w).cbColor1->isHidden());
    QVERIFY(V(w).imFlower->pixmap().isNull());
    QCOMPARE(V(w).sgEval->item(0, 1)->text(), "");
    QVERIFY(V(w).imEval->isHidden());
    QVERIFY(V(w).mOptions->isEnabled());
    QVERIFY(!V(w).cbPicture->isHidden());
    QCOMPARE(V(w).btQuestion->text(), "Start");
    QVERIFY(V(w).btQuestion->isEnabled());
    // "Start" starts a new run of the new kind.
    V(w).btQuestion->click();
    QCOMPARE(V(w).laQuestion->text(), "Frage 1/3.");
    QCOMPARE(V(w).btQuestion->text(), "Antwort");
}

QTEST_MAIN(ErrorsTest)
#include "tst_errors.moc"
