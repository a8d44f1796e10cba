#include "ui/common/fitting.h"

#include "ui/common/scaling.h"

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
        // another fitting, which then finds nothing to change. Sizes are chosen in the layout's
        // pixels and set at the window's factor.
        const int frame =
            control->sizeHint().width() - control->fontMetrics().horizontalAdvance(caption);
        const QRect least =
            ScaledRect(QRect(entry.left, 0, entry.minWidth, 1), factor_); // left and width
        const int maxWidth = ScaledRect(QRect(entry.left, 0, entry.maxWidth, 1), factor_).width();
        auto scaled = [this](QFont font, int pixels) {
            font.setPixelSize(std::max(1, ScaledPixels(pixels, factor_)));
            return font;
        };
        int pixels = entry.font.pixelSize();
        QFont font = pixels > 0 ? scaled(entry.font, pixels) : entry.font;
        while (pixels > kSmallestCaptionPixels &&
               frame + QFontMetrics(font).horizontalAdvance(caption) > maxWidth) {
            --pixels;
            font = scaled(entry.font, pixels);
        }
        if (control->font() != font)
            control->setFont(font);

        const int width = std::clamp(control->sizeHint().width(), least.width(), maxWidth);
        int left = least.left();
        if (entry.growth == Growth::Centred)
            left = least.left() + (least.width() - width) / 2;
        control->setGeometry(left, control->y(), width, control->height());
        entry.fittedCaption = caption;
        entry.fittedFont = control->font();
        entry.fittedPlace = control->geometry();
        entry.fitted = true;
    }
}

void CaptionFitter::SetScale(double factor) {
    if (factor == factor_)
        return;
    factor_ = factor;
    for (Entry& entry : entries_)
        entry.fitted = false;
}
