#include "folder.h"

#include "catalogue/files.h"
#include "catalogue/utf8.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A file copied into the new folder (a picture, an icon, the help page) is far below this.
constexpr long long kMaxCopiedBytes = 64LL * 1024 * 1024;

std::string Quoted(const std::string& text) {
    return "„" + ShowControls(text) + "“";
}

// Writes `bytes` into a new file and makes sure they are on the disk.
void WriteNewFile(const fs::path& path, const QByteArray& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        throw CreateError(Quoted(path.string()) +
                          " kann nicht angelegt werden: " + SystemReason(errno));
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote < 0) {
            const int error = errno;
            ::close(fd);
            throw CreateError(Quoted(path.string()) +
                              " kann nicht geschrieben werden: " + SystemReason(error));
        }
        done += wrote;
    }
    const bool synced = ::fsync(fd) == 0;
    const int error = errno;
    if (::close(fd) != 0 || !synced)
        throw CreateError(Quoted(path.string()) + " kann nicht geschrieben werden: " +
                          SystemReason(synced ? errno : error));
}

void SyncFolder(const fs::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// A fresh hidden folder beside the target, removed with its contents unless it is kept.
class FreshFolder {
public:
    FreshFolder(const fs::path& parent, const std::string& name, const std::string& purpose) {
        std::string pattern = (parent / ("." + name + "." + purpose + "-XXXXXX")).string();
        if (!::mkdtemp(pattern.data()))
            throw CreateError("Im Ordner " + Quoted(parent.string()) +
                              " kann kein Ordner angelegt werden: " + SystemReason(errno));
        path_ = pattern;
        // mkdtemp makes it for its owner alone; the data folder gets the usual rights.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::chmod(path_.c_str(), 0777 & ~mask);
    }
    ~FreshFolder() {
        if (!kept_) {
            std::error_code ignored;
            fs::remove_all(path_, ignored);
        }
    }
    FreshFolder(const FreshFolder&) = delete;
    FreshFolder& operator=(const FreshFolder&) = delete;

    const fs::path& Path() const { return path_; }
    void Keep() { kept_ = true; }

private:
    fs::path path_;
    bool kept_ = false;
};

// rename(2) that never replaces what stands at `to` (or swaps the two with `exchange`). Returns
// false with errno EINVAL where the file system cannot do it atomically.
bool RenameAtomically(const fs::path& from, const fs::path& to, bool exchange) {
    return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(),
                       exchange ? RENAME_EXCHANGE : RENAME_NOREPLACE) == 0;
}

bool Unsupported(int error) {
    return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP;
}

} // namespace

std::string SystemReason(int error) {
    switch (error) {
    case EACCES:
    case EPERM:
        return "Keine Berechtigung.";
    case ENOSPC:
        return "Der Datenträger ist voll.";
    case EDQUOT:
        return "Das Speicherkontingent ist erschöpft.";
    case EROFS:
        return "Das Dateisystem ist schreibgeschützt.";
    case ENOENT:
        return "Ein Ordner auf dem Weg fehlt.";
    case ENOTDIR:
        return "Ein Teil des Pfades ist kein Ordner.";
    case EEXIST:
    case ENOTEMPTY:
        return "Dort steht schon etwas.";
    case EXDEV:
        return "Quelle und Ziel liegen auf verschiedenen Dateisystemen.";
    case ENAMETOOLONG:
        return "Der Pfad ist zu lang.";
    case EIO:
        return "Ein-/Ausgabefehler beim Zugriff auf den Datenträger.";
    case ENOMEM:
        return "Der Arbeitsspeicher reicht nicht aus.";
    default:
        return "Systemfehler " + std::to_string(error) + ".";
    }
}

bool IsDirectory(const fs::path& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

bool IsRegularFile(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool Exists(const fs::path& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

// The relative path of a file in the data folder, "./pics/Blumen.jpg" as "pics/Blumen.jpg".
QByteArray ReadRegularFile(const std::string& path, long long limit) {
    try {
        OpenedFile file = OpenRegularFile(path);
        if (file.Size() > limit)
            throw CreateError("Die Datei ist mit " + std::to_string(file.Size()) +
                              " Bytes zu groß (höchstens " + std::to_string(limit) + ").");
        QByteArray bytes;
        char block[65536];
        for (;;) {
            const ssize_t got = ::read(file.Get(), block, sizeof block);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                throw CreateError(ReadFailureReason(errno));
            if (got == 0)
                return bytes;
            bytes.append(block, got);
            if (bytes.size() > limit)
                throw CreateError("Die Datei wächst beim Lesen über " + std::to_string(limit) +
                                  " Bytes.");
        }
    } catch (const FileRefused& refused) {
        throw CreateError(refused.what());
    }
}

Target TargetOf(const std::string& given) {
    fs::path path = fs::absolute(fs::path(given)).lexically_normal();
    if (path.filename().empty() && path.has_parent_path())
        path = path.parent_path();
    return {path, path.parent_path()};
}

void PutFolderInPlace(const FolderContents& contents, const std::string& targetPath, bool replace,
                      const std::function<void(const std::string& folder)>& check) {
    const Target target = TargetOf(targetPath);
    const std::string name = target.path.filename().string();
    FreshFolder fresh(target.parent, name, "neu");
    std::vector<fs::path> folders = {fresh.Path()};
    auto prepare = [&](const std::string& relative) {
        const fs::path path = fresh.Path() / relative;
        std::error_code error;
        fs::create_directories(path.parent_path(), error);
        if (error)
            throw CreateError(Quoted(path.parent_path().string()) +
                              " kann nicht angelegt werden: " + SystemReason(error.value()));
        if (std::find(folders.begin(), folders.end(), path.parent_path()) == folders.end())
            folders.push_back(path.parent_path());
        return path;
    };
    for (const auto& [relative, bytes] : contents.files)
        WriteNewFile(prepare(relative), bytes);
    for (const auto& [relative, source] : contents.copies) {
        QByteArray bytes;
        try {
            bytes = ReadRegularFile(source, kMaxCopiedBytes);
        } catch (const CreateError& error) {
            throw CreateError(Quoted(source) + " kann nicht gelesen werden: " + error.what());
        }
        WriteNewFile(prepare(relative), bytes);
    }
    for (const fs::path& folder : folders)
        SyncFolder(folder);
    check(fresh.Path().string());

    if (!replace || !Exists(target.path)) {
        if (RenameAtomically(fresh.Path(), target.path, false)) {
            fresh.Keep();
            SyncFolder(target.parent);
            return;
        }
        const int why = errno;
        if (why == EEXIST || why == ENOTEMPTY || !Unsupported(why) || Exists(target.path))
            throw CreateError(why == EEXIST || why == ENOTEMPTY
                                  ? "Den Zielordner " + Quoted(target.path.string()) +
                                        " gibt es inzwischen; er bleibt, wie er ist."
                                  : "Der neue Ordner kann nicht an seinen Platz " +
                                        Quoted(target.path.string()) +
                                        " gebracht werden: " + SystemReason(why));
        // A file system without atomic renames: the target was checked to be absent just now.
        if (::rename(fresh.Path().c_str(), target.path.c_str()) != 0)
            throw CreateError("Der neue Ordner kann nicht an seinen Platz " +
                              Quoted(target.path.string()) +
                              " gebracht werden: " + SystemReason(errno));
        fresh.Keep();
        return;
    }
    // Replacing: the new folder and the old one change places in one step; the old one, now in
    // the hidden folder, goes with it.
    if (RenameAtomically(fresh.Path(), target.path, true)) {
        SyncFolder(target.parent);
        return;
    }
    if (!Unsupported(errno))
        throw CreateError("Der Zielordner " + Quoted(target.path.string()) +
                          " kann nicht ersetzt werden: " + SystemReason(errno));
    // Without an atomic exchange: the old folder is moved aside first and put back if the new one
    // cannot take its place.
    FreshFolder old(target.parent, name, "alt");
    if (::rename(target.path.c_str(), old.Path().c_str()) != 0)
        throw CreateError("Der Zielordner " + Quoted(target.path.string()) +
                          " kann nicht ersetzt werden: " + SystemReason(errno));
    if (::rename(fresh.Path().c_str(), target.path.c_str()) != 0) {
        const int why = errno;
        ::rename(old.Path().c_str(), target.path.c_str());
        old.Keep();
        throw CreateError("Der Zielordner " + Quoted(target.path.string()) +
                          " kann nicht ersetzt werden: " + SystemReason(why));
    }
    fresh.Keep();
}
