#include "ui/help/help_desktop.h"

#include <QDesktopServices>
#include <QProcess>

#include <utility>

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS) && !defined(Q_OS_ANDROID)
#define PETALIX_FREE_DESKTOP 1
#include <csignal>
#include <sys/types.h>
#include <unistd.h>
#endif

namespace {

// How long the desktop may take to say which application shows HTML pages.
constexpr int kQueryMilliseconds = 2000;

} // namespace

SystemDesktop::SystemDesktop() {
    limit_.setSingleShot(true);
    limit_.setInterval(kQueryMilliseconds);
    QObject::connect(&limit_, &QTimer::timeout, &context_, [this] { Finish(false); });
}

SystemDesktop::~SystemDesktop() {
    // No answer is given any more; a query still running is ended now.
    answer_ = {};
    Finish(false);
}

bool SystemDesktop::Open(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}

void SystemDesktop::AnswerSoon(bool shows) {
    QTimer::singleShot(0, &context_, [this, shows] {
        if (auto answer = std::exchange(answer_, {}))
            answer(shows);
    });
}

void SystemDesktop::AskShowsPages(std::function<void(bool shows)> answer) {
    answer_ = std::move(answer);
    if (query_)
        return; // the query on its way answers
#ifdef PETALIX_FREE_DESKTOP
    // xdg-open's own choice where the desktop names no application.
    if (!qEnvironmentVariableIsEmpty("BROWSER")) {
        AnswerSoon(true);
        return;
    }
    query_ = new QProcess(&context_);
    query_->setStandardErrorFile(QProcess::nullDevice());
    // A group of its own, so that ending the query ends whatever the script has started.
    query_->setChildProcessModifier([] { ::setpgid(0, 0); });
    QObject::connect(
        query_, &QProcess::finished, &context_, [this](int code, QProcess::ExitStatus status) {
            const bool named =
                status == QProcess::NormalExit && code == 0 &&
                !QString::fromLocal8Bit(query_->readAllStandardOutput()).trimmed().isEmpty();
            Finish(named);
        });
    QObject::connect(query_, &QProcess::errorOccurred, &context_, [this](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart)
            Finish(false); // no xdg-mime: no desktop that names applications
    });
    limit_.start();
    // The program's name and fixed arguments only; nothing the player types reaches the command.
    query_->start(QStringLiteral("xdg-mime"),
                  {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("text/html")},
                  QIODevice::ReadOnly);
#else
    AnswerSoon(true);
#endif
}

void SystemDesktop::Finish(bool shows) {
    if (!query_)
        return;
    limit_.stop();
    QProcess* query = std::exchange(query_, nullptr);
    QObject::disconnect(query, nullptr, &context_, nullptr);
    if (query->state() != QProcess::NotRunning) {
#ifdef PETALIX_FREE_DESKTOP
        if (const qint64 pid = query->processId(); pid > 0)
            ::kill(-static_cast<pid_t>(pid), SIGKILL);
#endif
        query->kill();
        // Killed, it ends at once; the wait only collects it.
        query->waitForFinished(1000);
    }
    // Not deleted here: this may run within one of its signals.
    query->deleteLater();
    if (auto answer = std::exchange(answer_, {}))
        answer(shows);
}
