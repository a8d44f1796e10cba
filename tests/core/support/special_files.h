#pragma once

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

// What can stand at a data file's path instead of a regular file, made by `make`, and the German
// reason every reader of the program's files gives for it.
struct SpecialFile {
    const char* what;
    std::function<void(const std::filesystem::path& file)> make;
    std::string reason;
};

// A directory, a named pipe without a writer and a link to a device.
inline std::vector<SpecialFile> NotRegularFiles() {
    namespace fs = std::filesystem;
    return {
        {"directory", [](const fs::path& f) { fs::create_directory(f); },
         "Das ist ein Verzeichnis, keine Datei."},
        {"named pipe", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); },
         "Das ist keine gewöhnliche Datei, sondern eine benannte Pipe (FIFO)."},
        {"link to /dev/zero", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); },
         "Das ist keine gewöhnliche Datei, sondern ein Gerät."},
    };
}

// A file of 4 GiB that takes no room on the disk: one byte and a hole. The reason a reader gives
// names its own limit.
inline SpecialFile SparseFileOf4GiB(std::string reason) {
    return {"sparse file of 4 GiB",
            [](const std::filesystem::path& f) {
                std::ofstream(f).put('x');
                std::filesystem::resize_file(f, 4ULL << 30);
            },
            std::move(reason)};
}
