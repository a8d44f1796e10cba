#pragma once

#include <QObject>

class AnswerControls;
class QMainWindow;
class QPushButton;
namespace Ui {
class TfPetalix;
}

// Playing the whole quiz by keyboard. Alt (or F10) opens the menu bar without access letters in
// the captions; the name list and the two check boxes of the options follow the answer controls in
// the Tab order; Return on the answer controls and on the question button gives the button's step,
// once for a held Return (its repeats do nothing).
// It belongs to the window and watches the controls through an event filter.
class KeyboardPlay : public QObject {
public:
    KeyboardPlay(QMainWindow* window, const Ui::TfPetalix& ui, const AnswerControls& answers);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPushButton* button_;
};
