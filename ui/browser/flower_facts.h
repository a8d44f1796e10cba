#pragma once

#include "catalogue/flower.h"

#include <QString>

#include <string>
#include <string_view>

// The facts of a flower as the browser writes them: names without outer blanks, colours,
// blooming months and seasons in words, and the count of the flowers found.

// Written where a flower has nothing of a kind: no scientific name, no alternative name.
QString NoneText();
// Written where the catalogue does not state the colours or the blooming time.
QString NotGivenText();

// A caption of the quiz's check boxes without its leading blank: "Weiß", "Frühling".
QString Word(std::string_view caption);
// A name without outer blanks; "–" for a name that is only blanks.
QString NameText(const std::string& name);
// "Weiß, Violett".
QString ColorsText(const TFlower& flower);
// "Frühling, Sommer".
QString SeasonsText(const TFlower& flower);
// "März bis Mai", "Juni", "Dezember und Januar bis März".
QString MonthsText(const TFlower& flower);
// The alternative names that are not only blanks, in file order.
QString AltNamesText(const TFlower& flower);
// "8 Blumen", "4 von 8 Blumen", "Keine Blume gefunden.".
QString CountText(int shown, int total);
