#include "ui/browser/browser_opener.h"

#include "ui/browser/browser.h"
#include "ui/common/errors.h"
#include "ui/help/help_opener.h"

#include <utility>

BrowserOpener::BrowserOpener(QWidget* main, ErrorReporter& errors, HelpOpener& help,
                             Requests requests)
    : main_(main), errors_(errors), help_(help), requests_(std::move(requests)) {}

void BrowserOpener::Open(const TFlowers& flowers, const TFlowerFactsList* facts, FlowerList list,
                         int flower, const QString& kindTitle) {
    if (!browser_) {
        browser_ = new TfBrowser(flowers, list, errors_, main_);
        browser_->setAttribute(Qt::WA_DeleteOnClose);
        browser_->SetFacts(facts);
        help_.InstallKey(browser_);
        const auto pass = [this](const std::function<void(const std::vector<int>&, FlowerList)>&
                                     request) {
            return [this, request](const QList<int>& flowers, FlowerList from) {
                Guarded(errors_, [&] {
                    if (request)
                        request(std::vector<int>(flowers.begin(), flowers.end()), from);
                });
            };
        };
        QObject::connect(browser_, &TfBrowser::practiseRequested, main_,
                         pass(requests_.practise));
        QObject::connect(browser_, &TfBrowser::cardsRequested, main_, pass(requests_.cards));
    }
    browser_->ShowKind(kindTitle);
    if (flower >= 0)
        browser_->ShowFlower(flower);
    browser_->show();
    browser_->raise();
    browser_->activateWindow();
}

void BrowserOpener::ShowKind(const QString& kindTitle) {
    if (browser_)
        browser_->ShowKind(kindTitle);
}
