#pragma once

#include "flower.h"

#include <array>
#include <string>

// The answer choices of a question, written into the controls of both windows (reached through
// fPetalix and fFlowers); the decisions come from the quiz engine, the draws from fPetalix->Rng().

// Fills cobNames with up to ten names in `nameForm`, the asked flower's among them, in byte order
// and with no entry selected.
void FillNameList(const TFlowers& flowers, const std::string& nameForm, int quiz, int flowerList,
                  int askedFlower);

// Chooses the six flowers of a question into `choices` and prepares the six places: pictures in
// the six-picture window (when wanted), captions (the flowers' names, or " Blume 1" … " Blume 6"),
// and unticked boxes in both windows. Throws when a picture cannot be loaded; `choices` is complete
// by then and the places after the failing one keep what they showed.
void PickSixFlowers(const TFlowers& flowers, const std::string& nameForm,
                    const std::string& picType, int quiz, int flowerList, int fixedFlower,
                    bool picturesWanted, bool namesWanted, std::array<int, 6>& choices);
