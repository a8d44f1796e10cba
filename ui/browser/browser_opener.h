#pragma once

#include "catalogue/flower.h"
#include "quiz/kinds.h"

#include <QPointer>

class ErrorReporter;
class HelpOpener;
class QWidget;
class TfBrowser;

// Opens the flower browser over the main window, one at a time: asked again, the open one comes
// to the front, at the flower asked for. The browser deletes itself when it is closed; F1 in it
// shows help.
class BrowserOpener {
public:
    // `main` is the window the browser belongs to; `errors` and `help` are handed to the browser
    // and must outlive it.
    BrowserOpener(QWidget* main, ErrorReporter& errors, HelpOpener& help);

    // Shows the browser of `flowers` (which must outlive it); a new one starts on `list`. At
    // catalogue flower `flower` where it is 0 or more.
    void Open(const TFlowers& flowers, FlowerList list, int flower);

private:
    QWidget* main_;
    ErrorReporter& errors_;
    HelpOpener& help_;
    QPointer<TfBrowser> browser_; // while it is open
};
