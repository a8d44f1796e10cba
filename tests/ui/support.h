#pragma once

// Helpers for the window tests: a temporary working directory with a small catalogue and
// generated pictures, capture of the error dialog, and acting inside modal windows.

#include <QColor>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

#include "support/sample_catalogue.h"
#include "ui/common/errors.h"
#include "ui/help/help_desktop.h"
#include "ui/help/help_opener.h"
#include "ui/program/program.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QUrl>

#include <array>

class QPixmap;
class QWidget;

// One record line of a fixture catalogue, written in the file's fixed columns by MakeLine.
struct FixtureFlower {
    QString name{};
    QString lists = QStringLiteral("123");
    QString simpleName{};
    QString colors = QStringLiteral("W");
    QString period1 = QStringLiteral("0509");
    QString period2{};
    QString sciName{};
    QString altNames{};
};
QString CatalogueLine(const FixtureFlower& flower);

// The lines of a catalogue of invented flowers, as InventedFlowers describes them.
QStringList CatalogueLines(const InventedFlowers& sample);

// Three flowers, all in every list.
QStringList SmallCatalogue();

// The title pictures of the fixture: a red colour picture and a gray one.
inline const QColor kTitleColor{220, 30, 30};
inline const QColor kTitleGray{128, 128, 128};
// The black-and-white pictures of the flowers, and the marks' icons.
inline const QColor kFlowerGray{90, 90, 90};
inline const QColor kRightIcon{0, 160, 0};
inline const QColor kWrongIcon{200, 0, 0};
enum class Shown { Nothing, ColorTitle, GrayTitle, Other };
// Which of the title pictures a label shows, judged by its centre pixel.
Shown WhatIsShown(const QPixmap& pixmap);

// A temporary directory that is the working directory while the object lives.
class WorkDir {
public:
    WorkDir();
    ~WorkDir();
    WorkDir(const WorkDir&) = delete;
    WorkDir& operator=(const WorkDir&) = delete;

    QString Path() const { return dir_.path(); }
    void WriteCatalogue(const QStringList& lines) const;
    void WriteBytes(const QString& relativePath, const QByteArray& bytes) const;
    // A solid picture of 40 x 30 pixels; the format follows the file name's extension.
    void WritePicture(const QString& relativePath, const QColor& color) const;
    // The small catalogue and both title pictures.
    void WriteStandardData() const;
    // Pictures for the catalogue written before: flower i's colour picture in `color(i)` and its
    // black-and-white one in kFlowerGray, for the first `count` flowers (all when -1), passing over
    // names that no file can have (with a NUL); both title pictures and the marks' icons as well.
    void WriteCataloguePictures(const std::function<QColor(int i)>& color, int count = -1) const;

private:
    QString previous_;
    QTemporaryDir dir_;
};

// An error reporter for the windows under test: collects what would go to the error dialog.
class ErrorCapture : public ErrorReporter {
public:
    void Report(const QString& message) override { messages << message; }

    QStringList messages;
};

// The main window's controls, found by their object names.
struct MainView {
    explicit MainView(TfPetalix& window);
    QLabel* stTitle;
    QLabel* laQuestion;
    QPushButton* btQuestion;
    QLineEdit* edQuestion;
    QLabel* imFlower;
    QComboBox* cobNames;
    QLineEdit* edName;
    QCheckBox* cbList;
    QCheckBox* cbPicture;
    QTableWidget* sgEval;
    QLabel* Label1;
    QLabel* imEval;
    QWidget* centralwidget;
    QCheckBox *cbFlower1, *cbFlower2, *cbFlower3, *cbFlower4, *cbFlower5, *cbFlower6;
    QCheckBox *cbColor1, *cbColor2, *cbColor3, *cbColor4, *cbColor5, *cbColor6;
    QCheckBox *cbSeason1, *cbSeason2, *cbSeason3, *cbSeason4;
    std::array<QCheckBox*, 6> cbFlowers;
    std::array<QCheckBox*, 6> cbColors;
    std::array<QCheckBox*, 4> cbSeasons;
    QMenuBar* mMenu;
    QMenu *mQuiz, *mOptions, *mOptionsFlowers, *mHelp;
    QAction *mQuiz1, *mQuiz2, *mQuiz3, *mQuiz4, *mQuiz5, *mQuiz6, *mQuiz7, *mQuiz8, *mQuizExit;
    QAction *mOptionsQuestions, *mOptionsFlowers20, *mOptionsFlowers50, *mOptionsFlowersAll;
    QAction *mOptionsNamesShort, *mOptionsNamesSimple, *mOptionsGray, *mHelpHelp, *mHelpAbout;
};
MainView V(TfPetalix& window);

// The six-picture window's controls, found by their object names.
struct SixView {
    explicit SixView(TfFlowers& window);
    QLabel* laQuestion;
    QLabel *imFlower1, *imFlower2, *imFlower3, *imFlower4, *imFlower5, *imFlower6;
    QCheckBox *cbFlower1, *cbFlower2, *cbFlower3, *cbFlower4, *cbFlower5, *cbFlower6;
    QPushButton* btAnswer;
    std::array<QLabel*, 6> imFlowers;
    std::array<QCheckBox*, 6> cbFlowers;
};
SixView S(TfFlowers& window);

// What `label` shows: its text as it stands where Qt takes it as plain text, else the text of the
// HTML Qt reads in it.
QString ShownText(const QLabel* label);
// What a tooltip shows, read as Qt reads tooltips (as HTML where Qt::mightBeRichText says so).
QString ShownToolTip(const QString& tip);
// The name a screen reader reads for `widget`.
QString ScreenReaderName(QWidget* widget);

// The widget found under `root` by its accessible name, as a screen reader finds it; null when
// there is none or more than one visible widget has the name.
QWidget* ByAccessibleName(QWidget* root, const QString& name);

// Acting inside modal windows. The program opens them with exec(), which returns only when the
// window closes; a handler given here runs inside the window's own event loop, once the window is
// shown and has become the active window (so that keys reach it). The handler closes the window
// as the player would: one that leaves it open fails the test, naming the window, which is then
// closed only so that the test goes on. Both ways below rest on one watcher of modal windows.

// Acts on the next modal window that opens; handlers scheduled one after another take the
// windows in turn, before any ModalResponder. The returned flag turns true once `act` has run. A
// handler still waiting for its window when the test ends fails it (see ExpectModalHandlersDone).
std::shared_ptr<const bool> WhenModalOpens(std::function<void(QWidget* modal)> act);

// Acts on every modal window that opens while it lives, unless a WhenModalOpens handler waits.
class ModalResponder {
public:
    using Act = std::function<void(QWidget* modal)>;
    explicit ModalResponder(Act act);
    ~ModalResponder();
    ModalResponder(const ModalResponder&) = delete;
    ModalResponder& operator=(const ModalResponder&) = delete;

private:
    std::shared_ptr<const Act> act_;
};

// Handlers scheduled by WhenModalOpens that still wait for their window.
int ModalHandlersPending();
// Fails the running test when handlers scheduled by WhenModalOpens still wait for their window,
// and drops them, so that none acts in a later test.
void ExpectModalHandlersDone();

// Receives the documents the program asks the desktop to open (install it with
// QDesktopServices::setUrlHandler(scheme, &recorder, "open")), so that no browser starts.
class UrlRecorder : public QObject {
    Q_OBJECT
public slots:
    void open(const QUrl& url) { urls << url; }

public:
    QList<QUrl> urls;
};

// A desktop of the tests' own for the help (HelpOpener::SetDesktop): it says whether it shows
// pages, at once or when the test lets it (holdAnswers, Answer), and records what it is given.
class TestDesktop : public HelpDesktop {
public:
    // `showsPages`: its answer; `takes`: what Open returns for a document.
    TestDesktop(bool showsPages, bool takes) : showsPages(showsPages), takes(takes) {}

    void AskShowsPages(std::function<void(bool shows)> answer) override;
    bool Open(const QUrl& url) override;

    // Gives the answer held back (holdAnswers); false when none waits.
    bool Answer();

    bool showsPages;
    bool takes;
    bool holdAnswers = false;              // answer only on Answer()
    std::function<bool(const QUrl&)> open; // what Open does besides recording, if anything
    int asked = 0;                         // questions, answered or not
    QList<QUrl> opened;                    // every document and link given to Open

private:
    std::function<void(bool)> held_;
};

// While it lives, `desktop` is the desktop of `help`.
class UseDesktop {
public:
    UseDesktop(HelpOpener& help, HelpDesktop& desktop)
        : help_(help), previous_(help.SetDesktop(&desktop)) {}
    ~UseDesktop() { help_.SetDesktop(previous_); }
    UseDesktop(const UseDesktop&) = delete;
    UseDesktop& operator=(const UseDesktop&) = delete;

private:
    HelpOpener& help_;
    HelpDesktop* previous_;
};

// While it lives, the desktop of `help` shows pages: the program hands the page to
// QDesktopServices (where a UrlRecorder takes it) without asking the system's desktop.
class DesktopShowsPages {
public:
    explicit DesktopShowsPages(HelpOpener& help);
    DesktopShowsPages(const DesktopShowsPages&) = delete;
    DesktopShowsPages& operator=(const DesktopShowsPages&) = delete;

private:
    TestDesktop desktop_{true, true};
    UseDesktop use_;
};

// Watches named pipes that nothing may open while it lives. A thread of its own tries every few
// milliseconds to open each for writing, which succeeds only while a reader has it open; it notes
// the pipe and closes it at once, so that a reader waiting in open() (for a writer that would never
// come) is let go and sees the end of the pipe. A test that opens such a pipe therefore fails on
// Opened() instead of hanging.
class PipeWatch {
public:
    // Makes a named pipe at each path and watches it.
    explicit PipeWatch(const QStringList& pipes);
    ~PipeWatch();
    PipeWatch(const PipeWatch&) = delete;
    PipeWatch& operator=(const PipeWatch&) = delete;

    // The pipes found open so far.
    QStringList Opened() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

// The most resident memory the process has taken so far (VmHWM), in bytes.
qint64 PeakMemory();

// The shared base of the window tests. StartProgram writes the fixture data into a fresh working
// directory and starts the program as main does; FinishProgram closes it and checks that no error
// was reported unless the test took it with TakeErrors, that no window is left open and that
// every modal handler found its window.
class UiFixture : public QObject {
    Q_OBJECT
protected:
    void StartProgram(const std::function<void(const WorkDir&)>& writeData = {});
    void RestartProgram();
    void FinishProgram();
    QStringList TakeErrors();

    std::unique_ptr<WorkDir> dir_;
    // What the program is handed: the error reporter and the help, both kept across a restart.
    std::unique_ptr<ErrorCapture> errors_;
    std::unique_ptr<HelpOpener> help_;
    Program program_;
};

// Names of the top-level windows still shown; a test leaves none behind.
QStringList OpenWindows();

// Names of the widgets that take the keyboard focus with Tab, in focus-chain order from `first`,
// among the descendants of `area`.
QStringList TabChain(QWidget* first, QWidget* area);
