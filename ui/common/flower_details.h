#pragma once

#include "catalogue/facts.h"
#include "catalogue/flower.h"

#include <QString>
#include <QWidget>

#include <array>

class QFormLayout;
class QLabel;

// What the windows for learning tell of one flower, below its picture: its name (laName), then its
// profile (quiz/profile.h) – short and simplified name (laShort, laSimple), the scientific name as
// the catalogue writes it (laSci, in italics), the other names (laAltNames), colours (laColors),
// blooming months (laMonths) and seasons (laSeasons) – and its facts from the file beside the
// catalogue (catalogue/facts.h): family (laFamily), origin (laOrigin), habitat (laHabitat),
// poisonous (laPoisonous) and protected (laProtected). A fact that is not known shows no row.
// Poisonous and protected flowers stand out: a sign before the caption, the text in bold and in
// colour, and the screen reader hears "Warnung" or "Hinweis" before it; each fact's sources are its
// tooltip. The note on the picture (FactMark::Picture) is the window's to show beside the picture
// (PictureNote). Every text is plain text; each value label's accessible name is "caption: text".
class FlowerDetails : public QWidget {
public:
    explicit FlowerDetails(QWidget* parent = nullptr);

    // Shows `flower` (nullptr: "Keine Blume ausgewählt") with `facts` (nullptr: none known).
    void Show(const TFlower* flower, const TFlowerFacts* facts);

    // Everything shown, one line each ("Kurzer Name: Maiglöckchen"), the name first: for a screen
    // reader's description of a card.
    QString Text() const;

private:
    struct Row {
        QLabel* caption = nullptr;
        QLabel* value = nullptr;
        QString text; // the caption without its colon and sign
    };
    Row AddRow(const QString& caption, const char* valueName, const char* captionName);
    void SetRow(Row& row, const QString& text, FactMark mark = FactMark::None,
                const QString& source = {});
    void HideRow(Row& row);

    QFormLayout* form_ = nullptr;
    QLabel* laName = nullptr;
    // Kurzer Name, Vereinfachter Name, Wissenschaftlich, Andere Namen, Farben, Blütezeit,
    // Jahreszeiten.
    std::array<Row, 7> profile_;
    // Familie, Herkunft, Standort, Giftig, Geschützt.
    std::array<Row, 5> facts_;
};

// The note on a flower's picture among its facts (what a plate or clip art is, where its colours
// mislead); empty where there is none or no facts are known.
QString PictureNote(const TFlowerFacts* facts);
