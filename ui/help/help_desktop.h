#pragma once

#include <QObject>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>

class QProcess;

// The desktop as help sees it: whether it can show HTML pages, and its default action for a
// document or a link. The program asks the desktop it runs on (SystemDesktop); tests hand the
// help opener one of their own.
class HelpDesktop {
public:
    virtual ~HelpDesktop() = default;

    // Asks whether the desktop can show HTML pages, without waiting for the answer: `answer` is
    // called once with it, later from the event loop (or at once, where the answer is known).
    // Asked again before it has answered, it answers once, to the last asker.
    virtual void AskShowsPages(std::function<void(bool shows)> answer) = 0;

    // Hands `url` (the help page, a link to the web, a mail address) to the desktop's default
    // action; true when the desktop took it.
    virtual bool Open(const QUrl& url) = 0;
};

// The desktop the program runs on. It opens with QDesktopServices::openUrl, which on free desktops
// (Linux and the like) only starts xdg-open and reports success even where nothing can show the
// page. There it is asked first: it shows pages when `xdg-mime query default text/html` names an
// application or when BROWSER names a browser (xdg-open then starts that one). The query runs as a
// process of its own, watched from the event loop; one that has not answered within two seconds is
// ended (with whatever it started) and counts as no application. Other desktops always have one.
class SystemDesktop final : public HelpDesktop {
public:
    SystemDesktop();
    ~SystemDesktop() override;

    void AskShowsPages(std::function<void(bool shows)> answer) override;
    bool Open(const QUrl& url) override;

private:
    void Finish(bool shows);
    void AnswerSoon(bool shows);

    QObject context_;           // receives the process's signals while the desktop lives
    QTimer limit_;              // the time the query may take
    QProcess* query_ = nullptr; // the running query, owned by context_
    std::function<void(bool)> answer_;
};
