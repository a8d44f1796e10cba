#pragma once

#include <QString>

#include <string_view>

// The engine's texts are UTF-8; the windows show them as QString.
inline QString Qt8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
