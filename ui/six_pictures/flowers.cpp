#include "ui/six_pictures/flowers.h"

#include "ui/big_picture/picture_enlarger.h"
#include "ui/big_picture/shown_picture.h"
#include "ui/common/accessibility.h"
#include "ui/common/errors.h"
#include "ui/common/pictures.h"
#include "ui/common/placement.h"
#include "ui/common/scaling.h"
#include "ui/common/text.h"
#include "ui/help/help_opener.h"
#include "ui/six_pictures/picture_keys.h"

#include "ui_flowers.h"
#include <QApplication>
#include <QKeyEvent>
#include <QPixmap>
#include <QTimer>
#include <QWindow>

#include <utility>

namespace {

constexpr int kWindowPixels = 17;
constexpr int kBoxPixels = 15;
constexpr QPoint kPlace{386, 277};

// Qt's X11 plugin takes a window type for the window manager from this property of the window's
// handle when it creates the native window (QXcbWindow::setWindowFlags); other platforms ignore
// it. The value is the plugin's Menu type: _NET_WM_WINDOW_TYPE_MENU.
constexpr const char* kX11WindowTypeProperty = "_q_xcb_wm_window_type";
constexpr int kX11MenuWindowType = 0x10;

} // namespace

TfFlowers::TfFlowers(ErrorReporter& errors, HelpOpener& help, QWidget* parent)
    : QDialog(parent), errors_(errors), ui(std::make_unique<Ui::TfFlowers>()) {
    ui->setupUi(this);
    // The question names a flower of the catalogue: shown as it stands, never read as HTML.
    ui->laQuestion->setTextFormat(Qt::PlainText);
    // A title bar without any buttons: the window is left with "Antwort" only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // Qt asks an X11 window manager for exactly that (Motif hints: move and resize only), but some
    // managers, openbox among them, take the buttons from the window's type alone and give every
    // dialog minimise, maximise and close buttons. A torn-off menu is the type openbox frames with
    // a title bar but no minimise and no maximise button (a toolbar would be the other, but GNOME's
    // manager draws no title bar for toolbars), so the window names that type first and "dialog"
    // after it. The attribute makes the window's handle now; the native window follows at the
    // first show, which reads the property.
    setAttribute(Qt::WA_NativeWindow);
    if (QWindow* handle = windowHandle())
        handle->setProperty(kX11WindowTypeProperty, kX11MenuWindowType);
    QFont font = this->font();
    font.setPixelSize(kWindowPixels);
    setFont(font);
    resize(810, 440);
    move(kPlace);
    // Owned by the window; it fits and places the window at each showing and once its frame is
    // known.
    placer_ = new ScreenPlacer(this, kPlace, [this](const QRect& available, const QMargins& frame) {
        return FitToScreen(available, frame);
    });
    // Return hands the answer in only where "Antwort" has the focus, never from a check box.
    ui->btAnswer->setAutoDefault(false);
    ui->btAnswer->setDefault(false);
    connect(ui->btAnswer, &QPushButton::clicked, this, &TfFlowers::btAnswerClick);
    FormCreate();
    // Owned by the window: the keys 1 to 6 and clicks on the pictures tick the boxes.
    new PictureKeys(this, imFlowers, cbFlowers);
    // A double click on a picture, or "+" on the box below it, shows the picture large, named only
    // by its place: the name would answer the question. The tab order stays as it is.
    enlarger_ = new PictureEnlarger(this, errors_, [this](const QLabel* picture) {
        std::optional<BigPictureRequest> request;
        for (size_t place = 0; place < imFlowers.size(); ++place)
            if (imFlowers[place] == picture && !ShownPictureFile(picture).empty())
                request = BigPictureRequest{ShownPictureFile(picture),
                                            QStringLiteral("Bild %1").arg(place + 1), {}};
        return request;
    });
    for (size_t place = 0; place < imFlowers.size(); ++place) {
        enlarger_->Watch(imFlowers[place], false);
        cbFlowers[place]->installEventFilter(this);
        // The box belongs to its picture ("zu Bild 1", FormCreate); "+" on it shows that picture.
        cbFlowers[place]->setAccessibleDescription(cbFlowers[place]->accessibleDescription() +
                                                   QStringLiteral(". Taste „+“ zeigt es groß."));
    }
    help.InstallKey(this);

    for (QCheckBox* box : cbFlowers) {
        QFont boxFont = box->font();
        boxFont.setPixelSize(kBoxPixels);
        box->setFont(boxFont);
    }
    // Each check box may grow up to the next column, the last of the lower row up to the button.
    constexpr int gap = 10;
    fitter_.Add(ui->laQuestion, width() - ui->laQuestion->x() - gap);
    fitter_.Add(ui->cbFlower1, ui->imFlower2->x() - ui->cbFlower1->x() - gap);
    fitter_.Add(ui->cbFlower2, ui->imFlower3->x() - ui->cbFlower2->x() - gap);
    fitter_.Add(ui->cbFlower3, width() - ui->cbFlower3->x() - gap);
    fitter_.Add(ui->cbFlower4, ui->imFlower5->x() - ui->cbFlower4->x() - gap);
    fitter_.Add(ui->cbFlower5, ui->imFlower6->x() - ui->cbFlower5->x() - gap);
    fitter_.Add(ui->cbFlower6, ui->btAnswer->x() - ui->cbFlower6->x() - gap);

    // Every control stands as the layout puts it: the values to scale from.
    layout_ = std::make_unique<PixelLayout>(this);
    layoutSize_ = size();
}

TfFlowers::~TfFlowers() = default;

void TfFlowers::FormCreate() {
    imFlowers = {ui->imFlower1, ui->imFlower2, ui->imFlower3,
                 ui->imFlower4, ui->imFlower5, ui->imFlower6};
    cbFlowers = {ui->cbFlower1, ui->cbFlower2, ui->cbFlower3,
                 ui->cbFlower4, ui->cbFlower5, ui->cbFlower6};
    // Each box belongs to the picture above it: a screen reader reads the box "zu Bild 1" and the
    // picture with the box's caption. The captions stay as they are; their names drop the blank.
    NameButtonsWithoutPadding(this);
    for (size_t p = 0; p < cbFlowers.size(); ++p) {
        cbFlowers[p]->setAccessibleDescription(QStringLiteral("zu ") + imFlowers[p]->accessibleName());
        SetAccessibleLabel(imFlowers[p], cbFlowers[p]);
    }
}

void TfFlowers::SetLargeView(bool large) {
    largeView_ = large;
    if (isVisible())
        placer_->PlaceNow();
}

double TfFlowers::Scale() const {
    return layout_->Factor();
}

QPoint TfFlowers::FitToScreen(const QRect& available, const QMargins& frame) {
    const double factor = FitFactor(FillFactor(layoutSize_, 0, available, frame), largeView_);
    if (factor != Scale())
        ApplyScale(factor);
    return largeView_ ? CentredIn(size().grownBy(frame), available) : kPlace;
}

// Every position, size and font size of the layout times `factor`, each from the layout's value;
// the pictures are loaded again for their new size.
void TfFlowers::ApplyScale(double factor) {
    layout_->Apply(factor);
    fitter_.SetScale(factor);
    FitCaptions();
    resize(ScaledPixels(layoutSize_.width(), factor), ScaledPixels(layoutSize_.height(), factor));
    for (QLabel* picture : imFlowers) {
        SetPictureScale(picture, factor);
        try {
            ReloadPicture(picture);
        } catch (const std::exception& error) {
            errors_.Report(ErrorText(error));
        }
    }
}

void TfFlowers::SetQuestion(const QString& text) {
    ui->laQuestion->setText(text);
}

void TfFlowers::ShowPicture(int place, const std::string& path) {
    QLabel* picture = imFlowers.at(static_cast<size_t>(place));
    picture->show();
    LoadPicture(picture, path);
    NoteShownPicture(picture, path);
}

bool TfFlowers::eventFilter(QObject* watched, QEvent* event) {
    // "+" on a box shows the picture above it large.
    if (IsEnlargeKey(event))
        for (size_t place = 0; place < cbFlowers.size(); ++place)
            if (watched == cbFlowers[place]) {
                enlarger_->Enlarge(imFlowers[place]);
                return true;
            }
    return QDialog::eventFilter(watched, event);
}

std::vector<PictureRead> TfFlowers::ReadPictures(const std::array<std::string, 6>& paths,
                                                 const std::function<void()>& meanwhile) const {
    std::vector<PictureRequest> requests;
    for (size_t place = 0; place < paths.size(); ++place)
        requests.push_back({paths[place], AreaOf(imFlowers[place])});
    return ReadPicturesAtOnce(requests, meanwhile);
}

void TfFlowers::ShowPicture(int place, PictureRead read) {
    QLabel* picture = imFlowers.at(static_cast<size_t>(place));
    picture->show();
    if (read.failure)
        std::rethrow_exception(read.failure);
    ShowReadPicture(picture, read.picture, read.path);
    NoteShownPicture(picture, read.path);
}

void TfFlowers::SetCaption(int place, const QString& caption) {
    SetButtonCaption(cbFlowers.at(static_cast<size_t>(place)), caption);
}

QString TfFlowers::Caption(int place) const {
    return CaptionText(cbFlowers.at(static_cast<size_t>(place))->text());
}

void TfFlowers::SetTicked(int place, bool ticked) {
    cbFlowers.at(static_cast<size_t>(place))->setChecked(ticked);
}

void TfFlowers::ClearTicks() {
    for (QCheckBox* box : cbFlowers)
        box->setChecked(false);
}

std::array<bool, 6> TfFlowers::Ticks() const {
    std::array<bool, 6> ticks{};
    for (size_t place = 0; place < cbFlowers.size(); ++place)
        ticks[place] = cbFlowers[place]->isChecked();
    return ticks;
}

void TfFlowers::btAnswerClick() {
    // Closing or hiding ends the modal showing (with the cancel result, which no caller reads).
    // The window is hidden where it can be: closing a dialog destroys its native window, and the
    // next question would have it made anew. A hidden window keeps the activation, though, until
    // another window takes it (a closed one hands it on as it goes): it goes back to the window
    // that was active when this one showed, the main window. Without such a window shown, the
    // window is closed, so that its next showing is activated anew.
    Guarded(errors_, [this] {
        if (!returnTo_ || !returnTo_->isVisible()) {
            done(QDialog::Rejected);
            return;
        }
        setResult(QDialog::Rejected);
        hide();
        returnTo_->activateWindow();
    });
}

void TfFlowers::reject() {
    // Escape and the close button would hand in an answer the player has not given.
}

void TfFlowers::ShowAgain() {
    // The blocked main window cannot bring a minimised modal window back; nothing else can answer.
    if (!isVisible() || !(windowState() & Qt::WindowMinimized))
        return;
    setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
}

void TfFlowers::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The Return held since the question came hands in nothing; only a new press does.
        if (focusWidget() == ui->btAnswer && !event->isAutoRepeat())
            ui->btAnswer->click();
        event->accept();
        return;
    case Qt::Key_Escape:
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

bool TfFlowers::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::Show:
        if (QWidget* active = QApplication::activeWindow(); active != this)
            returnTo_ = active;
        FitCaptions();
        ui->btAnswer->setFocus(Qt::OtherFocusReason);
        // Some window managers do not focus a new window of the type asked for above.
        activateWindow();
        break;
    case QEvent::WindowStateChange:
        // Minimised anyway (by the window manager's menu or a key): back once the change is done.
        if (isVisible() && (windowState() & Qt::WindowMinimized))
            QTimer::singleShot(0, this, [this] { Guarded(errors_, [this] { ShowAgain(); }); });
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
