#include "ui/common/fitting.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QWidget>

#include <algorithm>

namespace {

QString CaptionOf(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    return {};
}

} // namespace

void CaptionFitter::Add(QWidget* control, int maxWidth, Growth growth) {
    const QRect place = control->geometry();
    entries_.push_back({control, place.left(), place.width(), std::max(maxWidth, place.width()),
                        growth, control->font(), {}, {}, {}, false});
}

void CaptionFitter::Fit() {
    for (Entry& entry : entries_) {
        QWidget* control = entry.control;
        const QString caption = CaptionOf(control);
        if (entry.fitted && caption == entry.fittedCaption && control->font() == entry.fittedFont &&
            control->geometry() == entry.fittedPlace)
            continue;
        // What the control needs besides its text (check mark, margins) does not depend on the
        // font, so the font is chosen by measuring, and set once: a font change makes Qt ask for
        // another fitting, which then finds nothing to change.
        const int frame =
            control->sizeHint().width() - control->fontMetrics().horizontalAdvance(caption);
        QFont font = entry.font;
        while (frame + QFontMetrics(font).horizontalAdvance(caption) > entry.maxWidth &&
               font.pixelSize() > kSmallestCaptionPixels)
            font.setPixelSize(font.pixelSize() - 1);
        if (control->font() != font)
            control->setFont(font);

        const int width = std::clamp(control->sizeHint().width(), entry.minWidth, entry.maxWidth);
        int left = entry.left;
        if (entry.growth == Growth::Centred)
            left = entry.left + (entry.minWidth - width) / 2;
        control->setGeometry(left, control->y(), width, control->height());
        entry.fittedCaption = caption;
        entry.fittedFont = control->font();
        entry.fittedPlace = control->geometry();
        entry.fitted = true;
    }
}
