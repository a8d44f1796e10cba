#pragma once

#include "catalogue/facts.h"
#include "catalogue/flower.h"
#include "ui/review/review_pictures.h"

#include <functional>

class ErrorReporter;
class HelpOpener;
class QWidget;
struct FinishedRun;

// Opens the review of a finished run ("Auswertung") over the main window and passes on what the
// player asks of it: "Falsche wiederholen" and a flower to look at. Each opening makes a new
// window, which deletes itself when it is closed; the pictures it shows are kept for the next
// opening (ReviewPictures).
class ReviewOpener {
public:
    // What the main window does for the review: repeat the flowers answered wrongly, show a
    // flower (catalogue index) in the browser. Failures of both are reported to `errors`.
    struct Requests {
        std::function<void()> repeat;
        std::function<void(int flower)> showFlower;
    };

    // `errors` and `help` are handed to the window and must outlive it.
    ReviewOpener(QWidget* main, ErrorReporter& errors, HelpOpener& help, Requests requests);

    // Shows the review of `run`, whose flowers are in `flowers`, with the notes on their pictures
    // from `facts` (may be null); both must outlive the window.
    void Open(const FinishedRun& run, const TFlowers& flowers,
              const TFlowerFactsList* facts = nullptr);

private:
    QWidget* main_;
    ErrorReporter& errors_;
    HelpOpener& help_;
    Requests requests_;
    ReviewPictures pictures_;
};
