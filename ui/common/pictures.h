#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>

#include <string>

class QLabel;

// Loads the picture file at `path` (relative paths resolve against the working directory) and
// shows it in `target`. A picture that fits the label is shown at its own size (times the label's
// picture scale, below); a larger one is decoded at the size that fits the label, its proportions
// kept. Beside "Name.jpg" the same picture may lie at 2, 3 and 4 times the size ("Name@2x.jpg",
// "Name@3x.jpg", "Name@4x.jpg"): the picture is drawn from the smallest of these files whose
// pixels cover the label's area in device pixels, else from the largest there is, so that a
// larger file is never passed over for an enlarged small one. Throws std::runtime_error with a
// German message naming the file when the file at `path` is missing, is no regular file, is too
// large or cannot be read as a picture (whatever lies beside it); `target` then keeps what it
// showed. The label remembers the path for ReloadPicture.
void LoadPicture(QLabel* target, const std::string& path);

// The picture at `path` for drawing at `pixels` device pixels (a page to print): read from the
// smallest of "Name.jpg", "Name@2x.jpg", "Name@3x.jpg" and "Name@4x.jpg" whose pixels cover
// `pixels`, else from the largest there is, and decoded at the size that fits `pixels` where the
// file is larger; never enlarged. Throws like LoadPicture.
QImage ReadPictureFor(const std::string& path, QSize pixels);

// The factor by which the window of `target` is scaled as a whole (scaling.h); 1 unless set. A
// picture that fits is drawn at its own size times this factor, as the layout's sizes are.
void SetPictureScale(QLabel* target, double factor);
double PictureScale(const QLabel* target);

// The path LoadPicture last showed in `target`; empty when none.
std::string ShownPicturePath(const QLabel* target);
// Shows `pixmap`, once loaded from `path`, in `target` again; the label remembers the path.
void RestorePicture(QLabel* target, const QPixmap& pixmap, const std::string& path);

// Loads the picture `target` shows again from its file, for the label's present size and picture
// scale; nothing happens for a label that shows no picture of LoadPicture. Throws like
// LoadPicture.
void ReloadPicture(QLabel* target);

// Where LoadPicture shows a picture: the label's area in logical pixels, the device pixel ratio
// of its screen (at least 1) and the label's picture scale (SetPictureScale).
struct PictureArea {
    QSize size;
    qreal ratio = 1;
    qreal scale = 1;
};
PictureArea AreaOf(const QLabel* target);

// The picture LoadPicture shows for `path` in `area`, read without the label, so that pictures
// can be read on other threads (ShowReadPicture then shows it); throws like LoadPicture.
QImage ReadPictureForArea(const std::string& path, const PictureArea& area);

// Shows `picture`, read by ReadPictureForArea from `path`, in `target`, as LoadPicture would.
void ShowReadPicture(QLabel* target, const QImage& picture, const std::string& path);

// The picture at `path` decoded to fit `box` (device pixels), its proportions kept; throws like
// LoadPicture.
QImage ReadPictureToFit(const std::string& path, QSize box);

// The picture at `path` at its own size, or decoded at the size that fits `box` (device pixels)
// where it is larger; throws like LoadPicture.
QImage ReadPictureAtMost(const std::string& path, QSize box);

// Every picture is read the same way: only a regular file (a pipe or device in its place is
// refused without waiting), none whose whole decoding would exceed Qt's memory limit, a flower's
// picture only inside the pictures folder (StaysInPicturesFolder), turned upright by its EXIF
// orientation, and a JPEG that was cut short is refused ("… unvollständig") rather than shown
// with its missing part grey.
