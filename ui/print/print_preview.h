#pragma once

#include <QString>

#include <functional>

class ErrorReporter;
class QPrinter;
class QWidget;

// Printing from a window: Qt's print preview over `parent`, on A4 (print_sheets.h), titled
// "Druckvorschau – " and `title`. From the preview the player prints the pages with the print
// dialog; on a desktop without printers the dialog saves them as a PDF file, under the name it
// suggests in the player's documents folder ("Petalix – Steckbriefe.pdf") or another the player
// chooses there, once the player confirms with "Drucken". Nothing is written otherwise, also not
// when the player cancels. `paint` paints the pages onto the printer (and returns their number);
// its failures go to `errors`. Returns once the preview has closed.
void ShowPrintPreview(QWidget* parent, const QString& title, ErrorReporter& errors,
                      const std::function<int(QPrinter&)>& paint);

// The object name of the preview window ("fPrintPreview"), for tests.
inline constexpr const char* kPrintPreviewName = "fPrintPreview";
