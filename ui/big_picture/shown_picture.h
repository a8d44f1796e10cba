#pragma once

#include "catalogue/flower.h"

#include <string>

class QLabel;

// Which picture file a picture label shows, noted beside the picture where a window loads it, so
// that the big picture window can show the same picture large (and the same type, colour or gray).
// The note lives on the label; it is taken back where the label is emptied.

// `label` now shows the picture of `path` (the file of 200 × 150 pixels, as PictureFile gives it).
void NoteShownPicture(QLabel* label, const std::string& path);
// `label` shows no picture of a file any more.
void ForgetShownPicture(QLabel* label);
// The file `label` shows, as noted; empty when none is noted or the label shows no picture.
std::string ShownPictureFile(const QLabel* label);

// The flower of the catalogue whose colour or gray picture is `path` (the file of 200 × 150); -1
// when it is none of theirs (the title picture, a picture from elsewhere).
int FlowerOfPictureFile(const TFlowers& flowers, const std::string& path);
// True when `path` is a gray picture of that flower.
bool IsGrayPictureOf(const TFlower& flower, const std::string& path);
