#pragma once

class QEvent;
class QPushButton;
class QWidget;

// A held key repeats: the desktop sends its press again and again, marked as a repeat
// (QKeyEvent::isAutoRepeat). Where Return steps the quiz, closes a message or opens a window, a
// held Return gives one step; only a new press gives the next. Space needs nothing of this: a
// button clicks on the release of a new press and passes over repeats.

// Whether `event` is a press (or release) of Return or Enter repeated by a held key.
bool IsHeldReturn(const QEvent* event);

// Keeps the repeats of a held Return or Enter from `window` and from every widget in it now; the
// first press acts as before. For windows whose controls are all made, such as a message box just
// before it is shown.
void IgnoreHeldReturn(QWidget* window);

// Return or Enter on `button` while it has the focus clicks it, once however long the key is held,
// as Space does. For buttons that are no dialog's default, so that Return elsewhere in their window
// presses none of them.
void ClickOnReturn(QPushButton* button);
