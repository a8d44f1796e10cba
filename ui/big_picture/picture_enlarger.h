#pragma once

#include "ui/big_picture/big_picture.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>
#include <vector>

class ErrorReporter;
class QLabel;
class QWidget;

// Opens a window's flower pictures large: a double click on a watched picture, or "+" while it has
// the keyboard focus, opens the big picture window (TfBigPicture) over the window. What the
// picture shows, and what may be told of it, the window says through `describe`, asked at that
// moment: nothing (no picture shown) opens nothing. A watched picture that takes the focus shows a
// ring around it (the labels draw no focus of their own). It belongs to the window.
class PictureEnlarger : public QObject {
public:
    using Describe = std::function<std::optional<BigPictureRequest>(const QLabel* picture)>;

    // Failures go to `errors`, which must outlive the enlarger.
    PictureEnlarger(QWidget* window, ErrorReporter& errors, Describe describe);

    // Watches `picture`. With `tabStop` it is reached by Tab (Qt::TabFocus: a click does not move
    // the focus to it, so the window's keys stay where they are); the caller puts it in the tab
    // order. Its accessible description tells the keys (EnlargeKeysText); no tooltip is set.
    void Watch(QLabel* picture, bool tabStop = true);

    // Opens the big picture of `picture` now, as a double click does; returns the window, or
    // nullptr where nothing is shown or the picture cannot be read.
    TfBigPicture* Enlarge(const QLabel* picture);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* Watched(QObject* object) const;
    void ShowRing(QLabel* picture, bool shown);

    ErrorReporter& errors_;
    Describe describe_;
    std::vector<QLabel*> pictures_;
    QPointer<QWidget> ring_; // around the watched picture that has the focus
};

// "Doppelklick oder Taste „+“: das Bild groß anzeigen."
QString EnlargeKeysText();

// "+", on the main keys or the number pad, without Ctrl, Alt or Meta.
bool IsEnlargeKey(const QEvent* event);
