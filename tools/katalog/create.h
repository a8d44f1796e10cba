#pragma once

// `petalix-katalog erstellen`: a complete data folder for the quiz from a table of flowers and a
// folder of photos. Either the whole folder is built, checked and put in place, or nothing is
// written at all.

#include <ostream>
#include <string>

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
