#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <utility>

// Builds one record line of the catalogue: each field's text is put at its column (1-based,
// counted in code points) and the gaps are filled with blanks. Text that runs past the next
// field's column is kept whole, so a test can also build lines that break the columns.
std::string MakeLine(std::initializer_list<std::pair<int, std::string>> fields);

// A typical well-formed record line.
struct Record {
    std::string name;
    std::string lists = "123";
    std::string simple;
    std::string colors;
    std::string period1;
    std::string period2;
    std::string sci;
    std::string alt; // written from column 107, after the blank in column 106
};
std::string MakeLine(const Record& record);

// Length of a UTF-8 text in code points.
size_t DecodeUtf8Size(const std::string& utf8);

// The two record lines of the catalogue format's worked example: a chamomile of 135 code points
// with every field, and a dandelion of 100 code points in lists 1 and 2 with two blooming periods
// and a section as scientific name.
std::string ChamomileLine();
std::string DandelionLine();
