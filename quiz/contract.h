#pragma once

#include <string>

// Calls that the program must never make: a step of the run in the wrong phase, a setting changed
// during a run, arrays of different sizes. They are faults of the calling code, not of the player
// or of a file, so the player gets no message of his own for them. A debug build stops at once
// with the fault on the standard error output, like assert; a release build (NDEBUG) refuses the
// call with std::logic_error before anything is changed, and the handler's error dialog shows it.

// Where a fault was met: the source file and line of the call (the defaults take the caller's;
// std::source_location is not there with every compiler the project builds with).
struct SourcePlace {
    const char* file;
    int line;
};

// Reports the fault as above; never returns.
[[noreturn]] void ProgrammingFault(const std::string& what,
                                   SourcePlace where = {__builtin_FILE(), __builtin_LINE()});

// A precondition of the call: reports `what` as a programming fault unless `holds`.
inline void Expects(bool holds, const char* what,
                    SourcePlace where = {__builtin_FILE(), __builtin_LINE()}) {
    if (!holds)
        ProgrammingFault(what, where);
}
