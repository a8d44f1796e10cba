#pragma once

#include <QString>

class QMessageBox;
class QWidget;

// The program's message boxes. Their texts may hold what comes from files (names of flowers, file
// and folder names, lines of the catalogue), which Qt would read as HTML where it looks like it
// ("<b>Rose", "<img src=…>"): every text of a box is shown as plain text, as it stands. A held
// Return does not press the box's buttons again and again (held_keys.h).

// Readies `box` for exec(), once its texts and buttons are set.
void PrepareMessageBox(QMessageBox& box);

// An information message box with one OK button over `parent`, readied so.
void ShowInformation(QWidget* parent, const QString& title, const QString& text);
