#pragma once

#include "catalogue/flower.h"
#include "catalogue/names.h"
#include "quiz/kinds.h"

#include <array>
#include <vector>

// The quiz state of a run: the catalogue, the settings the run took when it started, and its
// draws and counters. The run (QuizRun) owns it; everyone else reads it. Fields marked "—" have no
// meaning before the first question.
struct QuizState {
    QuizKind iQuiz = QuizKind::NameOfPicture; // the kind chosen
    int iFlower = -1;                         // — flower of the current question
    int iColor = 0;                           // — colour asked by kind 4
    int iSeason = 0;                          // — season asked by kind 6
    int iAltName = 0;                         // — alternative name shown by kind 8
    FlowerList iFlowerList = FlowerList::Twenty;
    int iQuestionsWanted = 20;
    int iQuestionsTotal = 0;             // — questions in the current run
    int iQuestion = 0;                   // — questions asked so far in the run
    int iCorrect = 0;                    // — right answers so far in the run
    NameForm sNameForm = NameForm::Long; // name form of the run: simple, short or long
    PicType sPicType = PicType::Color;   // picture type of the run
    bool nameList = true;                // the run offers the list of names (kinds 1 and 7)
    bool pictures = false;               // the run shows pictures where the kind offers them
    bool forgivingSpelling = false;      // the run forgives slips in typed names
    TFlowers aFlowers;                   // the catalogue
    std::vector<bool> aAsked;            // one entry per flower: already asked in this run
    std::array<int, 6> aChoices{-1, -1, -1, -1, -1, -1}; // flowers of the six answer places

    const KindRules& Rules() const { return RulesOf(iQuiz); }
    const TFlower& Flower() const { return aFlowers.at(static_cast<size_t>(iFlower)); }
    const TFlower& Choice(size_t place) const {
        return aFlowers.at(static_cast<size_t>(aChoices.at(place)));
    }
};
