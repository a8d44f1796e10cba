#pragma once

#include <QDialog>
#include <QMargins>
#include <QRect>
#include <QSize>
#include <QString>

#include <string>

class ErrorReporter;
class QLabel;
class QPushButton;

// What the big picture window shows.
struct BigPictureRequest {
    // The picture's file of 200 × 150 pixels as the window it comes from shows it ("./pics/
    // Klatschmohn.jpg", gray "./pics/Klatschmohn2.jpg"); the window shows the largest file of the
    // same picture (ui/common/sized_pictures.h).
    std::string file;
    // What the picture is: the flower's name ("Klatschmohn", "Klatschmohn (Schwarzweißbild)"), or
    // a word that gives nothing away where the name would answer an open question ("Bild 3",
    // "Bild der Frage").
    QString caption;
    // A note on the picture, shown below it: what a plate is and where its colours mislead. Empty
    // for none.
    QString note;
};

// The room a picture has in the big picture window on a screen whose available area is
// `available`: the area, less the window's frame and `chrome`, the window's own controls and
// margins around the picture. Never below 1 × 1.
QSize BigPictureRoom(const QRect& available, const QMargins& frame, QSize chrome);

// The big picture window ("Großes Bild – Klatschmohn"): one picture as large as the material
// honestly gives it, from the largest file there is (800 × 600 pixels at most, never enlarged in
// logical pixels beyond it), made smaller only where the screen is smaller. Above the picture what
// it is (laBigCaption), below it the note on the picture (laBigNote), its size (laBigSize) and
// "Schließen" (btClose); Escape closes it as well. Every text is plain text. It is window-modal over
// the window it comes from, deletes itself when closed and writes nothing.
class TfBigPicture : public QDialog {
    Q_OBJECT

public:
    // Reads the picture at once: throws std::runtime_error (German, naming the file) when not even
    // its file of 200 × 150 can be read.
    TfBigPicture(const BigPictureRequest& request, QWidget* parent);

    // The file the picture came from, and the logical size it is shown at.
    const std::string& ShownFile() const { return shownFile_; }
    QSize ShownSize() const { return shownSize_; }

private:
    QLabel* laBigCaption = nullptr;
    QLabel* imBigPicture = nullptr;
    QLabel* laBigNote = nullptr;
    QLabel* laBigSize = nullptr;
    QPushButton* btClose = nullptr;
    std::string shownFile_;
    QSize shownSize_;
};

// Opens the big picture of `request` over `from`'s window and returns it; a picture that cannot be
// read goes to `errors` and opens nothing (nullptr).
TfBigPicture* OpenBigPicture(QWidget* from, const BigPictureRequest& request,
                             ErrorReporter& errors);
