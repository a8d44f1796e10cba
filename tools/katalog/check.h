#pragma once

#include <ostream>
#include <string>

// Checks a catalogue file for a person who edits it and writes a German report to `out`.
// Returns the exit code: 0 all well, 1 problems found, 2 the file cannot be read.
int CheckCatalogue(const std::string& path, std::ostream& out, std::ostream& err);
