#pragma once

#include <QString>

// A text shown as a tooltip exactly as it is, "<" and "&" included: a tooltip guesses rich text,
// so the text is escaped and marked as rich text. Empty stays empty (no tooltip).
inline QString PlainToolTip(const QString& text) {
    if (text.isEmpty())
        return {};
    return QStringLiteral("<p style='white-space:pre-wrap'>") + text.toHtmlEscaped() +
           QStringLiteral("</p>");
}
