#pragma once

#include "catalogue/facts.h"
#include "catalogue/flower.h"
#include "quiz/kinds.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

class ErrorReporter;
class HelpOpener;
class QWidget;
class TfBrowser;

// Opens the flower browser over the main window, one at a time: asked again, the open one comes
// to the front, at the flower asked for. The browser deletes itself when it is closed; F1 in it
// shows help. What the player asks of it – practise some flowers, their flash cards – goes to the
// main window.
class BrowserOpener {
public:
    // What the main window does for the browser, with flowers (catalogue indexes) of a list.
    struct Requests {
        std::function<void(const std::vector<int>& flowers, FlowerList list)> practise;
        std::function<void(const std::vector<int>& flowers, FlowerList list)> cards;
    };

    // `main` is the window the browser belongs to; `errors` and `help` are handed to the browser
    // and must outlive it. Failures of the requests go to `errors`.
    BrowserOpener(QWidget* main, ErrorReporter& errors, HelpOpener& help, Requests requests = {});

    // Shows the browser of `flowers` and `facts` (which must outlive it; `facts` may be null); a
    // new one starts on `list`. At catalogue flower `flower` where it is 0 or more. `kindTitle`
    // is the quiz kind "Diese Blumen üben" plays.
    void Open(const TFlowers& flowers, const TFlowerFactsList* facts, FlowerList list, int flower,
              const QString& kindTitle);
    // The main window's kind has changed.
    void ShowKind(const QString& kindTitle);
    // The open browser, if any.
    TfBrowser* Window() const { return browser_; }

private:
    QWidget* main_;
    ErrorReporter& errors_;
    HelpOpener& help_;
    Requests requests_;
    QPointer<TfBrowser> browser_; // while it is open
};
