#include "ui/common/scaling.h"

#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

// The pixel size of `widget`'s font where the widget sets one itself; 0 where it takes the size
// from its parent (or its font is given in points).
int OwnFontPixels(const QWidget* widget) {
    const QFont font = widget->font();
    if (!widget->testAttribute(Qt::WA_SetFont) || !(font.resolveMask() & QFont::SizeResolved))
        return 0;
    return std::max(font.pixelSize(), 0);
}

void SetFontPixels(QWidget* widget, int pixels) {
    QFont font = widget->font();
    if (font.pixelSize() == pixels)
        return;
    font.setPixelSize(pixels);
    widget->setFont(font);
}

} // namespace

int ScaledPixels(int value, double factor) {
    return static_cast<int>(std::lround(value * factor));
}

QRect ScaledRect(const QRect& rect, double factor) {
    const int left = ScaledPixels(rect.left(), factor);
    const int top = ScaledPixels(rect.top(), factor);
    return {left, top, ScaledPixels(rect.left() + rect.width(), factor) - left,
            ScaledPixels(rect.top() + rect.height(), factor) - top};
}

double FillFactor(QSize content, int fixedHeight, const QRect& available, const QMargins& frame) {
    if (content.isEmpty() || available.isEmpty())
        return 1;
    const double width = available.width() - frame.left() - frame.right();
    const double height = available.height() - frame.top() - frame.bottom() - fixedHeight;
    return std::max(0.0, std::min(width / content.width(), height / content.height()));
}

double FitFactor(double fill, bool large) {
    return std::max(large ? fill : std::min(fill, 1.0), kSmallestScale);
}

QPoint CentredIn(QSize frameSize, const QRect& available) {
    return {available.left() + std::max(0, (available.width() - frameSize.width()) / 2),
            available.top() + std::max(0, (available.height() - frameSize.height()) / 2)};
}

PixelLayout::PixelLayout(QWidget* root) : root_(root), rootFontPixels_(OwnFontPixels(root)) {
    for (QWidget* child : root->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!child->isWindow())
            items_.push_back({child, child->geometry(), OwnFontPixels(child)});
}

void PixelLayout::Apply(double factor) {
    factor_ = factor;
    if (!root_)
        return;
    if (rootFontPixels_ > 0)
        SetFontPixels(root_, std::max(1, ScaledPixels(rootFontPixels_, factor)));
    for (const Item& item : items_) {
        if (!item.widget)
            continue;
        if (item.fontPixels > 0)
            SetFontPixels(item.widget, std::max(1, ScaledPixels(item.fontPixels, factor)));
        item.widget->setGeometry(ScaledRect(item.geometry, factor));
    }
}

QRect PixelLayout::LayoutGeometry(const QWidget* child) const {
    for (const Item& item : items_)
        if (item.widget == child)
            return item.geometry;
    return {};
}
