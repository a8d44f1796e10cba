#pragma once

#include "catalogue/flower.h"

#include <string>
#include <string_view>

// Name forms in which the quiz shows a flower's name.
enum class NameForm {
    Long,   // Name
    Short,  // Name without the common adjectives
    Simple, // SimpleName without them
    Sci,    // SciName
};

// The name forms as texts: "long", "short", "simple", "sci". Any other text behaves like "long".
inline constexpr std::string_view kFormLong = "long";
inline constexpr std::string_view kFormShort = "short";
inline constexpr std::string_view kFormSimple = "simple";
inline constexpr std::string_view kFormSci = "sci";
NameForm NameFormFromText(std::string_view text);
std::string_view NameFormText(NameForm form);

// The flower's name in the given form. The blank after a removed adjective stays.
std::string FlowerName(const TFlower& flower, NameForm form);
std::string FlowerName(const TFlower& flower, std::string_view nameForm);

// Picture types: the colour picture and the black-and-white one.
enum class PicType { Color, Gray };

// The picture types as texts: "color", "gray". Any other text behaves like "color".
inline constexpr std::string_view kPicColor = "color";
inline constexpr std::string_view kPicGray = "gray";
PicType PicTypeFromText(std::string_view text);
std::string_view PicTypeText(PicType type);

// Name of the title picture.
inline constexpr std::string_view kTitlePicture = "Blumen";

// Relative path of a flower's picture (or of the title picture "Blumen"): "./pics/" + the name
// with ä ö ü ß and blanks transliterated, "2" for the gray picture, ".jpg". Does not look at the
// disk.
std::string PictureFile(std::string_view picName, PicType picType);
std::string PictureFile(std::string_view picName, std::string_view picType);

// The folder PictureFile puts in front of every picture, with the platform's separator.
std::string_view PicturesFolder();

// Whether `path`, a picture path as PictureFile gives it, names a file inside the pictures folder:
// none of its parts after the folder is "..". A name with a plain "/" (or "\") leads into a
// subfolder of the pictures folder and stays inside; a name with "../" climbs out of it (to the
// catalogue, or anywhere on the disk), and such a picture must not be opened. A path that does not
// begin with the pictures folder is not one of PictureFile's and gives false. Looks only at the
// text, not at the disk.
bool StaysInPicturesFolder(std::string_view path);
