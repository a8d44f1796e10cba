#pragma once

#include <QString>

#include <string_view>

// The browser's own texts; what it tells of a flower comes from its profile (ProfileOf,
// quiz/profile.h) and its facts (catalogue/facts.h), shown by FlowerDetails
// (ui/common/flower_details.h).

// A caption of the quiz's check boxes without its leading blank: "Weiß", "Frühling".
QString Word(std::string_view caption);
// "8 Blumen", "4 von 8 Blumen", "Keine Blume gefunden.".
QString CountText(int shown, int total);
// "", "1 angekreuzt", "3 angekreuzt".
QString TickedText(int ticked);
