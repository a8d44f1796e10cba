// Help: the desktop shows the page where it can, otherwise the program's help window; F1 from the
// main window and from the six-picture window; links in the help window.

#include "support.h"

#include "ui/six_pictures/flowers.h"
#include "ui/help/help_opener.h"
#include "ui/help/help_window.h"
#include "ui/main_window/petalix.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QPointer>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QtTest>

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

// A desktop for `help` that records what it is given and reports `takes`.
struct FakeDesktop {
    FakeDesktop(HelpOpener& help, bool takes)
        : help(help), previous(help.SetDesktop([this, takes](const QUrl& url) {
              urls << url;
              return takes;
          })) {}
    ~FakeDesktop() { help.SetDesktop(previous); }
    FakeDesktop(const FakeDesktop&) = delete;
    FakeDesktop& operator=(const FakeDesktop&) = delete;
    QList<QUrl> urls;
    HelpOpener& help;
    DesktopOpener previous;
};

} // namespace

class HelpTest : public UiFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void desktopAskedForHtmlApplication_data();
    void desktopAskedForHtmlApplication();
    void helpWindowWhereDesktopCannot();
    void missingPageShowsNothing();
    void helpKeyInMainWindow();
    void helpKeyInSixPictureWindow();
    void linksInsideStayOutsideGoToDesktop();

private:
    QString HelpPath() const { return QDir(dir_->Path()).absoluteFilePath("help.html"); }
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

// The program's own opener asks xdg-mime which application shows HTML pages; a fake xdg-mime on
// the search path gives the answer.
void HelpTest::desktopAskedForHtmlApplication_data() {
    QTest::addColumn<QByteArray>("script"); // empty: no xdg-mime at all
    QTest::addColumn<bool>("desktopShows");

    QTest::newRow("no xdg-mime") << QByteArray() << false;
    QTest::newRow("no application") << QByteArray("exit 0") << false;
    QTest::newRow("query fails") << QByteArray("echo browser.desktop; exit 2") << false;
    QTest::newRow("application named")
        << QByteArray("[ \"$*\" = \"query default text/html\" ] && echo browser.desktop") << true;
}

void HelpTest::desktopAskedForHtmlApplication() {
#if !defined(Q_OS_UNIX) || defined(Q_OS_MACOS)
    QSKIP("xdg-mime is asked on free desktops only");
#endif
    QFETCH(QByteArray, script);
    QFETCH(bool, desktopShows);
    QTemporaryDir bin;
    if (!script.isEmpty()) {
        QFile program(bin.filePath("xdg-mime"));
        QVERIFY(program.open(QIODevice::WriteOnly));
        program.write("#!/bin/sh\n" + script + "\n");
        program.close();
        program.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(bin.path()));
    UrlRecorder recorder;
    QDesktopServices::setUrlHandler("file", &recorder, "open");
    const bool shows = DesktopShowsHtml();
    V(*program_.main).mHelpHelp->trigger();
    QDesktopServices::unsetUrlHandler("file");
    qputenv("PATH", path);

    QCOMPARE(shows, desktopShows);
    QCOMPARE(recorder.urls.size(), desktopShows ? 1 : 0);
    QCOMPARE(ShownHelp() != nullptr, !desktopShows);
    if (desktopShows)
        QCOMPARE(recorder.urls[0], QUrl::fromLocalFile(HelpPath()));
}

void HelpTest::helpWindowWhereDesktopCannot() {
    TfPetalix& w = *program_.main;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    {
        FakeDesktop desktop(*help_, true);
        V(w).mHelpHelp->trigger();
        QCOMPARE(desktop.urls, QList<QUrl>{QUrl::fromLocalFile(HelpPath())});
        QVERIFY(!ShownHelp());
    }
    FakeDesktop desktop(*help_, false);
    V(w).mHelpHelp->trigger();
    QCOMPARE(desktop.urls, QList<QUrl>{QUrl::fromLocalFile(HelpPath())});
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
    FakeDesktop desktop(*help_, false);
    V(*program_.main).mHelpHelp->trigger();
    QCOMPARE(desktop.urls.size(), 1);
    QVERIFY(!ShownHelp());
    QCOMPARE(OpenWindows(), QStringList{});
    QCOMPARE(TakeErrors(), QStringList{});
}

// F1 opens help from the main window; the window then works by keys alone: the text has the
// focus, PageDown scrolls, Tab reaches "Schließen", Escape closes.
void HelpTest::helpKeyInMainWindow() {
    FakeDesktop desktop(*help_, false);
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
    FakeDesktop desktop(*help_, false);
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
    FakeDesktop desktop(*help_, false);
    help_->Show(program_.main.get());
    TfHelp* help = ShownHelp();
    QVERIFY(help);
    QVERIFY(QTest::qWaitForWindowActive(help));
    QTextBrowser* text = Text(help);
    UrlRecorder outside;
    QDesktopServices::setUrlHandler("https", &outside, "open");
    const auto unset = qScopeGuard([] { QDesktopServices::unsetUrlHandler("https"); });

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
    QCOMPARE(outside.urls, QList<QUrl>{QUrl("https://example.org/lizenz")});
    QCOMPARE(ShownHelp(), help);
    QCOMPARE(text->source().adjusted(QUrl::RemoveFragment), QUrl::fromLocalFile(HelpPath()));
    QVERIFY(text->toPlainText().startsWith("Prüfhilfe\n"));
    QCOMPARE(desktop.urls.size(), 1); // the page itself, not its links
}

QTEST_MAIN(HelpTest)
#include "tst_help.moc"
