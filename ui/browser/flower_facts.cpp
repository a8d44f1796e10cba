#include "ui/browser/flower_facts.h"

#include "ui/common/text.h"

QString Word(std::string_view caption) {
    return Qt8(caption).trimmed();
}

QString CountText(int shown, int total) {
    if (shown == 0)
        return QStringLiteral("Keine Blume gefunden.");
    const QString flowers = total == 1 ? QStringLiteral("Blume") : QStringLiteral("Blumen");
    if (shown == total)
        return QStringLiteral("%1 %2").arg(total).arg(flowers);
    return QStringLiteral("%1 von %2 %3").arg(shown).arg(total).arg(flowers);
}

QString TickedText(int ticked) {
    return ticked > 0 ? QStringLiteral("%1 angekreuzt").arg(ticked) : QString();
}
