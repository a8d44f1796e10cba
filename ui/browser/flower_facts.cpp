#include "ui/browser/flower_facts.h"

#include "quiz/kinds.h"
#include "ui/common/text.h"

#include <QStringList>

#include <array>

namespace {

QString MonthName(int month) {
    static const std::array<const char*, 12> kMonths = {
        "Januar", "Februar", "März",      "April",   "Mai",      "Juni",
        "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
    if (month >= 1 && month <= 12)
        return QString::fromUtf8(kMonths[size_t(month - 1)]);
    return QStringLiteral("Monat %1").arg(month); // the file may hold any number
}

} // namespace

QString NoneText() {
    return QStringLiteral("–");
}

QString NotGivenText() {
    return QStringLiteral("keine Angabe");
}

QString Word(std::string_view caption) {
    return Qt8(caption).trimmed();
}

QString NameText(const std::string& name) {
    const QString text = Qt8(name).trimmed();
    return text.isEmpty() ? NoneText() : text;
}

QString ColorsText(const TFlower& flower) {
    if (!flower.ColorsKnown)
        return NotGivenText();
    QStringList words;
    for (int c = 0; c < kColorCount; ++c)
        if (flower.Colors[size_t(c)])
            words << Word(kColorCaptions[size_t(c)]);
    return words.isEmpty() ? NoneText() : words.join(QStringLiteral(", "));
}

QString SeasonsText(const TFlower& flower) {
    if (!flower.SeasonKnown)
        return NotGivenText();
    QStringList words;
    for (int s = 0; s < kSeasonCount; ++s)
        if (flower.Seasons[size_t(s)])
            words << Word(kSeasonCaptions[size_t(s)]);
    return words.isEmpty() ? NoneText() : words.join(QStringLiteral(", "));
}

QString MonthsText(const TFlower& flower) {
    if (!flower.SeasonKnown || flower.Periods.empty())
        return NotGivenText();
    QStringList periods;
    for (const auto& [start, end] : flower.Periods)
        periods << (start == end ? MonthName(start)
                                 : MonthName(start) + QStringLiteral(" bis ") + MonthName(end));
    return periods.join(QStringLiteral(" und "));
}

QString AltNamesText(const TFlower& flower) {
    QStringList names;
    for (const std::string& name : flower.AltNames)
        if (const QString text = Qt8(name).trimmed(); !text.isEmpty())
            names << text;
    return names.isEmpty() ? NoneText() : names.join(QStringLiteral(", "));
}

QString CountText(int shown, int total) {
    if (shown == 0)
        return QStringLiteral("Keine Blume gefunden.");
    const QString flowers = total == 1 ? QStringLiteral("Blume") : QStringLiteral("Blumen");
    if (shown == total)
        return QStringLiteral("%1 %2").arg(total).arg(flowers);
    return QStringLiteral("%1 von %2 %3").arg(shown).arg(total).arg(flowers);
}
