#pragma once

#include <QPixmap>

#include <string>
#include <vector>

class ErrorReporter;
class QCheckBox;
class QLabel;
class QWidget;
struct Verdict;

// Learning from every answer. After a wrong answer the mark of the last answer tells the right one
// (as tooltip and to screen readers); with "Lösung zeigen" marked the window also shows it until
// the next question: a line below the answer controls (laSolution), the right boxes' captions in
// green, and where the right answer is a picture among six, the asked flower's picture in the
// window's picture. A typed name counted right only because "Schreibweise nachsichtig prüfen" is
// marked gets its right spelling in the line ("Richtig – geschrieben: Rot-Klee") and on the mark,
// whether "Lösung zeigen" is marked or not: the player who asked for forgiving spelling learns
// how the name is written. The object refers to the window's controls; the line is its own.
class SolutionLine {
public:
    // The line is made in `area`; `mark` is the mark of the last answer, `picture` the window's
    // picture. A picture that cannot be loaded is reported to `errors`, which must outlive it.
    SolutionLine(QWidget* area, QLabel* mark, QLabel* picture, ErrorReporter& errors);

    // Tells the right answer of `verdict` after a wrong one; with `onScreen` ("Lösung zeigen")
    // also in the line, in the captions of the right boxes among `boxes` (in place order) and by
    // the asked flower's picture. A forgiven spelling is told in the line and on the mark always.
    void Show(const Verdict& verdict, bool onScreen, const std::vector<QCheckBox*>& boxes);
    // Takes back whatever Show changed.
    void Clear();

    // The window's picture shows `file` now (empty: no file's picture), so that it shows that
    // again after the asked flower's.
    void PictureShown(const std::string& file) { savedFile_ = file; }

private:
    QLabel* mark_;
    QLabel* picture_;
    ErrorReporter& errors_;
    QLabel* laSolution;
    std::vector<QCheckBox*> markedBoxes_; // captions drawn in the colour of right answers
    bool pictureReplaced_ = false; // picture_ shows the asked flower instead of savedPicture_
    QPixmap savedPicture_;
    std::string savedFile_; // the file of savedPicture_, for the big picture window
};
