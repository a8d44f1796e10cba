#pragma once

#include "catalogue/file_error.h"

#include <string>
#include <string_view>
#include <vector>

// The facts a learner asks for besides what the quiz asks: family, origin, whether a flower is
// poisonous or protected, where it grows, and what its picture is. They stand in a file of their
// own beside the catalogue, so the catalogue's fixed columns stay as they are; a missing file
// simply means that no flower has extra facts. No widgets here: the windows show the lines that
// FactLines() makes.
//
// The file, "Blumenfakten.tsv" (made by tools/content/make_facts.py), is UTF-8 text with lines
// ending in LF (a CR before the LF is dropped, a byte-order mark at the start passed over). Fields
// are separated by tabs and not quoted, so a field holds no tab. The first line names the columns;
// every further line that is not empty describes one flower and has as many fields as the first.
// The column "name" is required and keys the flower by its full name as the catalogue gives it;
// the reader knows the columns
//
//     name, family, family_source, origin, origin_note, origin_source, poisonous, poison_note,
//     poison_source, protected, protection_note, protection_source, habitat, habitat_source,
//     picture, picture_note
//
// and passes over any other, so a later file may add columns. Coded columns take only these
// values, or stay empty for "not known": origin native | garden | naturalised, poisonous no |
// slightly | yes, protected no | yes, picture photo | plate | clipart. Sources are free text.

inline constexpr const char* kFactsFile = "Blumenfakten.tsv";

// Limits far above the real file (60 KB, lines of about 1000 characters), as for the catalogue.
inline constexpr long long kMaxFactsBytes = 4LL * 1024 * 1024;
inline constexpr int kMaxFactsLineChars = 16384;

enum class FactOrigin { Unknown, Native, Garden, Naturalised };
enum class FactPoison { Unknown, No, Slightly, Yes };
enum class FactProtection { Unknown, No, Yes };
enum class FactPicture { Unknown, Photo, Plate, ClipArt };

// The facts of one flower; texts are UTF-8, an empty text means "not stated".
struct TFlowerFacts {
    std::string Name;   // the flower's full name, as TFlower::Name
    std::string Family; // German and scientific: "Korbblütler (Asteraceae)"
    std::string FamilySource;
    FactOrigin Origin = FactOrigin::Unknown; // native, garden plant or naturalised
    std::string OriginNote;                  // where it comes from
    std::string OriginSource;
    FactPoison Poisonous = FactPoison::Unknown;
    std::string PoisonNote; // which parts, for whom
    std::string PoisonSource;
    FactProtection Protected = FactProtection::Unknown; // under the Bundesartenschutzverordnung
    std::string ProtectionNote;
    std::string ProtectionSource;
    std::string Habitat; // where it grows
    std::string HabitatSource;
    FactPicture Picture = FactPicture::Unknown; // photo, historical plate or clip art
    std::string PictureNote; // where the picture's colours mislead, one German sentence

    bool operator==(const TFlowerFacts&) const = default;
};

// In file order.
using TFlowerFactsList = std::vector<TFlowerFacts>;

// A facts file that cannot be read or understood. The message is German and names the file and,
// where a line is at fault, the line (1-based) and the column (1-based, in characters of the line
// as it stands).
class FactsError : public DataFileError {
public:
    using DataFileError::DataFileError;
};

// Reads the facts file at `path` into `facts` (emptied first). Nothing at the path is no error:
// `facts` stays empty. Only a regular file of at most kMaxFactsBytes is read; a line of more than
// kMaxFactsLineChars characters, malformed UTF-8, a control character other than the tab, a
// missing or doubled column name, a line with another number of fields than the first, an empty
// or doubled flower name, or a value a coded column does not take is a fault. Throws FactsError;
// the facts read before the fault stay.
void ReadFactsFrom(const std::string& path, TFlowerFactsList& facts);

// The same from the bytes of a file held in memory; `name` stands for the file in messages.
void ReadFactsFromBytes(std::string_view bytes, const std::string& name, TFlowerFactsList& facts);

// "Blumenfakten.tsv" in the folder of the catalogue file `cataloguePath` ("Blumen.txt" gives
// "Blumenfakten.tsv", "/usr/share/petalix/Blumen.txt" gives "/usr/share/petalix/Blumenfakten.tsv").
std::string FactsFileBeside(const std::string& cataloguePath);

// The facts of the flower with the full name `name`, or nullptr.
const TFlowerFacts* FindFacts(const TFlowerFactsList& facts, std::string_view name);

// How a display line is to stand out: a warning (poisonous), a protected plant, or a note on the
// picture (a plate or clip art, or colours that mislead). The data says which; the windows choose
// how to show it.
enum class FactMark { None, Poisonous, Protected, Picture };

// One line of a flower's facts for showing: a German label ("Familie"), the text, how it stands
// out, and the sources the fact rests on ("; " between them), which the windows may offer on
// request.
struct TFactLine {
    std::string Label;
    std::string Text;
    FactMark Mark = FactMark::None;
    std::string Source;

    bool operator==(const TFactLine&) const = default;
};

// The facts of a flower as display lines, in the order Familie, Herkunft, Standort, Giftig,
// Geschützt, Bild; a fact that is not known gives no line. A photo without a note gives no "Bild"
// line; a plate or clip art always does, so every plate is labelled as one.
std::vector<TFactLine> FactLines(const TFlowerFacts& facts);
