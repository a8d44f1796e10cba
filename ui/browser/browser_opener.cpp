#include "ui/browser/browser_opener.h"

#include "ui/browser/browser.h"
#include "ui/help/help_opener.h"

BrowserOpener::BrowserOpener(QWidget* main, ErrorReporter& errors, HelpOpener& help)
    : main_(main), errors_(errors), help_(help) {}

void BrowserOpener::Open(const TFlowers& flowers, FlowerList list, int flower) {
    if (!browser_) {
        browser_ = new TfBrowser(flowers, list, errors_, main_);
        browser_->setAttribute(Qt::WA_DeleteOnClose);
        help_.InstallKey(browser_);
    }
    if (flower >= 0)
        browser_->ShowFlower(flower);
    browser_->show();
    browser_->raise();
    browser_->activateWindow();
}
