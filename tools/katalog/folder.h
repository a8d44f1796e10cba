#pragma once

// Writing a new folder all at once: built hidden beside its place, checked, then put in place by a
// single rename, so that a folder already there is never left half overwritten. And the few
// file-system helpers around it, with German reasons.

#include <QByteArray>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// A step of building or reading that failed; what() is German.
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

// Writes `contents` into a fresh hidden folder beside `target` (".NAME.neu-XXXXXX", with the
// rights of an ordinary folder, every file synced to the disk), lets `check` examine it (it throws
// to refuse), and only then puts it in the target's place: by a rename that never replaces an
// existing folder, or, with `replace`, by swapping it with the existing target, which is removed
// afterwards. On any failure the fresh folder is removed and the target stays as it was. Throws
// CreateError.
void PutFolderInPlace(const FolderContents& contents, const std::string& target, bool replace,
                      const std::function<void(const std::string& folder)>& check);

// A path as absolute, without a slash at its end, and the folder it lies in.
struct Target {
    std::filesystem::path path;
    std::filesystem::path parent;
};
Target TargetOf(const std::string& given);

// The bytes of a regular file of at most `limit` bytes (a pipe or a device is refused without
// waiting). Throws CreateError with the German reason.
QByteArray ReadRegularFile(const std::string& path, long long limit);

// File-system queries that never throw: a path that cannot be examined counts as absent. Exists
// does not follow a symbolic link at the end.
bool IsDirectory(const std::filesystem::path& path);
bool IsRegularFile(const std::filesystem::path& path);
bool Exists(const std::filesystem::path& path);

// German reason for a failed creation, write or rename (errno value).
std::string SystemReason(int error);
