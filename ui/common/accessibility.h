#pragma once

class QWidget;

// What the program tells screen readers beyond Qt's own accessibility interfaces. Installed once,
// before the first window is made (CreateProgram does it); a second call does nothing.
//
// - A drop-down list with an accessible name is announced by that name, its entry as its value
//   and as the selected item of its list (Qt's own interface gives the entry as the name on
//   Linux, so that the list would be read as the flower chosen in it, or not at all).
// - A picture tied to a control with SetAccessibleLabel is labelled by that control.
// - A window's size grip and the containers of a scroll area's scroll bars carry names.
void InstallAccessibility();

// Ties the picture `picture` (a QLabel) to the control that labels it, e.g. the check box under a
// picture: a screen reader reads the picture with the box's caption. The box keeps its own name.
void SetAccessibleLabel(QWidget* picture, QWidget* label);
// The control SetAccessibleLabel tied to `picture`, if any.
QWidget* AccessibleLabel(const QWidget* picture);
