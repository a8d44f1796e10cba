#pragma once

#include <stdexcept>
#include <string>

// Opening the files the program reads. Only a regular file is read: a named pipe, a device or a
// directory in place of a catalogue or a picture is refused before a single byte is read, so that
// nothing can block the program or feed it endlessly.

// A file that cannot be opened for reading; what() is the German reason, without the path.
class FileRefused : public std::runtime_error {
public:
    FileRefused(const std::string& reason, bool missing)
        : std::runtime_error(reason), missing_(missing) {}

    // True when nothing at all stands at the path.
    bool missing() const { return missing_; }

private:
    bool missing_;
};

// An open file descriptor, closed with the object.
class OpenedFile {
public:
    explicit OpenedFile(int fd) : fd_(fd) {}
    OpenedFile(OpenedFile&& other) noexcept : fd_(other.Release()), size_(other.size_) {}
    OpenedFile& operator=(OpenedFile&&) = delete;
    ~OpenedFile();

    int Get() const { return fd_; }
    // Hands the descriptor over; the object no longer closes it.
    int Release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }
    // Size in bytes at the time of opening.
    long long Size() const { return size_; }

private:
    friend OpenedFile OpenRegularFile(const std::string& path);
    int fd_;
    long long size_ = 0;
};

// Opens `path` for reading when it is a regular file (symbolic links followed). The opening
// itself cannot block, even when a pipe is put in the file's place at that moment; the file is
// checked through the opened descriptor, and read in blocking mode afterwards. Throws FileRefused.
OpenedFile OpenRegularFile(const std::string& path);

// German reason for a failed open() or read() (errno value).
std::string OpenFailureReason(int error);
std::string ReadFailureReason(int error);

// German text for an exception that carries none of our own: the standard library's out-of-memory
// and length errors say so in German; every other exception gives its own text.
std::string DescribeFailure(const std::exception& error);
