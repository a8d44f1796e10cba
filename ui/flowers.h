#pragma once

#include "fitting.h"
#include "ui_flowers.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QLabel;

// The six-picture answer window: a question line (laQuestion), six pictures in two rows of three,
// a check box under each, and btAnswer ("Antwort"), which closes the window. Shown modally with
// exec(); the check boxes are independent, any number may be ticked. Controls are public members
// named as in the layout.
class TfFlowers : public QDialog, public Ui::TfFlowers {
    Q_OBJECT

public:
    explicit TfFlowers(QWidget* parent = nullptr);
    ~TfFlowers() override;

    // Answer places 0 to 5: the upper row left to right, then the lower row. Place p is place p of
    // the question's choices. They refer to controls of this window.
    std::array<QLabel*, 6> imFlowers{};
    std::array<QCheckBox*, 6> cbFlowers{};

    // Sizes the question line and the check boxes to their captions; a check box with a long
    // flower name grows to the right within its column (in a smaller font if it must). Runs by
    // itself when the window is shown and whenever a caption changes while it is shown.
    void FitCaptions() { fitter_.Fit(); }

public slots:
    void btAnswerClick();

protected:
    bool event(QEvent* event) override;

private:
    void FormCreate();

    CaptionFitter fitter_;
};
