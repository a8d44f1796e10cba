#include "catalogue/files.h"

#include <cerrno>
#include <fcntl.h>
#include <new>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string SystemError(int error) {
    return "Systemfehler " + std::to_string(error);
}

std::string NotRegularReason(mode_t mode) {
    const std::string start = "Das ist keine gewöhnliche Datei";
    if (S_ISDIR(mode))
        return "Das ist ein Verzeichnis, keine Datei.";
    if (S_ISFIFO(mode))
        return start + ", sondern eine benannte Pipe (FIFO).";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return start + ", sondern ein Gerät.";
    if (S_ISSOCK(mode))
        return start + ", sondern ein Socket.";
    return start + ".";
}

} // namespace

OpenedFile::~OpenedFile() {
    if (fd_ >= 0)
        ::close(fd_);
}

std::string OpenFailureReason(int error) {
    switch (error) {
    case ENOENT:
        return "Die Datei wurde nicht gefunden.";
    case EACCES:
    case EPERM:
        return "Keine Berechtigung, die Datei zu lesen.";
    case EISDIR:
        return "Das ist ein Verzeichnis, keine Datei.";
    case ENOTDIR:
        return "Ein Teil des Pfades ist kein Verzeichnis.";
    case ELOOP:
        return "Die symbolischen Verknüpfungen auf dem Weg zur Datei bilden eine Schleife.";
    case ENAMETOOLONG:
        return "Der Pfad ist zu lang.";
    case ENXIO:
    case ENODEV:
    case EOPNOTSUPP:
        return "Das ist keine gewöhnliche Datei.";
    case EMFILE:
    case ENFILE:
        return "Es sind zu viele Dateien gleichzeitig geöffnet.";
    case ENOMEM:
        return "Der Arbeitsspeicher reicht nicht aus.";
    case EIO:
        return "Ein-/Ausgabefehler beim Zugriff auf den Datenträger.";
    default:
        return "Die Datei kann nicht geöffnet werden (" + SystemError(error) + ").";
    }
}

std::string ReadFailureReason(int error) {
    switch (error) {
    case EIO:
        return "Lesefehler (Ein-/Ausgabefehler).";
    case ENOMEM:
        return "Lesefehler (Der Arbeitsspeicher reicht nicht aus).";
    default:
        return "Lesefehler (" + SystemError(error) + ").";
    }
}

OpenedFile OpenRegularFile(const std::string& path) {
    // O_NONBLOCK: opening a pipe for reading would otherwise wait for a writer, for ever.
    OpenedFile file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.Get() < 0) {
        const int error = errno;
        throw FileRefused(OpenFailureReason(error), error == ENOENT);
    }
    struct stat status{};
    if (::fstat(file.Get(), &status) != 0)
        throw FileRefused(OpenFailureReason(errno), false);
    if (!S_ISREG(status.st_mode))
        throw FileRefused(NotRegularReason(status.st_mode), false);
    const int flags = ::fcntl(file.Get(), F_GETFL);
    if (flags < 0 || ::fcntl(file.Get(), F_SETFL, flags & ~O_NONBLOCK) != 0)
        throw FileRefused(OpenFailureReason(errno), false);
    file.size_ = static_cast<long long>(status.st_size);
    return file;
}

std::string DescribeFailure(const std::exception& error) {
    if (dynamic_cast<const std::bad_alloc*>(&error) || dynamic_cast<const std::length_error*>(&error))
        return "Der Arbeitsspeicher reicht nicht aus. Der letzte Schritt wurde nicht zu Ende "
               "geführt.";
    return error.what();
}
