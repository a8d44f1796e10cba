#include "flowers.h"

#include "errors.h"
#include "globals.h"

namespace {

constexpr int kWindowPixels = 17;
constexpr int kBoxPixels = 15;

} // namespace

TfFlowers::TfFlowers(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    // A title bar without any buttons: the window is left with "Antwort" only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    QFont font = this->font();
    font.setPixelSize(kWindowPixels);
    setFont(font);
    resize(810, 440);
    move(386, 277);
    connect(btAnswer, &QPushButton::clicked, this, &TfFlowers::btAnswerClick);
    FormCreate();

    for (QCheckBox* box : cbFlowers) {
        QFont boxFont = box->font();
        boxFont.setPixelSize(kBoxPixels);
        box->setFont(boxFont);
    }
    // Each check box may grow up to the next column, the last of the lower row up to the button.
    constexpr int gap = 10;
    fitter_.Add(laQuestion, width() - laQuestion->x() - gap);
    fitter_.Add(cbFlower1, imFlower2->x() - cbFlower1->x() - gap);
    fitter_.Add(cbFlower2, imFlower3->x() - cbFlower2->x() - gap);
    fitter_.Add(cbFlower3, width() - cbFlower3->x() - gap);
    fitter_.Add(cbFlower4, imFlower5->x() - cbFlower4->x() - gap);
    fitter_.Add(cbFlower5, imFlower6->x() - cbFlower5->x() - gap);
    fitter_.Add(cbFlower6, btAnswer->x() - cbFlower6->x() - gap);
}

TfFlowers::~TfFlowers() {
    if (fFlowers == this)
        fFlowers = nullptr;
}

void TfFlowers::FormCreate() {
    imFlowers = {imFlower1, imFlower2, imFlower3, imFlower4, imFlower5, imFlower6};
    cbFlowers = {cbFlower1, cbFlower2, cbFlower3, cbFlower4, cbFlower5, cbFlower6};
}

void TfFlowers::btAnswerClick() {
    // Closing ends the modal showing (with the cancel result, which no caller reads).
    Guarded([this] { close(); });
}

bool TfFlowers::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::Show:
        FitCaptions();
        btAnswer->setFocus(Qt::OtherFocusReason);
        break;
    case QEvent::LayoutRequest:
        // A caption changed while the window is shown.
        FitCaptions();
        break;
    default:
        break;
    }
    return QDialog::event(event);
}
