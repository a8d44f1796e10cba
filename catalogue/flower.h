#pragma once

#include <array>
#include <string>
#include <vector>

// One flower of the catalogue. All texts are UTF-8; they are compared and sorted byte by byte.
struct TFlower {
    std::string Name;                  // full German name; also keys the picture files
    std::string SimpleName;            // simplified name, equal to Name when the file gives none
    std::string SciName;               // scientific name, empty unless HasSciName
    std::array<bool, 3> InList{};      // member of the 20-, 50- and all-flowers list
    bool ColorsKnown = false;          // the file states the blossom colours
    std::array<bool, 6> Colors{};      // white, yellow, blue, violet, red, orange
    bool SeasonKnown = false;          // the file states at least one blooming period
    std::array<bool, 4> Seasons{};     // spring, summer, autumn, winter
    bool HasSciName = false;           // scientific name usable in the quiz (no hybrid, no section)
    std::vector<std::string> AltNames; // further names, in file order
    // Blooming periods as start and end month, in file order; the months stand as the file gives
    // them (a period may run over the turn of the year, and the file may hold numbers beyond 12).
    std::vector<std::array<int, 2>> Periods;
    // The scientific name as the file writes it (columns 76-105, trimmed), for every flower: also
    // a hybrid ("Rosa × hybrida") or a section ("Taraxacum sect. Ruderalia"), whose SciName stays
    // empty because the quiz does not ask it. For showing and finding a flower, never for the quiz.
    std::string WrittenSciName;

    bool operator==(const TFlower&) const = default;
};

// The catalogue, indexed from 0 in the order of the record lines of the file.
using TFlowers = std::vector<TFlower>;

// Colour and season indexes into TFlower::Colors and TFlower::Seasons.
enum ColorIndex { White = 0, Yellow, Blue, Violet, Red, Orange };
enum SeasonIndex { Spring = 0, Summer, Autumn, Winter };

inline constexpr int kColorCount = 6;
inline constexpr int kSeasonCount = 4;
inline constexpr int kListCount = 3;
