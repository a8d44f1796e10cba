#pragma once

#include "catalogue/flower.h"

#include <string>
#include <string_view>
#include <vector>

// A flower's profile: what the windows for learning tell of one flower from the catalogue – the
// flower browser beside its picture, the back of a flash card – as plain texts: its names in every
// form, colours, blooming months and seasons. Names stand without outer blanks. (The further facts
// of the file beside the catalogue – family, origin, poison, protection – are catalogue/facts.h.)

// One line of the profile: its caption ("Kurzer Name") and its text ("Maiglöckchen").
struct ProfileLine {
    std::string caption;
    std::string text;

    bool operator==(const ProfileLine&) const = default;
};

struct FlowerProfile {
    std::string name;        // the full name
    std::string shortName;   // without the common adjectives; "–" when nothing is left
    std::string simpleName;  // the simplified name without them; "–" when nothing is left
    // The scientific name as the catalogue writes it (TFlower::WrittenSciName), also a hybrid or a
    // section the quiz does not ask ("Taraxacum sect. Ruderalia"); "–" where the catalogue gives
    // none. The quiz itself asks only TFlower::SciName.
    std::string sciName;
    bool hasSciName = false; // a scientific name is given (set in italics)
    std::string altNames;    // "Maiblume, Maiglocke"; "–" when there are none
    std::string colors;      // "Blau, Violett"; "keine Angabe" when the catalogue gives none
    std::string months;      // "Dezember und Januar bis März"; "keine Angabe"
    std::string seasons;     // "Frühling, Winter"; "keine Angabe"

    // The lines below the name, in the order shown: "Kurzer Name", "Vereinfachter Name",
    // "Wissenschaftlich", "Andere Namen", "Farben", "Blütezeit", "Jahreszeiten".
    std::vector<ProfileLine> Lines() const;
    // Everything as one text, for a screen reader or a tooltip: the name, then each line as
    // "Kurzer Name: Maiglöckchen", one to a line.
    std::string Text() const;
};

// The profile of a flower as the catalogue gives it.
FlowerProfile ProfileOf(const TFlower& flower);

// The German name of month 1 to 12 ("März"); "Monat 13" for any other number the file holds.
std::string MonthName(int month);

// The texts for a fact that is missing: "–" for a name or list that is empty, "keine Angabe"
// where the catalogue says nothing.
inline constexpr std::string_view kNoFact = "–";
inline constexpr std::string_view kFactNotGiven = "keine Angabe";
