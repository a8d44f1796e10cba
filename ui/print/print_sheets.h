#pragma once

#include "catalogue/facts.h"
#include "catalogue/flower.h"
#include "quiz/profile.h"
#include "quiz/run.h"

#include <QString>

#include <string>
#include <vector>

class QPagedPaintDevice;
class QPrinter;

// The pages the program prints, on A4 in German: flower cards ("Steckbriefe"), a worksheet to
// name the flowers ("Arbeitsblatt") with its answer key, and the review of a run ("Auswertung").
// No widgets: the sheets are painted onto any paged device, the printer of the print dialog or,
// in the tests, a QPrinter writing a PDF file. Pictures are drawn from the sharpest file there is
// for their printed size (the @2x files and larger, pictures.h).

// A flower as the sheets print it.
struct PrintedFlower {
    std::string picture;          // the colour picture's file (PictureFile)
    FlowerProfile profile;        // the names, colours, blooming months and seasons
    std::vector<TFactLine> facts; // the further facts; poisonous and protected ones are marked
};
// The flower's profile and facts (those of `facts` for its name, if any).
PrintedFlower PrintedFlowerOf(const TFlower& flower, const TFlowerFactsList& facts);

enum class FlowerSheet {
    Profiles,  // "Steckbriefe": six flower cards to a page
    Worksheet, // "Arbeitsblatt": numbered pictures with a line for the name; the key on its own
               // last page
};

// The review of a run as printed: a heading, the result line and one row per question.
struct PrintedRun {
    std::string kind;   // the kind's title, "Blumen-Bilder (Name)"
    std::string result; // RunRecord::ResultLine
    struct Row {
        int number = 0;
        std::string flower;  // the flower asked about; empty for kinds 4 and 6
        std::string picture; // its colour picture's file; empty where there is none
        std::string question;
        std::string answer;
        std::string rightAnswer;
        bool right = false;
    };
    std::vector<Row> rows;
};
PrintedRun PrintedRunOf(const FinishedRun& run, const TFlowers& flowers);

// Gives `printer` the pages of the sheets: A4 upright, margins of 15 millimetres, the document's
// name for the print queue.
void SetUpPrinter(QPrinter& printer, const QString& documentName);

// Paints the sheets onto `device` (its page size and margins as they are set), page after page,
// and returns the number of pages. A picture that cannot be read leaves its frame empty with a
// note. Throws std::runtime_error with a German message when the device cannot be painted on
// (a PDF file that cannot be written).
int PrintFlowers(QPagedPaintDevice& device, const std::vector<PrintedFlower>& flowers,
                 FlowerSheet sheet);
int PrintRun(QPagedPaintDevice& device, const PrintedRun& run);

// How many pages the sheets take: the cards six to a page; the worksheet eight pictures to a page
// and the key on pages of its own.
int PageCount(FlowerSheet sheet, int flowers);
