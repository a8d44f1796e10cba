#pragma once

#include "catalogue/facts.h"
#include "catalogue/flower.h"
#include "quiz/run.h"
#include "ui/print/print_sheets.h"

#include <QDialog>
#include <QSize>

class ErrorReporter;
class HelpOpener;
class QLabel;
class QPushButton;
class QTableWidget;
class ReviewPictures;

// The review of a finished run ("Auswertung"): the result line, then a table of every question
// with the flower it was about (its colour picture as a thumbnail and its name), the question, the
// player's answer, the right answer and the mark. Wrong rows stand out by colour and mark. The
// columns sort; the table is reached and scrolled by keyboard; Return or a double click on a row
// asks for the browser at that row's flower; a double click on a thumbnail, or "+" in the table,
// shows the row's picture large. "Falsche wiederholen" asks for a run over the flowers answered
// wrongly. "Drucken…" (btPrint) prints the result line and the table, with the thumbnails and the
// marks, through the print preview (ui/print/). The window shows a copy of the run and remembers
// nothing.
class TfReview : public QDialog {
    Q_OBJECT

public:
    // Column of the table.
    enum Column { Number, Flower, Question, Answer, RightAnswer, Mark, ColumnCount };

    // Thumbnails of the flowers' colour pictures, in logical pixels.
    static constexpr QSize kThumbnail{80, 60};

    // The thumbnails and marks come from `pictures`, which keeps them for the next opening.
    // Failures in its handlers go to `errors`; F1 shows help through `help`. All three must
    // outlive the window.
    TfReview(const FinishedRun& run, const TFlowers& flowers, ReviewPictures& pictures,
             ErrorReporter& errors, HelpOpener& help, QWidget* parent = nullptr);

    // The facts of the file beside the catalogue, for the notes on the pictures shown large;
    // they must outlive the window. None until set.
    void SetFacts(const TFlowerFactsList* facts) { facts_ = facts; }
    // Shows the picture of the flower of `row` (as the table shows it now) large; false where the
    // row names no flower or its picture cannot be read.
    bool EnlargeRowPicture(int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // The player wants to repeat the flowers answered wrongly; the window has closed.
    void repeatRequested();
    // The player wants to look at a flower (catalogue index) in the browser.
    void flowerRequested(int flower);

private:
    void Fill(const FinishedRun& run, const TFlowers& flowers, ReviewPictures& pictures);
    // Each row as high as its wrapped texts and its thumbnail; again whenever a column's width
    // changes, once the change is done.
    void FitRows();
    void FitRowsSoon();
    int SelectedFlower() const;
    void ShowSelectedFlower();
    void Print();

    ErrorReporter& errors_;
    const TFlowers& flowers_;
    const TFlowerFactsList* facts_ = nullptr;
    QLabel* laResult = nullptr;
    QTableWidget* tbReview = nullptr;
    QPushButton* btShowFlower = nullptr;
    QPushButton* btPrint = nullptr;
    QPushButton* btRepeat = nullptr;
    QPushButton* btClose = nullptr;
    bool flowerColumn_ = true; // the kind asks about one flower per question
    bool fitPending_ = false;  // FitRows is on its way
    PrintedRun printed_;       // the run as "Drucken…" prints it
};
