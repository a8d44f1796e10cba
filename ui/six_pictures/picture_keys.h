#pragma once

#include <QObject>

#include <array>

class QCheckBox;
class QLabel;
class QWidget;

// The six-picture window by keyboard and mouse: the keys 1 to 6 tick or untick the box of that
// place (once for a held key), and a click on a picture ticks or unticks the box below it; a
// double click (which opens the picture large) leaves the box as it was. It belongs to the window
// and watches the pictures through an event filter.
class PictureKeys : public QObject {
public:
    // Place p of `pictures` and `boxes` is answer place p.
    PictureKeys(QWidget* window, const std::array<QLabel*, 6>& pictures,
                const std::array<QCheckBox*, 6>& boxes);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::array<QLabel*, 6> pictures_;
    std::array<QCheckBox*, 6> boxes_;
    bool skipRelease_ = false; // the release that ends a double click
    int lastToggled_ = -1;     // the place the last click ticked or unticked
};
