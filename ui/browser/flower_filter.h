#pragma once

#include "catalogue/flower.h"
#include "quiz/kinds.h"

#include <string>

// What the browser lets through: the flowers of a list that the search finds and that pass the
// colour and the season filter. A flower whose colours or seasons are not known passes only
// "Alle Farben" and "Alle Jahreszeiten".
struct FlowerFilter {
    FlowerList list = FlowerList::All;
    std::string search; // as typed (UTF-8); the catalogue's search folds it
    int color = -1;     // colour index, -1 for every colour
    int season = -1;    // season index, -1 for every season

    bool InList(const TFlower& flower) const;
    bool SearchFinds(const TFlower& flower) const;
    bool ColorPasses(const TFlower& flower) const;
    bool SeasonPasses(const TFlower& flower) const;
    // In the list, found and through both filters.
    bool Passes(const TFlower& flower) const;
};
