#pragma once

#include "ui/common/fitting.h"
#include "ui/common/picture_reads.h"

#include <QDialog>
#include <QPoint>
#include <QPointer>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class ErrorReporter;
class HelpOpener;
class PictureEnlarger;
class QCheckBox;
class QKeyEvent;
class QLabel;
class PixelLayout;
class ScreenPlacer;
namespace Ui {
class TfFlowers;
}

// The six-picture answer window: a question line (laQuestion), six pictures in two rows of three
// (imFlower1..6), a check box under each (cbFlower1..6), and btAnswer ("Antwort"), which closes
// the window. Shown modally with exec(); the check boxes are independent, any number may be
// ticked. Place p (0 to 5) is the upper row left to right, then the lower row; it is place p of
// the question's choices. Its title bar asks for no buttons; minimised anyway while it is open,
// it shows itself again at once. A double click on a picture, or "+" on the box below it, shows
// the picture large, named only by its place.
class TfFlowers : public QDialog {
    Q_OBJECT

public:
    // Failures in its handlers go to `errors`; F1 shows help through `help`. Both must outlive the
    // window.
    TfFlowers(ErrorReporter& errors, HelpOpener& help, QWidget* parent = nullptr);
    ~TfFlowers() override;

    void SetQuestion(const QString& text);
    // Loads the picture file at `path` into place `place` and shows it. Throws with a German
    // message naming the file when it cannot be loaded; the place then keeps what it showed.
    void ShowPicture(int place, const std::string& path);
    // Reads the picture files at `paths` for places 0 to 5 at once, on threads of their own;
    // runs `meanwhile` while they are read (ReadPicturesAtOnce).
    std::vector<PictureRead> ReadPictures(const std::array<std::string, 6>& paths,
                                          const std::function<void()>& meanwhile = {}) const;
    // Shows a picture read for place `place`; throws what its reading threw (the place then keeps
    // what it showed).
    void ShowPicture(int place, PictureRead read);
    void SetCaption(int place, const QString& caption);
    QString Caption(int place) const;
    void SetTicked(int place, bool ticked);
    void ClearTicks();
    std::array<bool, 6> Ticks() const;

    // Sizes the question line and the check boxes to their captions; a check box with a long
    // flower name grows to the right within its column (in a smaller font if it must). Runs by
    // itself when the window is shown and whenever a caption changes while it is shown.
    void FitCaptions() { fitter_.Fit(); }

    // The window is kept on its screen at its place (ScreenPlacer), at the layout's size where it
    // fits, scaled down as a whole where it does not; with `large` ("Großansicht") scaled to fill
    // the screen's available area, centred in it. Applies at once where the window is shown.
    void SetLargeView(bool large);
    bool LargeView() const { return largeView_; }
    // The factor the window is scaled by as a whole (1: the layout's sizes).
    double Scale() const;

public slots:
    void btAnswerClick();

    // Only "Antwort" closes the window: Escape and the window manager's close request do nothing.
    void reject() override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormCreate();
    // Shows the window again when it is open but minimised.
    void ShowAgain();
    // The factor for the screen's available area and the frame, set if it is another; where the
    // window should stand.
    QPoint FitToScreen(const QRect& available, const QMargins& frame);
    void ApplyScale(double factor);

    ErrorReporter& errors_;
    std::unique_ptr<Ui::TfFlowers> ui;
    std::array<QLabel*, 6> imFlowers{};
    std::array<QCheckBox*, 6> cbFlowers{};
    PictureEnlarger* enlarger_ = nullptr; // owned by the window
    CaptionFitter fitter_;
    std::unique_ptr<PixelLayout> layout_; // the layout's values, recorded at creation
    QSize layoutSize_;
    bool largeView_ = false;
    ScreenPlacer* placer_ = nullptr; // owned by the window
    QPointer<QWidget> returnTo_; // the window active when this one showed
};
