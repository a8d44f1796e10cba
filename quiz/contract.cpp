#include "quiz/contract.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace {

// "quiz/run.cpp": the source file by its folder and name, as the repository names it.
std::string SourceFile(const char* path) {
    const std::string file = path;
    const size_t name = file.rfind('/');
    if (name == std::string::npos || name == 0)
        return file;
    const size_t folder = file.rfind('/', name - 1);
    return folder == std::string::npos ? file : file.substr(folder + 1);
}

} // namespace

void ProgrammingFault(const std::string& what, SourcePlace where) {
    const std::string text = "Programmfehler: " + what + " (" + SourceFile(where.file) +
                             ", Zeile " + std::to_string(where.line) + ")";
#ifndef NDEBUG
    std::fprintf(stderr, "%s\n", text.c_str());
    std::fflush(stderr);
    std::abort();
#else
    throw std::logic_error(text);
#endif
}
