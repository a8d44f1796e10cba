#pragma once

#include <ostream>
#include <string>

// Checks a catalogue file for a person who edits it and writes a German report to `out`: every
// faulty line first, then the checks on the records that could be read.
// Returns the exit code: 0 all well, 1 problems found (faulty lines included), 2 the file cannot
// be opened or read.
int CheckCatalogue(const std::string& path, std::ostream& out, std::ostream& err);
