#pragma once

#include <QImage>
#include <QSize>

#include <string>

class QLabel;

// A flower's picture in the sizes it ships in. Beside its file of 200 × 150 pixels ("Name.jpg",
// gray "Name2.jpg") a picture may have the same crop in 400 × 300 ("Name@2x.jpg"), 600 × 450
// ("Name@3x.jpg") and 800 × 600 pixels ("Name@4x.jpg"), each only where the crop has the pixels
// for it (it is enlarged at most 1.5 times). A size that is missing or cannot be read is passed
// over for the next one.
//
// A file stands for as many logical pixels as it has pixels: the @2x file fills 400 × 300 logical
// pixels, the file of 200 × 150 only 200 × 150, whatever the screen. On a screen with more device
// pixels per logical pixel a larger file gives the pixels where there is one; a picture is never
// shown larger, in logical pixels, than its largest file.

// The largest size there can be: @4x.
inline constexpr int kLargestPictureScale = 4;

// The file of `path` (the file of 200 × 150) in `scale` times its size: "./pics/Mohn2.jpg" and 3
// give "./pics/Mohn2@3x.jpg"; scale 1 gives `path` itself.
std::string SizedPictureFile(const std::string& path, int scale);

// A picture read for showing.
struct SizedPicture {
    QImage image;      // its device pixel ratio set, so that it fills `logical`
    std::string file;  // the file it was read from
    QSize logical;     // the logical pixels it fills
};

// The picture of `path` for a frame of `frame` logical pixels on a screen of `ratio` device pixels
// per logical pixel: from the smallest file with the device pixels the frame needs, else from the
// largest there is; shown no larger than the frame and no larger than the file (a picture of
// 200 × 150 stays that size in a frame of 400 × 300). Throws like LoadPicture, naming `path`, when
// not even `path` can be read.
SizedPicture ReadPictureForFrame(const std::string& path, QSize frame, qreal ratio);

// The picture of `path` from the largest file there is (@4x, else @3x, @2x, `path`), at its own
// size where it fits `room` (logical pixels), else made smaller to fit. Throws like ReadPictureForFrame.
SizedPicture ReadLargestPicture(const std::string& path, QSize room, qreal ratio);

// The size a picture of `pixels` is shown at in `room`: its own, or made smaller to fit, its
// proportions kept; never enlarged.
QSize FittedPictureSize(QSize pixels, QSize room);

// The picture frame of the windows for learning (the browser, the cards): 400 × 300 logical
// pixels, the size of the @2x files, made smaller in steps of 4:3 down to 200 × 150 where the
// available area `available` (logical pixels) lacks the room for it beside `besideWidth` pixels of
// other controls and above `belowHeight` pixels of them.
QSize LearningPictureFrame(QSize available, int besideWidth, int belowHeight);

// Shows the picture of `path` in `label`, read for a frame of `frame` logical pixels on the
// label's screen (ReadPictureForFrame), and returns the file it came from. Throws like
// ReadPictureForFrame; the label then keeps what it showed.
std::string ShowPictureInFrame(QLabel* label, const std::string& path, QSize frame);
