#include "ui/main_window/evaluation_grid.h"

#include "ui/common/scaling.h"
#include "ui/common/text.h"
#include "ui/main_window/grid_cells.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPalette>
#include <QStyle>
#include <QTableWidget>

#include <vector>

namespace {

// Character height of the grid, in pixels.
constexpr int kGridPixels = 17;

QFont WithPixelSize(QFont font, int pixels) {
    font.setPixelSize(pixels);
    return font;
}

// True when blanks, digits and the signs of the grid's cells are all equally wide in `font`.
bool EvenlySpaced(const QFont& font) {
    const QFontMetrics metrics(font);
    const int width = metrics.horizontalAdvance(QLatin1Char(' '));
    for (QChar c : QStringLiteral("0123456789%-"))
        if (metrics.horizontalAdvance(c) != width)
            return false;
    return true;
}

// "Consolas" where installed, else the system's fixed-pitch font, else any installed fixed-pitch
// family: the grid's numbers are padded with blanks to stand right-aligned, which needs blanks
// and digits of equal width. (Font flags are not trusted; some monospaced fonts lack them.)
// Consolas is only measured where the font database lists it: asking for a family that is not
// installed makes the font system search its substitutes, which costs more than building the grid.
QFont GridFont() {
    const QFont system =
        WithPixelSize(QFontDatabase::systemFont(QFontDatabase::FixedFont), kGridPixels);
    std::vector<QFont> candidates;
    if (const QString consolas = QStringLiteral("Consolas");
        QFontDatabase::families().contains(consolas, Qt::CaseInsensitive))
        candidates.push_back(WithPixelSize(QFont(consolas), kGridPixels));
    candidates.push_back(system);
    for (const QFont& font : candidates)
        if (EvenlySpaced(font))
            return font;
    for (const QString& family : QFontDatabase::families()) {
        if (!QFontDatabase::isFixedPitch(family))
            continue;
        QFont font(family);
        font.setPixelSize(kGridPixels);
        if (EvenlySpaced(font))
            return font;
    }
    return system;
}

} // namespace

EvaluationGrid::EvaluationGrid(QTableWidget* grid, const QPalette& window) : grid_(grid) {
    grid_->setFont(GridFont());
    QHeaderView* rows = grid_->verticalHeader();
    rows->setMinimumSectionSize(1);
    rows->setSectionResizeMode(QHeaderView::Fixed);
    SetScale(1);
    for (int row = 0; row < grid_->rowCount(); ++row) {
        QTableWidgetItem* label = grid_->item(row, 0);
        label->setFlags(Qt::ItemIsEnabled);
        label->setBackground(window.brush(QPalette::Button));
        label->setForeground(window.brush(QPalette::ButtonText));
        auto* cell = new QTableWidgetItem;
        cell->setFlags(Qt::ItemIsEnabled);
        grid_->setItem(row, 1, cell);
    }
}

void EvaluationGrid::SetScale(double factor) const {
    // Columns of 82 and 66 pixels and four equal rows; the last column and row take up what
    // the frame leaves over, so the cells fill the grid.
    // (The last sections stretch only once the others have their sizes.)
    QHeaderView* columns = grid_->horizontalHeader();
    QHeaderView* rows = grid_->verticalHeader();
    columns->setStretchLastSection(false);
    rows->setStretchLastSection(false);
    columns->setMinimumSectionSize(1);
    grid_->setColumnWidth(0, ScaledPixels(82, factor));
    grid_->setColumnWidth(1, ScaledPixels(66, factor));
    rows->setDefaultSectionSize((grid_->height() - 2 * grid_->frameWidth()) / grid_->rowCount());
    columns->setStretchLastSection(true);
    rows->setStretchLastSection(true);

    // Scaled down, the cells' margins stay and whole pixel sizes round up: where a text would no
    // longer fit its column, the grid's font is made smaller until it does. At the layout's size
    // and above the font stays as it is.
    if (factor >= 1)
        return;
    const int margin =
        2 * (grid_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid_) + 1) + 1;
    const QString widestCell = QStringLiteral(" 100%");
    QFont font = grid_->font();
    auto fits = [&](const QFont& candidate) {
        const QFontMetrics metrics(candidate);
        for (int row = 0; row < grid_->rowCount(); ++row)
            if (metrics.horizontalAdvance(grid_->item(row, 0)->text()) + margin >
                grid_->columnWidth(0))
                return false;
        return metrics.horizontalAdvance(widestCell) + margin <= ScaledPixels(66, factor);
    };
    while (font.pixelSize() > 1 && !fits(font))
        font.setPixelSize(font.pixelSize() - 1);
    if (font != grid_->font())
        grid_->setFont(font);
}

void EvaluationGrid::Clear() const {
    for (int row = 0; row < grid_->rowCount(); ++row) {
        grid_->item(row, 1)->setText(QString());
        grid_->item(row, 1)->setData(Qt::AccessibleTextRole, QVariant());
    }
}

void EvaluationGrid::Show(const Score& score) const {
    const std::array<std::string, 4> cells = GridCells(score);
    for (int row = 0; row < 4; ++row) {
        // Right-aligned with blanks ("    1"); read without them.
        const QString cell = Qt8(cells[static_cast<size_t>(row)]);
        grid_->item(row, 1)->setText(cell);
        grid_->item(row, 1)->setData(Qt::AccessibleTextRole, cell.trimmed());
    }
}
