#pragma once

// `petalix-katalog erstellen`: a complete data folder for the quiz from a table of flowers and a
// folder of photos. Either the whole folder is built, checked and put in place, or nothing is
// written at all.

#include <QByteArray>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

struct CreateRequest {
    std::string table;    // the table, CSV or TSV
    std::string photos;   // the folder the table's photos are in
    std::string target;   // the data folder to build; must not exist unless `replace`
    std::string data;     // where the title pictures, icons and help page come from; empty: the
                          // installation's data folder
    bool replace = false; // an existing target that holds a catalogue is replaced as a whole
};

// Exit statuses of the command.
inline constexpr int kCreated = 0;
inline constexpr int kTableFaults = 1; // faults in the table or its photos, or the folder could
                                       // not be written; nothing is left behind
inline constexpr int kCannotStart = 2; // a folder or the table cannot be read, the target exists

// Runs the command; `programDir` is the folder of the running program, from which the
// installation's data folder is found. Reports on `out` and `err` in German.
int CreateDataFolder(const CreateRequest& request, const std::string& programDir, std::ostream& out,
                     std::ostream& err);

// The data folder of an installation whose programs lie in `programDir`: share/petalix beside
// the bin/ folder, found the way the quiz itself finds it.
std::string InstalledDataFolder(const std::string& programDir);

// A step of building the folder that failed; what() is German.
class CreateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What goes into the new folder: files with their bytes and files copied from elsewhere, each by
// its path relative to the folder.
struct FolderContents {
    std::vector<std::pair<std::string, QByteArray>> files;
    std::vector<std::pair<std::string, std::string>> copies; // relative path, source path
};

// Writes `contents` into a fresh hidden folder beside `target`, lets `check` examine it (it throws
// to refuse), and only then puts it in the target's place: by a rename that never replaces an
// existing folder, or, with `replace`, by swapping it with the existing target, which is removed
// afterwards. On any failure the fresh folder is removed and the target stays as it was. Throws
// CreateError.
void PutFolderInPlace(const FolderContents& contents, const std::string& target, bool replace,
                      const std::function<void(const std::string& folder)>& check);
