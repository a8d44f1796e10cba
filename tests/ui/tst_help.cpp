// Help: the desktop shows the page where it can, otherwise the program's help window, and it is
// asked without waiting; F1 from the main window and from the six-picture window; links in the
// help window, and the files a page may load and lead to (only those of its folder).

#include "support.h"

#include "ui/help/help_desktop.h"
#include "ui/help/help_opener.h"
#include "ui/help/help_window.h"
#include "ui/main_window/petalix.h"
#include "ui/six_pictures/flowers.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QPointer>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <QtTest>

#include <csignal>
#include <sys/types.h>

namespace {

// A page long enough to scroll, with a link within it and one to the outside near its top.
QByteArray FixturePage() {
    QByteArray page = "<!DOCTYPE html>\n<html lang=\"de\"><head><meta charset=\"utf-8\">"
                      "<title>Prüfhilfe</title></head><body>\n<h1>Prüfhilfe</h1>\n"
                      "<p><a href=\"#ende\">Zum Ende</a> – <a "
                      "href=\"https://example.org/lizenz\">Lizenz</a></p>\n";
    for (int i = 1; i <= 150; ++i)
        page += "<p>Absatz " + QByteArray::number(i) + "</p>\n";
    page += "<h2 id=\"ende\">Ende</h2>\n<p>Letzter Absatz</p>\n</body></html>\n";
    return page;
}

// The help window now shown, or null.
TfHelp* ShownHelp() {
    TfHelp* shown = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == kHelpWindowName && window->isVisible()) {
            if (shown)
                return nullptr; // never more than one
            shown = qobject_cast<TfHelp*>(window);
        }
    return shown;
}

QTextBrowser* Text(TfHelp* help) {
    return help->findChild<QTextBrowser*>("edHelp");
}

// Where a click lands on the link to `href`: inside its first letters.
QPoint LinkPoint(QTextBrowser* browser, const QString& href) {
    for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().anchorHref() == href) {
                QTextCursor cursor(browser->document());
                cursor.setPosition(it.fragment().position() + 1);
                return browser->cursorRect(cursor).center();
            }
    return {-1, -1};
}

// A test desktop in use by `help` while it lives: it shows pages or not, and takes what it is
// given or not.
struct FakeDesktop {
    FakeDesktop(HelpOpener& help, bool showsPages, bool takes = true)
        : desktop(showsPages, takes), use(help, desktop) {}
    TestDesktop desktop;
    UseDesktop use;
};

} // namespace

class HelpTest : public UiFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void systemDesktopAskedWithoutWaiting_data();
    void systemDesktopAskedWithoutWaiting();
    void helpDoesNotWaitForTheDesktop_data();
    void helpDoesNotWaitForTheDesktop();
    void desktopThatTakesNothingGetsTheHelpWindow();
    void helpWindowWhereDesktopCannot();
    void missingPageShowsNothing();
    void helpKeyInMainWindow();
    void helpKeyInSixPictureWindow();
    void linksInsideStayOutsideGoToDesktop();
    void pageLoadsOnlyFilesOfItsFolder_data();
    void pageLoadsOnlyFilesOfItsFolder();
    void linksLeadOnlyToPagesAndPicturesOfTheFolder_data();
    void linksLeadOnlyToPagesAndPicturesOfTheFolder();

private:
    QString HelpPath() const { return QDir(dir_->Path()).absoluteFilePath("help.html"); }
    // A folder "hilfe" beside "draussen", each with its files (see the function), and a help
    // window of its own showing "hilfe/help.html" with `body`; `outside` takes its links to the
    // outside.
    TfHelp* OpenFolderPage(const QByteArray& body, TfHelp::LinkOpener outside = {});
    QString Hilfe() const { return dir_->Path() + "/hilfe"; }
    QString Draussen() const { return dir_->Path() + "/draussen"; }
    // The named pipes of the folders: "fifo" and "fifo.html" in hilfe, "seite.html", "bild.png"
    // and "geheim" in draussen.
    QStringList PipesNothingOpens() const {
        return {Hilfe() + "/fifo", Draussen() + "/seite.html", Draussen() + "/bild.png",
                Draussen() + "/geheim"};
    }
    // Named pipes that the window's own opener may look at (and refuses), but nothing may read.
    QStringList PipesOnlyLookedAt() const {
        return {Hilfe() + "/fifo.png", Hilfe() + "/fifo.css", Hilfe() + "/rohr.html"};
    }
};

void HelpTest::init() {
    StartProgram([](const WorkDir& dir) {
        dir.WriteStandardData();
        dir.WriteBytes("help.html", FixturePage());
    });
}

void HelpTest::cleanup() {
    if (TfHelp* help = ShownHelp())
        help->close();
    FinishProgram();
}

// The program's own desktop asks xdg-mime which application shows HTML pages, in a process of its
// own, and counts a browser named by BROWSER; a fake xdg-mime on the search path gives the answer.
// While it is asked the window takes input; one that does not answer in time is ended, with the
// process it started, and counts as none.
void HelpTest::systemDesktopAskedWithoutWaiting_data() {
    QTest::addColumn<QByteArray>("script"); // empty: no xdg-mime at all
    QTest::addColumn<QByteArray>("browser"); // BROWSER
    QTest::addColumn<bool>("showsPages");

    QTest::newRow("no xdg-mime") << QByteArray() << QByteArray() << false;
    QTest::newRow("no application") << QByteArray("exit 0") << QByteArray() << false;
    QTest::newRow("query fails") << QByteArray("echo browser.desktop; exit 2") << QByteArray()
                                 << false;
    QTest::newRow("application named")
        << QByteArray("[ \"$*\" = \"query default text/html\" ] && echo browser.desktop")
        << QByteArray() << true;
    QTest::newRow("no application, but BROWSER set")
        << QByteArray("exit 0") << QByteArray("firefox") << true;
    QTest::newRow("no xdg-mime, but BROWSER set") << QByteArray() << QByteArray("lynx") << true;
    // It starts a process that lives on and never answers.
    QTest::newRow("no answer in time")
        << QByteArray("/bin/sleep 60 & echo $! > \"$0.child\"; wait") << QByteArray() << false;
}

void HelpTest::systemDesktopAskedWithoutWaiting() {
#if !defined(Q_OS_UNIX) || defined(Q_OS_MACOS)
    QSKIP("xdg-mime is asked on free desktops only");
#endif
    QFETCH(QByteArray, script);
    QFETCH(QByteArray, browser);
    QFETCH(bool, showsPages);
    QTemporaryDir bin;
    const QString fake = bin.filePath("xdg-mime");
    if (!script.isEmpty()) {
        QFile program(fake);
        QVERIFY(program.open(QIODevice::WriteOnly));
        program.write("#!/bin/sh\n" + script + "\n");
        program.close();
        program.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
    const QByteArray path = qgetenv("PATH");
    const QByteArray browserBefore = qgetenv("BROWSER");
    qputenv("PATH", QFile::encodeName(bin.path()));
    qputenv("BROWSER", browser);
    const auto restore = qScopeGuard([&] {
        qputenv("PATH", path);
        qputenv("BROWSER", browserBefore);
    });

    SystemDesktop desktop;
    int answers = 0;
    bool answer = !showsPages;
    desktop.AskShowsPages([&](bool shows) {
        ++answers;
        answer = shows;
    });
    QCOMPARE(answers, 0); // never within the question: the window goes on
    // Meanwhile the event loop runs: a timer fires before the answer comes.
    bool ticked = false;
    QTimer::singleShot(0, [&] { ticked = answers == 0; });
    QTRY_VERIFY_WITH_TIMEOUT(answers > 0, 10000);
    QCOMPARE(answers, 1);
    QCOMPARE(answer, showsPages);
    if (QFile::exists(fake + ".child")) {
        // The window went on meanwhile; the query was ended, and what it started with it.
        QVERIFY(ticked);
        QFile child(fake + ".child");
        QVERIFY(child.open(QIODevice::ReadOnly));
        const pid_t pid = child.readAll().trimmed().toInt();
        QVERIFY(pid > 0);
        QTRY_VERIFY(::kill(pid, 0) != 0);
    }
}

// F1 and "Hilfe" do not wait for the desktop's answer: the window takes input meanwhile, and asked
// again before the answer comes, the opener asks nothing more; the one answer shows the page once.
void HelpTest::helpDoesNotWaitForTheDesktop_data() {
    QTest::addColumn<bool>("showsPages");
    QTest::newRow("the desktop shows pages") << true;
    QTest::newRow("the desktop has nothing") << false;
}

void HelpTest::helpDoesNotWaitForTheDesktop() {
    QFETCH(bool, showsPages);
    FakeDesktop fake(*help_, showsPages);
    fake.desktop.holdAnswers = true;
    TfPetalix& w = *program_.main;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(w.focusWidget() ? w.focusWidget() : &w, Qt::Key_F1);
    QVERIFY(help_->Asking());
    QCOMPARE(fake.desktop.asked, 1);
    // The window takes input while the desktop is asked.
    V(w).mQuiz3->trigger();
    QCOMPARE(V(w).stTitle->text(), "Petalix: Blütenfarben (Farbe).");
    QTest::keyClick(w.focusWidget() ? w.focusWidget() : &w, Qt::Key_F1);
    V(w).mHelpHelp->trigger();
    QCOMPARE(fake.desktop.asked, 1);
    QVERIFY(!ShownHelp());
    QCOMPARE(fake.desktop.opened, QList<QUrl>{});

    QVERIFY(fake.desktop.Answer());
    QVERIFY(!help_->Asking());
    if (showsPages) {
        QCOMPARE(fake.desktop.opened, QList<QUrl>{QUrl::fromLocalFile(HelpPath())});
        QVERIFY(!ShownHelp());
    } else {
        QCOMPARE(fake.desktop.opened, QList<QUrl>{});
        QVERIFY(ShownHelp());
    }
    QVERIFY(!fake.desktop.Answer());
    // Asked anew afterwards.
    QTest::keyClick(w.focusWidget() ? w.focusWidget() : &w, Qt::Key_F1);
    QCOMPARE(fake.desktop.asked, 2);
    QVERIFY(fake.desktop.Answer());
    QCOMPARE(fake.desktop.opened.size(), showsPages ? 2 : 0);
}

// Where the desktop shows pages but cannot be made to take this one (no opener starts), the help
// window shows it.
void HelpTest::desktopThatTakesNothingGetsTheHelpWindow() {
    FakeDesktop fake(*help_, true, false);
    V(*program_.main).mHelpHelp->trigger();
    QCOMPARE(fake.desktop.opened, QList<QUrl>{QUrl::fromLocalFile(HelpPath())});
    QVERIFY(ShownHelp());
}

void HelpTest::helpWindowWhereDesktopCannot() {
    TfPetalix& w = *program_.main;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    {
        FakeDesktop fake(*help_, true);
        V(w).mHelpHelp->trigger();
        QCOMPARE(fake.desktop.opened, QList<QUrl>{QUrl::fromLocalFile(HelpPath())});
        QVERIFY(!ShownHelp());
    }
    FakeDesktop fake(*help_, false);
    V(w).mHelpHelp->trigger();
    QCOMPARE(fake.desktop.asked, 1);
    QCOMPARE(fake.desktop.opened, QList<QUrl>{}); // the desktop has nothing for pages
    TfHelp* help = ShownHelp();
    QVERIFY(help);
    QVERIFY(QTest::qWaitForWindowExposed(help));
    QCOMPARE(help->windowTitle(), "Petalix – Hilfe");
    QCOMPARE(help->windowModality(), Qt::NonModal);
    QCOMPARE(help->parentWidget(), &w);
    QCOMPARE(Text(help)->source(), QUrl::fromLocalFile(HelpPath()));
    QCOMPARE(Text(help)->document()->metaInformation(QTextDocument::DocumentTitle), "Prüfhilfe");
    QVERIFY(Text(help)->toPlainText().startsWith("Prüfhilfe\n"));
    QCOMPARE(Text(help)->searchPaths(), QStringList{dir_->Path()});

    // "Hilfe" again brings the same window forward; "Schließen" closes it.
    V(w).mHelpHelp->trigger();
    QCOMPARE(ShownHelp(), help);
    QPointer<TfHelp> closing = help;
    auto* close = help->findChild<QPushButton*>("btClose");
    QCOMPARE(close->text(), "Schließen");
    QTest::mouseClick(close, Qt::LeftButton);
    QVERIFY(!ShownHelp());
    QTRY_VERIFY(!closing); // deleted once closed
    QCOMPARE(TakeErrors(), QStringList{});
}

void HelpTest::missingPageShowsNothing() {
    QVERIFY(QFile::remove(HelpPath()));
    FakeDesktop fake(*help_, false);
    V(*program_.main).mHelpHelp->trigger();
    QCOMPARE(fake.desktop.asked, 1);
    QVERIFY(!ShownHelp());
    QCOMPARE(OpenWindows(), QStringList{});
    QCOMPARE(TakeErrors(), QStringList{});
}

// F1 opens help from the main window; the window then works by keys alone: the text has the
// focus, PageDown scrolls, Tab reaches "Schließen", Escape closes.
void HelpTest::helpKeyInMainWindow() {
    FakeDesktop fake(*help_, false);
    TfPetalix& w = *program_.main;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(w.focusWidget() ? w.focusWidget() : &w, Qt::Key_F1);
    TfHelp* help = ShownHelp();
    QVERIFY(help);
    QVERIFY(QTest::qWaitForWindowActive(help));
    QCOMPARE(help->windowModality(), Qt::NonModal);
    QTextBrowser* text = Text(help);
    QCOMPARE(help->focusWidget(), text);
    QCOMPARE(text->verticalScrollBar()->value(), 0);
    QTest::keyClick(text, Qt::Key_PageDown);
    const int afterPage = text->verticalScrollBar()->value();
    QVERIFY(afterPage > 0);
    QTest::keyClick(text, Qt::Key_Down);
    QVERIFY(text->verticalScrollBar()->value() > afterPage);
    QCOMPARE(TabChain(text, help), (QStringList{"edHelp", "btClose"}));

    QTest::keyClick(help->focusWidget(), Qt::Key_Escape);
    QVERIFY(!ShownHelp());
    QVERIFY(w.isVisible());
}

// F1 in the open six-picture window opens help over it, modal, so it takes input; closing help
// leaves the six pictures open, and they still close only by "Antwort".
void HelpTest::helpKeyInSixPictureWindow() {
    FakeDesktop fake(*help_, false);
    TfFlowers& f = *program_.flowers;
    program_.main->show();
    QVERIFY(QTest::qWaitForWindowExposed(program_.main.get()));
    bool helpOnTop = false, helpClosed = false, sixOpenAfterEscape = false, closedByAnswer = false;
    const auto acted = WhenModalOpens([&](QWidget* modal) {
        if (modal != &f || !QTest::qWaitForWindowActive(&f))
            return;
        QTest::keyClick(f.focusWidget() ? f.focusWidget() : &f, Qt::Key_F1);
        QPointer<TfHelp> help = ShownHelp();
        if (!help)
            return;
        helpOnTop = help->windowModality() == Qt::ApplicationModal &&
                    QApplication::activeModalWidget() == help && help->parentWidget() == &f &&
                    QTest::qWaitForWindowActive(help);
        QTest::keyClick(help->focusWidget(), Qt::Key_Escape);
        helpClosed = !ShownHelp();
        QTest::keyClick(f.focusWidget() ? f.focusWidget() : &f, Qt::Key_Escape);
        sixOpenAfterEscape = f.isVisible();
        QTest::mouseClick(S(f).btAnswer, Qt::LeftButton);
        closedByAnswer = !f.isVisible();
    });
    f.exec();
    QVERIFY(*acted);
    QVERIFY(helpOnTop);
    QVERIFY(helpClosed);
    QVERIFY(sixOpenAfterEscape);
    QVERIFY(closedByAnswer);
}

// A link within the page scrolls the window to its target (by keys: Tab to the link, Return); a
// link to the outside goes to the desktop, and the window keeps its page.
void HelpTest::linksInsideStayOutsideGoToDesktop() {
    FakeDesktop fake(*help_, false);
    help_->Show(program_.main.get());
    TfHelp* help = ShownHelp();
    QVERIFY(help);
    QVERIFY(QTest::qWaitForWindowActive(help));
    QTextBrowser* text = Text(help);
    QTest::keyClick(text, Qt::Key_Tab);
    QCOMPARE(help->focusWidget(), text); // on the first link, not yet on "Schließen"
    QTest::keyClick(text, Qt::Key_Return);
    QUrl target = QUrl::fromLocalFile(HelpPath());
    target.setFragment("ende");
    QCOMPARE(text->source(), target);
    // The target stands near the end: the page scrolls as far as it goes.
    QTRY_VERIFY(text->verticalScrollBar()->value() > 0);
    QCOMPARE(text->verticalScrollBar()->value(), text->verticalScrollBar()->maximum());

    text->verticalScrollBar()->setValue(0);
    const QPoint link = LinkPoint(text, "https://example.org/lizenz");
    QVERIFY(text->viewport()->rect().contains(link));
    QTest::mouseClick(text->viewport(), Qt::LeftButton, {}, link);
    QCOMPARE(ShownHelp(), help);
    QCOMPARE(text->source().adjusted(QUrl::RemoveFragment), QUrl::fromLocalFile(HelpPath()));
    QVERIFY(text->toPlainText().startsWith("Prüfhilfe\n"));
    QCOMPARE(fake.desktop.opened, QList<QUrl>{QUrl("https://example.org/lizenz")});
}

TfHelp* HelpTest::OpenFolderPage(const QByteArray& body, TfHelp::LinkOpener outside) {
    dir_->WriteBytes("hilfe/help.html",
                     "<html><head><meta charset=\"utf-8\"><title>Hilfe</title></head><body>"
                     "<p>Hilfeseite</p>" +
                         body + "</body></html>\n");
    dir_->WriteBytes("hilfe/zweite.html", "<html><body><p>Zweite Seite</p></body></html>\n");
    dir_->WriteBytes("hilfe/unter/dritte.html", "<html><body><p>Dritte Seite</p></body></html>\n");
    dir_->WriteBytes("hilfe/notiz.txt", "Notiz\n");
    dir_->WritePicture("hilfe/bild.png", Qt::red);
    dir_->WriteBytes("hilfe/kein-bild.png", "kein Bild");
    dir_->WritePicture("draussen/fremd.png", Qt::blue);
    dir_->WriteBytes("draussen/fremd.html", "<html><body><p>Fremde Seite</p></body></html>\n");
    QFile::link("/dev/zero", Hilfe() + "/null.png");
    QFile::link("../draussen/fremd.png", Hilfe() + "/verweis.png");
    QFile::link("../draussen/fremd.html", Hilfe() + "/verweis.html");
    QFile::link("../draussen", Hilfe() + "/weg");
    auto* help = new TfHelp(
        *errors_, outside ? outside : [](const QUrl&) { return true; });
    help->ShowPage(Hilfe() + "/help.html");
    help->show();
    if (!QTest::qWaitForWindowExposed(help))
        qWarning("the help window is not shown");
    return help;
}

void HelpTest::pageLoadsOnlyFilesOfItsFolder_data() {
    QTest::addColumn<QByteArray>("tag");
    QTest::addColumn<QString>("resource"); // as the tag names it
    QTest::addColumn<QSize>("shown");      // the picture's size; 1 x 1: left out

    const QSize out(1, 1);
    QTest::newRow("a picture of the folder")
        << QByteArray("<img src=\"bild.png\">") << "bild.png" << QSize(40, 30);
    QTest::newRow("a named pipe") << QByteArray("<img src=\"fifo\">") << "fifo" << out;
    QTest::newRow("a named pipe with a picture's name")
        << QByteArray("<img src=\"fifo.png\">") << "fifo.png" << out;
    QTest::newRow("/dev/zero") << QByteArray("<img src=\"/dev/zero\">") << "/dev/zero" << out;
    QTest::newRow("a link to /dev/zero")
        << QByteArray("<img src=\"null.png\">") << "null.png" << out;
    QTest::newRow("a picture outside")
        << QByteArray("<img src=\"../draussen/fremd.png\">") << "../draussen/fremd.png" << out;
    QTest::newRow("a link to a picture outside")
        << QByteArray("<img src=\"verweis.png\">") << "verweis.png" << out;
    QTest::newRow("a named pipe outside")
        << QByteArray("<img src=\"../draussen/bild.png\">") << "../draussen/bild.png" << out;
    QTest::newRow("a file URL outside")
        << QByteArray("<img src=\"file:///etc/hostname\">") << "file:///etc/hostname" << out;
    QTest::newRow("no picture") << QByteArray("<img src=\"kein-bild.png\">") << "kein-bild.png"
                                << out;
    QTest::newRow("a style sheet that is a named pipe")
        << QByteArray("<link rel=\"stylesheet\" href=\"fifo.css\">") << "" << QSize();
    QTest::newRow("a style sheet outside")
        << QByteArray("<link rel=\"stylesheet\" href=\"../draussen/geheim\">") << "" << QSize();
}

// Every file a page loads is read by the window itself, only where it is a picture (or style
// sheet) inside the page's folder and a regular file: a pipe holds nothing up, /dev/zero takes no
// memory, and nothing outside the folder is opened, by the window or by Qt's text document.
void HelpTest::pageLoadsOnlyFilesOfItsFolder() {
    QFETCH(QByteArray, tag);
    QFETCH(QString, resource);
    QFETCH(QSize, shown);
    QVERIFY(QDir().mkpath(Hilfe() + "/unter") && QDir().mkpath(Draussen()));
    PipeWatch never(PipesNothingOpens());
    PipeWatch looked(PipesOnlyLookedAt());
    const qint64 peak = PeakMemory();
    TfHelp* help = OpenFolderPage("<p>" + tag + "</p>");
    QTextBrowser* text = Text(help);
    text->document()->documentLayout()->documentSize(); // every picture loaded
    QCoreApplication::processEvents();
    QVERIFY(text->toPlainText().startsWith("Hilfeseite"));
    if (!resource.isEmpty()) {
        const QVariant loaded = text->document()->resource(QTextDocument::ImageResource, resource);
        QCOMPARE(loaded.userType(), QMetaType::QPixmap);
        QCOMPARE(qvariant_cast<QPixmap>(loaded).size(), shown);
    }
    QCOMPARE(never.Opened(), QStringList{});
    QVERIFY2(PeakMemory() - peak < 256LL << 20,
             qPrintable(QString::number((PeakMemory() - peak) >> 20) + " MB more"));
    help->close();
    QCOMPARE(TakeErrors(), QStringList{});
}

void HelpTest::linksLeadOnlyToPagesAndPicturesOfTheFolder_data() {
    QTest::addColumn<QString>("href");
    QTest::addColumn<QString>("shown"); // the start of the text shown after the click
    QTest::addColumn<bool>("wayBack");  // a line with "Zurück zur Hilfe" in place of the page

    const QString outside = "Dieser Verweis führt aus dem Ordner der Hilfe hinaus: „";
    QTest::newRow("another page of the folder") << "zweite.html"
                                                << "Zweite Seite" << false;
    QTest::newRow("a page in a subfolder") << "unter/dritte.html"
                                           << "Dritte Seite" << false;
    QTest::newRow("a picture of the folder") << "bild.png"
                                             << "\uFFFC" << true;
    QTest::newRow("../../etc/passwd")
        << "../../../../../../../../../../etc/passwd" << outside << true;
    QTest::newRow("file:///etc/hostname") << "file:///etc/hostname" << outside << true;
    QTest::newRow("/proc/self/environ") << "/proc/self/environ" << outside << true;
    QTest::newRow("a page outside") << "../draussen/fremd.html" << outside << true;
    QTest::newRow("a named pipe outside") << "../draussen/seite.html" << outside << true;
    QTest::newRow("a link to a page outside") << "verweis.html" << outside << true;
    QTest::newRow("through a linked folder") << "weg/seite.html" << outside << true;
    QTest::newRow("a file that is no page") << "notiz.txt"
                                            << "„" + QDir::toNativeSeparators("HILFE/notiz.txt") +
                                                   "“ ist keine Seite und kein Bild der "
                                                   "Hilfe; die Hilfe zeigt es nicht."
                                            << true;
    QTest::newRow("a named pipe in the folder") << "fifo"
                                                << "„" + QDir::toNativeSeparators("HILFE/fifo") +
                                                       "“ ist keine Seite und kein Bild der "
                                                       "Hilfe; die Hilfe zeigt es nicht."
                                                << true;
    QTest::newRow("a named pipe with a page's name")
        << "rohr.html"
        << "Die Seite „" + QDir::toNativeSeparators("HILFE/rohr.html") +
               "“ kann nicht geöffnet werden. Das ist keine gewöhnliche Datei, sondern eine "
               "benannte Pipe (FIFO)."
        << true;
    QTest::newRow("a missing page")
        << "fehlt.html"
        << "Die Seite „" + QDir::toNativeSeparators("HILFE/fehlt.html") + "“ gibt es nicht."
        << true;
    QTest::newRow("a mail address nothing takes")
        << "mailto:hilfe@example.org"
        << "Für den Verweis „mailto:hilfe@example.org“ ist auf diesem Rechner kein Programm "
           "eingerichtet."
        << true;
    QTest::newRow("a web page the desktop takes") << "https://example.org/"
                                                  << "Hilfeseite" << false;
}

// A link to a page or picture of the folder opens in the window; a link that leads out of the
// folder (by "..", an absolute path, a file URL, a symbolic link), or to a file that is no page or
// picture, shows a line in place of the page, with the way back; no file outside the folder is
// opened. Links of other kinds go to the desktop; where it takes none the window says so.
void HelpTest::linksLeadOnlyToPagesAndPicturesOfTheFolder() {
    QFETCH(QString, href);
    QFETCH(QString, shown);
    QFETCH(bool, wayBack);
    shown.replace("HILFE", Hilfe());
    QVERIFY(QDir().mkpath(Hilfe() + "/unter") && QDir().mkpath(Draussen()));
    PipeWatch never(PipesNothingOpens());
    PipeWatch looked(PipesOnlyLookedAt());
    QList<QUrl> given;
    TfHelp* help = OpenFolderPage("<p><a href=\"" + href.toUtf8() + "\">Verweis</a></p>",
                                  [&](const QUrl& link) {
                                      given << link;
                                      return link.scheme() != "mailto";
                                  });
    QTextBrowser* text = Text(help);
    const QPoint link = LinkPoint(text, href);
    QVERIFY(text->viewport()->rect().contains(link));
    QTest::mouseClick(text->viewport(), Qt::LeftButton, {}, link);
    QVERIFY2(text->toPlainText().startsWith(shown), qPrintable(text->toPlainText()));
    const bool external = href.startsWith("mailto:") || href.startsWith("https:");
    QCOMPARE(given, external ? QList<QUrl>{QUrl(href)} : QList<QUrl>{});
    QVERIFY(!text->toPlainText().contains("root:"));
    if (wayBack) {
        QVERIFY(text->toPlainText().endsWith("Zurück zur Hilfe"));
        const QPoint back = LinkPoint(text, TfHelp::BackLink().toString());
        QVERIFY(text->viewport()->rect().contains(back));
        QTest::mouseClick(text->viewport(), Qt::LeftButton, {}, back);
        QVERIFY2(text->toPlainText().startsWith("Hilfeseite"), qPrintable(text->toPlainText()));
    }
    if (href == "bild.png") {
        // The picture itself, read by the window.
        const QVariant picture = text->document()->resource(
            QTextDocument::ImageResource, QUrl::fromLocalFile(Hilfe() + "/bild.png"));
        QCOMPARE(qvariant_cast<QPixmap>(picture).size(), QSize(40, 30));
    }
    QCOMPARE(never.Opened(), QStringList{});
    help->close();
    QCOMPARE(TakeErrors(), QStringList{});
}

QTEST_MAIN(HelpTest)
#include "tst_help.moc"
