#pragma once

#include <QImage>
#include <QSize>

#include <string>

class QLabel;

// Loads the picture file at `path` (relative paths resolve against the working directory) and
// shows it in `target`. A picture that fits the label is shown at its own size; a larger one is
// decoded at the size that fits the label, its proportions kept. Throws std::runtime_error with a
// German message naming the file when the file is missing, is no regular file, is too large or
// cannot be read as a picture; `target` then keeps what it showed.
void LoadPicture(QLabel* target, const std::string& path);

// Where LoadPicture shows a picture: the label's area in logical pixels and the device pixel
// ratio of its screen.
struct PictureArea {
    QSize size;
    qreal ratio = 1;
};
PictureArea AreaOf(const QLabel* target);

// The picture LoadPicture shows for `path` in `area`, read without the label, so that pictures
// can be read on other threads; throws like LoadPicture.
QImage ReadPictureForArea(const std::string& path, const PictureArea& area);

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
