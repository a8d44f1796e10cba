#include "catalogue/file_error.h"

#include <utility>

DataFileError::DataFileError(std::string file, int line, int column, const std::string& reason)
    : std::runtime_error(FileLocation(file, line, column) + ": " + reason), file_(std::move(file)),
      line_(line), column_(column), reason_(reason) {}

std::string FileLocation(const std::string& file, int line, int column) {
    std::string where = file;
    if (line > 0)
        where += ", Zeile " + std::to_string(line);
    if (column > 0)
        where += ", Spalte " + std::to_string(column);
    return where;
}

std::string Megabytes(long long bytes) {
    constexpr long long kMebibyte = 1024 * 1024;
    return std::to_string((bytes + kMebibyte - 1) / kMebibyte) + " MB";
}
