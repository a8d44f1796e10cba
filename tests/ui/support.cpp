#include "support.h"

#include "catalogue/names.h"
#include "catalogue/reader.h"
#include "support/record_line.h"
#include "ui/six_pictures/flowers.h"
#include "ui/main_window/petalix.h"
#include "ui/program/program.h"
#include "ui/common/text.h"
#include <QAbstractButton>
#include <utility>

#include <QAccessible>
#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QTextDocument>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool Near(const QColor& a, const QColor& b) {
    constexpr int tolerance = 24;
    return std::abs(a.red() - b.red()) < tolerance && std::abs(a.green() - b.green()) < tolerance &&
           std::abs(a.blue() - b.blue()) < tolerance;
}

} // namespace

QString CatalogueLine(const FixtureFlower& f) {
    return QString::fromStdString(MakeLine(Record{.name = f.name.toStdString(),
                                                  .lists = f.lists.toStdString(),
                                                  .simple = f.simpleName.toStdString(),
                                                  .colors = f.colors.toStdString(),
                                                  .period1 = f.period1.toStdString(),
                                                  .period2 = f.period2.toStdString(),
                                                  .sci = f.sciName.toStdString(),
                                                  .alt = f.altNames.toStdString()}));
}

QStringList CatalogueLines(const InventedFlowers& sample) {
    QStringList lines;
    for (const std::string& line : SampleLines(sample))
        lines << QString::fromStdString(line);
    return lines;
}

QStringList SmallCatalogue() {
    return {
        CatalogueLine({.name = "Echte Kamille",
                       .simpleName = "Kamille",
                       .colors = "Wg",
                       .sciName = "Matricaria chamomilla",
                       .altNames = "Feldkamille, Apothekerkamille"}),
        CatalogueLine({.name = "Gänseblümchen", .period1 = "0311", .sciName = "Bellis perennis"}),
        CatalogueLine({.name = "Kleinblütige Königskerze",
                       .simpleName = "Königskerze",
                       .colors = "G",
                       .period1 = "0608",
                       .sciName = "Verbascum thapsus"}),
    };
}

Shown WhatIsShown(const QPixmap& pixmap) {
    if (pixmap.isNull())
        return Shown::Nothing;
    const QImage image = pixmap.toImage();
    const QColor centre = image.pixelColor(image.width() / 2, image.height() / 2);
    if (Near(centre, kTitleColor))
        return Shown::ColorTitle;
    if (Near(centre, kTitleGray))
        return Shown::GrayTitle;
    return Shown::Other;
}

WorkDir::WorkDir() : previous_(QDir::currentPath()) {
    QDir::setCurrent(dir_.path());
}

WorkDir::~WorkDir() {
    QDir::setCurrent(previous_);
}

void WorkDir::WriteCatalogue(const QStringList& lines) const {
    WriteBytes(QStringLiteral("Blumen.txt"), (lines.join(u'\n') + u'\n').toUtf8());
}

void WorkDir::WriteBytes(const QString& relativePath, const QByteArray& bytes) const {
    const QString path = dir_.filePath(relativePath);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write fixture file %s", qPrintable(path));
}

void WorkDir::WritePicture(const QString& relativePath, const QColor& color) const {
    const QString path = dir_.filePath(relativePath);
    QDir().mkpath(QFileInfo(path).path());
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(color);
    if (!image.save(path))
        qFatal("cannot write fixture picture %s", qPrintable(path));
}

void WorkDir::WriteStandardData() const {
    WriteCatalogue(SmallCatalogue());
    WritePicture(QStringLiteral("pics/Blumen.jpg"), kTitleColor);
    WritePicture(QStringLiteral("pics/Blumen2.jpg"), kTitleGray);
}

void WorkDir::WriteCataloguePictures(const std::function<QColor(int i)>& color, int count) const {
    WritePicture(QStringLiteral("pics/Blumen.jpg"), kTitleColor);
    WritePicture(QStringLiteral("pics/Blumen2.jpg"), kTitleGray);
    WritePicture(QStringLiteral("correct.png"), kRightIcon);
    WritePicture(QStringLiteral("false.png"), kWrongIcon);
    TFlowers flowers;
    ReadFlowersFrom(dir_.filePath(QStringLiteral("Blumen.txt")).toStdString(), flowers);
    for (size_t i = 0; i < flowers.size() && (count < 0 || int(i) < count); ++i) {
        if (flowers[i].Name.find('\0') != std::string::npos)
            continue;
        WritePicture(Qt8(PictureFile(flowers[i].Name, kPicColor)), color(int(i)));
        WritePicture(Qt8(PictureFile(flowers[i].Name, kPicGray)), kFlowerGray);
    }
}

void TestDesktop::AskShowsPages(std::function<void(bool shows)> answer) {
    ++asked;
    if (holdAnswers)
        held_ = std::move(answer);
    else
        answer(showsPages);
}

bool TestDesktop::Answer() {
    if (!held_)
        return false;
    std::exchange(held_, {})(showsPages);
    return true;
}

bool TestDesktop::Open(const QUrl& url) {
    opened << url;
    if (open)
        return open(url);
    return takes;
}

struct PipeWatch::State {
    std::vector<QByteArray> pipes;
    std::atomic<bool> stop{false};
    mutable std::mutex lock;
    QStringList opened;
    std::thread watcher;
};

PipeWatch::PipeWatch(const QStringList& pipes) : state_(std::make_unique<State>()) {
    for (const QString& pipe : pipes) {
        const QByteArray path = QFile::encodeName(pipe);
        if (::mkfifo(path.constData(), 0600) != 0)
            qFatal("cannot make the named pipe %s", path.constData());
        state_->pipes.push_back(path);
    }
    state_->watcher = std::thread([state = state_.get()] {
        while (!state->stop) {
            for (const QByteArray& pipe : state->pipes) {
                const int fd = ::open(pipe.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd < 0)
                    continue; // no reader (ENXIO)
                ::close(fd);
                const std::lock_guard held(state->lock);
                if (!state->opened.contains(QFile::decodeName(pipe)))
                    state->opened << QFile::decodeName(pipe);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
}

PipeWatch::~PipeWatch() {
    state_->stop = true;
    state_->watcher.join();
}

QStringList PipeWatch::Opened() const {
    const std::lock_guard held(state_->lock);
    return state_->opened;
}

qint64 PeakMemory() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    return -1;
}

DesktopShowsPages::DesktopShowsPages(HelpOpener& help) : use_(help, desktop_) {
    desktop_.open = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
}

namespace {

template <typename T> T* Find(QObject& root, const char* name) {
    T* found = root.findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

} // namespace

#define FIND(type, name) name = Find<type>(w, #name)

MainView::MainView(TfPetalix& w) {
    FIND(QLabel, stTitle);
    FIND(QLabel, laQuestion);
    FIND(QPushButton, btQuestion);
    FIND(QLineEdit, edQuestion);
    FIND(QLabel, imFlower);
    FIND(QComboBox, cobNames);
    FIND(QLineEdit, edName);
    FIND(QCheckBox, cbList);
    FIND(QCheckBox, cbPicture);
    FIND(QTableWidget, sgEval);
    FIND(QLabel, Label1);
    FIND(QLabel, imEval);
    FIND(QWidget, centralwidget);
    FIND(QCheckBox, cbFlower1);
    FIND(QCheckBox, cbFlower2);
    FIND(QCheckBox, cbFlower3);
    FIND(QCheckBox, cbFlower4);
    FIND(QCheckBox, cbFlower5);
    FIND(QCheckBox, cbFlower6);
    FIND(QCheckBox, cbColor1);
    FIND(QCheckBox, cbColor2);
    FIND(QCheckBox, cbColor3);
    FIND(QCheckBox, cbColor4);
    FIND(QCheckBox, cbColor5);
    FIND(QCheckBox, cbColor6);
    FIND(QCheckBox, cbSeason1);
    FIND(QCheckBox, cbSeason2);
    FIND(QCheckBox, cbSeason3);
    FIND(QCheckBox, cbSeason4);
    cbFlowers = {cbFlower1, cbFlower2, cbFlower3, cbFlower4, cbFlower5, cbFlower6};
    cbColors = {cbColor1, cbColor2, cbColor3, cbColor4, cbColor5, cbColor6};
    cbSeasons = {cbSeason1, cbSeason2, cbSeason3, cbSeason4};
    FIND(QMenuBar, mMenu);
    FIND(QMenu, mQuiz);
    FIND(QMenu, mOptions);
    FIND(QMenu, mOptionsFlowers);
    FIND(QMenu, mHelp);
    FIND(QAction, mQuiz1);
    FIND(QAction, mQuiz2);
    FIND(QAction, mQuiz3);
    FIND(QAction, mQuiz4);
    FIND(QAction, mQuiz5);
    FIND(QAction, mQuiz6);
    FIND(QAction, mQuiz7);
    FIND(QAction, mQuiz8);
    FIND(QAction, mQuizExit);
    FIND(QAction, mOptionsQuestions);
    FIND(QAction, mOptionsFlowers20);
    FIND(QAction, mOptionsFlowers50);
    FIND(QAction, mOptionsFlowersAll);
    FIND(QAction, mOptionsNamesShort);
    FIND(QAction, mOptionsNamesSimple);
    FIND(QAction, mOptionsGray);
    FIND(QAction, mHelpHelp);
    FIND(QAction, mHelpAbout);
}

MainView V(TfPetalix& window) {
    return MainView(window);
}

SixView::SixView(TfFlowers& w) {
    FIND(QLabel, laQuestion);
    FIND(QLabel, imFlower1);
    FIND(QLabel, imFlower2);
    FIND(QLabel, imFlower3);
    FIND(QLabel, imFlower4);
    FIND(QLabel, imFlower5);
    FIND(QLabel, imFlower6);
    FIND(QCheckBox, cbFlower1);
    FIND(QCheckBox, cbFlower2);
    FIND(QCheckBox, cbFlower3);
    FIND(QCheckBox, cbFlower4);
    FIND(QCheckBox, cbFlower5);
    FIND(QCheckBox, cbFlower6);
    FIND(QPushButton, btAnswer);
    imFlowers = {imFlower1, imFlower2, imFlower3, imFlower4, imFlower5, imFlower6};
    cbFlowers = {cbFlower1, cbFlower2, cbFlower3, cbFlower4, cbFlower5, cbFlower6};
}

#undef FIND

SixView S(TfFlowers& window) {
    return SixView(window);
}

QString ShownText(const QLabel* label) {
    const bool rich = label->textFormat() == Qt::RichText ||
                      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    if (!rich)
        return label->text();
    QTextDocument html;
    html.setHtml(label->text());
    return html.toPlainText();
}

QString ShownToolTip(const QString& tip) {
    if (!Qt::mightBeRichText(tip))
        return tip;
    QTextDocument html;
    html.setHtml(tip);
    return html.toPlainText();
}

QString ScreenReaderName(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

QWidget* ByAccessibleName(QWidget* root, const QString& name) {
    QWidget* found = nullptr;
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(root))
            continue;
        const QString accessible = widget->accessibleName().isEmpty()
                                       ? (qobject_cast<QAbstractButton*>(widget)
                                              ? qobject_cast<QAbstractButton*>(widget)->text()
                                              : QString())
                                       : widget->accessibleName();
        if (accessible != name)
            continue;
        if (found)
            return nullptr;
        found = widget;
    }
    return found;
}

namespace {

using ModalAct = std::function<void(QWidget* modal)>;

// How a failure names a window: its object name (or its class) and its title.
QString WindowName(const QWidget* window) {
    const QString name = window->objectName().isEmpty()
                             ? QString::fromLatin1(window->metaObject()->className())
                             : window->objectName();
    return name + " „" + window->windowTitle() + "“";
}

// Lets the event loop run until `window` is the active window, the one that takes the keys, or
// has gone; false after five seconds without.
bool WaitUntilActive(const QPointer<QWidget>& window) {
    QElapsedTimer waited;
    waited.start();
    // Wakes the wait below now and then, so that the time limit holds without any event.
    QTimer wake;
    wake.start(100);
    while (window && window->isVisible() && !window->isActiveWindow()) {
        if (waited.hasExpired(5000))
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// The one watcher of modal windows behind WhenModalOpens and ModalResponder: an event filter on
// the application sees a modal window shown and queues its handler, which then runs inside the
// window's own event loop.
class ModalWatch : public QObject {
public:
    static ModalWatch& Get() {
        static QPointer<ModalWatch> watch;
        if (!watch) {
            watch = new ModalWatch(qApp);
            qApp->installEventFilter(watch);
        }
        return *watch;
    }

    void AddOnce(ModalAct act, std::shared_ptr<bool> acted) {
        once_.push_back({std::move(act), std::move(acted)});
    }
    void AddResponder(const std::shared_ptr<const ModalAct>& act) { responders_.push_back(act); }
    void RemoveResponder(const std::shared_ptr<const ModalAct>& act) {
        std::erase_if(responders_, [&](const auto& held) { return held.lock() == act; });
    }
    int Pending() const { return static_cast<int>(once_.size()); }
    void DropPending() { once_.clear(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show || event->spontaneous() || !watched->isWidgetType())
            return false;
        auto* window = static_cast<QWidget*>(watched);
        if (!window->isWindow() || !window->isModal() || handling_.contains(window))
            return false;
        ModalAct act;
        std::shared_ptr<bool> acted;
        if (!once_.empty()) {
            act = std::move(once_.front().act);
            acted = std::move(once_.front().acted);
            once_.pop_front();
        } else if (!responders_.empty()) {
            act = [responder = responders_.back()](QWidget* modal) {
                if (const auto held = responder.lock())
                    (*held)(modal);
            };
        } else {
            return false;
        }
        handling_.append(window);
        QMetaObject::invokeMethod(
            this,
            [this, window = QPointer<QWidget>(window), act = std::move(act), acted] {
                Act(window, act, acted);
                handling_.removeAll(window);
                handling_.removeAll(nullptr);
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    using QObject::QObject;

    static void Act(const QPointer<QWidget>& window, const ModalAct& act,
                    const std::shared_ptr<bool>& acted) {
        if (!WaitUntilActive(window))
            QTest::qFail(qPrintable(WindowName(window) + " did not become the active window"),
                         __FILE__, __LINE__);
        if (!window || !window->isVisible()) {
            QTest::qFail("a modal window closed before its handler could act", __FILE__, __LINE__);
            return;
        }
        if (acted)
            *acted = true;
        act(window);
        if (!window || !window->isVisible())
            return;
        QTest::qFail(qPrintable("the handler left " + WindowName(window) + " open"), __FILE__,
                     __LINE__);
        // done() rather than reject(): the six-picture window ignores reject().
        if (auto* dialog = qobject_cast<QDialog*>(window.data()))
            dialog->done(QDialog::Rejected);
        else
            window->close();
    }

    struct Once {
        ModalAct act;
        std::shared_ptr<bool> acted;
    };
    std::deque<Once> once_;
    std::vector<std::weak_ptr<const ModalAct>> responders_;
    QList<QPointer<QWidget>> handling_; // windows whose handler is queued or running
};

} // namespace

std::shared_ptr<const bool> WhenModalOpens(std::function<void(QWidget* modal)> act) {
    auto acted = std::make_shared<bool>(false);
    ModalWatch::Get().AddOnce(std::move(act), acted);
    return acted;
}

ModalResponder::ModalResponder(Act act) : act_(std::make_shared<const Act>(std::move(act))) {
    ModalWatch::Get().AddResponder(act_);
}

ModalResponder::~ModalResponder() {
    ModalWatch::Get().RemoveResponder(act_);
}

int ModalHandlersPending() {
    return ModalWatch::Get().Pending();
}

void ExpectModalHandlersDone() {
    const int waiting = ModalHandlersPending();
    ModalWatch::Get().DropPending();
    QVERIFY2(waiting == 0,
             qPrintable(QString::number(waiting) + " modal handler(s) found no window to act on"));
}

void UiFixture::StartProgram(const std::function<void(const WorkDir&)>& writeData) {
    dir_ = std::make_unique<WorkDir>();
    if (writeData)
        writeData(*dir_);
    else
        dir_->WriteStandardData();
    errors_ = std::make_unique<ErrorCapture>();
    help_ = std::make_unique<HelpOpener>(*errors_);
    program_ = CreateProgram(*errors_, help_.get());
}

void UiFixture::RestartProgram() {
    program_ = {};
    program_ = CreateProgram(*errors_, help_.get());
}

QStringList UiFixture::TakeErrors() {
    return std::exchange(errors_->messages, {});
}

void UiFixture::FinishProgram() {
    program_ = {};
    const QStringList errors = errors_ ? errors_->messages : QStringList();
    help_.reset();
    errors_.reset();
    dir_.reset();
    ExpectModalHandlersDone();
    QVERIFY2(errors.isEmpty(), qPrintable("unexpected error: " + errors.join("\n")));
    QVERIFY2(OpenWindows().isEmpty(), qPrintable(OpenWindows().join(", ") + " left open"));
}

QStringList TabChain(QWidget* first, QWidget* area) {
    QStringList names;
    QWidget* widget = first;
    do {
        if ((widget->focusPolicy() & Qt::TabFocus) && area->isAncestorOf(widget))
            names << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget && widget != first);
    return names;
}

QStringList OpenWindows() {
    QStringList names;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            names << w->objectName();
    return names;
}
