#pragma once

#include <stdexcept>
#include <string>

// A data file of the program (the catalogue, the facts beside it) that cannot be opened, read or
// understood. The message is German and names the file and, where a line is at fault, the line
// (1-based, physical line of the file) and the column (1-based, in characters of the line).
class DataFileError : public std::runtime_error {
public:
    DataFileError(std::string file, int line, int column, const std::string& reason);

    const std::string& file() const { return file_; }
    int line() const { return line_; }     // 0 when no line is at fault
    int column() const { return column_; } // 0 when no column is at fault
    const std::string& reason() const { return reason_; }

private:
    std::string file_;
    int line_;
    int column_;
    std::string reason_;
};

// "Blumen.txt, Zeile 3, Spalte 61": the file, and the line and column where they are above 0.
std::string FileLocation(const std::string& file, int line, int column);

// "16 MB": a size in whole mebibytes, rounded up.
std::string Megabytes(long long bytes);
