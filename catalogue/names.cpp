#include "catalogue/names.h"

#include <array>

namespace {

// Removed in this order, so that "Echter" goes whole before "Echte" could leave its "r" behind.
constexpr std::array<std::string_view, 9> kCommonAdjectives = {"Echter", "Gemeiner", "Gewöhnlicher",
                                                               "Echtes", "Gemeines", "Gewöhnliches",
                                                               "Echte",  "Gemeine",  "Gewöhnliche"};

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    size_t pos = 0;
    while ((pos = text.find(from, pos)) != std::string::npos) {
        text.replace(pos, from.size(), to);
        pos += to.size();
    }
}

constexpr char kDirSeparator =
#ifdef _WIN32
    '\\';
#else
    '/';
#endif

} // namespace

NameForm NameFormFromText(std::string_view text) {
    if (text == kFormShort)
        return NameForm::Short;
    if (text == kFormSimple)
        return NameForm::Simple;
    if (text == kFormSci)
        return NameForm::Sci;
    return NameForm::Long;
}

std::string_view NameFormText(NameForm form) {
    switch (form) {
    case NameForm::Short:
        return kFormShort;
    case NameForm::Simple:
        return kFormSimple;
    case NameForm::Sci:
        return kFormSci;
    case NameForm::Long:
        break;
    }
    return kFormLong;
}

PicType PicTypeFromText(std::string_view text) {
    return text == kPicGray ? PicType::Gray : PicType::Color;
}

std::string_view PicTypeText(PicType type) {
    return type == PicType::Gray ? kPicGray : kPicColor;
}

std::string FlowerName(const TFlower& flower, std::string_view nameForm) {
    return FlowerName(flower, NameFormFromText(nameForm));
}

std::string FlowerName(const TFlower& flower, NameForm form) {
    if (form == NameForm::Sci)
        return flower.SciName;
    std::string text = form == NameForm::Simple ? flower.SimpleName : flower.Name;
    if (form == NameForm::Simple || form == NameForm::Short) {
        // Only the first occurrence of each word goes, wherever it stands; UTF-8 is
        // self-synchronising, so a byte search finds whole code points only.
        for (std::string_view word : kCommonAdjectives) {
            const size_t pos = text.find(word);
            if (pos != std::string::npos)
                text.erase(pos, word.size());
        }
    }
    return text;
}

std::string PictureFile(std::string_view picName, std::string_view picType) {
    return PictureFile(picName, PicTypeFromText(picType));
}

std::string_view PicturesFolder() {
    static const std::string folder = std::string(".") + kDirSeparator + "pics" + kDirSeparator;
    return folder;
}

bool StaysInPicturesFolder(std::string_view path) {
    const std::string_view folder = PicturesFolder();
    if (path.substr(0, folder.size()) != folder)
        return false;
    std::string_view rest = path.substr(folder.size());
    while (true) {
        const size_t end = rest.find(kDirSeparator);
        if (rest.substr(0, end) == "..")
            return false;
        if (end == std::string_view::npos)
            return true;
        rest.remove_prefix(end + 1);
    }
}

std::string PictureFile(std::string_view picName, PicType picType) {
    std::string name(picName);
    ReplaceAll(name, "ä", "ae");
    ReplaceAll(name, "ö", "oe");
    ReplaceAll(name, "ü", "ue");
    ReplaceAll(name, "ß", "ss");
    ReplaceAll(name, " ", "_");
    if (picType == PicType::Gray)
        name += "2";
    std::string path = "./pics/" + name + ".jpg";
    for (char& c : path)
        if (c == '/' || c == '\\')
            c = kDirSeparator;
    return path;
}
