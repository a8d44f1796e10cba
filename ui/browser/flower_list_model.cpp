#include "ui/browser/flower_list_model.h"

#include "ui/common/text.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <QLocale>

#include <algorithm>
#include <numeric>

FlowerListModel::FlowerListModel(const TFlowers& flowers, QObject* parent)
    : QAbstractListModel(parent), flowers_(flowers) {
    // Each name's sort key is made once; the sort compares the keys.
    const QCollator collator{QLocale(QLocale::German, QLocale::Germany)};
    std::vector<QCollatorSortKey> keys;
    names_.reserve(flowers_.size());
    keys.reserve(flowers_.size());
    for (const TFlower& flower : flowers_) {
        names_.push_back(Qt8(flower.Name).trimmed());
        keys.push_back(collator.sortKey(names_.back()));
    }
    ticked_.assign(flowers_.size(), false);
    sorted_.resize(flowers_.size());
    std::iota(sorted_.begin(), sorted_.end(), 0);
    std::stable_sort(sorted_.begin(), sorted_.end(), [&keys](int a, int b) {
        return keys[size_t(a)].compare(keys[size_t(b)]) < 0;
    });
}

void FlowerListModel::Filter(const FlowerFilter& filter) {
    beginResetModel();
    shown_.clear();
    listTotal_ = 0;
    for (int index : sorted_) {
        const TFlower& flower = flowers_[size_t(index)];
        if (!filter.InList(flower))
            continue;
        ++listTotal_;
        if (filter.ColorPasses(flower) && filter.SeasonPasses(flower) && filter.SearchFinds(flower))
            shown_.push_back(index);
    }
    endResetModel();
}

int FlowerListModel::RowOf(int flower) const {
    const auto found = std::find(shown_.begin(), shown_.end(), flower);
    return found == shown_.end() ? -1 : int(found - shown_.begin());
}

int FlowerListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(shown_.size());
}

QVariant FlowerListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(shown_.size()))
        return {};
    const int flower = shown_[size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return names_[size_t(flower)];
    case Qt::CheckStateRole:
        return ticked_[size_t(flower)] ? Qt::Checked : Qt::Unchecked;
    case kFlowerRole:
        return flower;
    default:
        return {};
    }
}

bool FlowerListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::CheckStateRole || !index.isValid() || index.row() >= int(shown_.size()))
        return false;
    SetTicked(shown_[size_t(index.row())], value.value<Qt::CheckState>() == Qt::Checked);
    return true;
}

Qt::ItemFlags FlowerListModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable |
           Qt::ItemNeverHasChildren;
}

std::vector<int> FlowerListModel::Ticked() const {
    std::vector<int> ticked;
    for (int index : sorted_)
        if (ticked_[size_t(index)])
            ticked.push_back(index);
    return ticked;
}

void FlowerListModel::SetTicked(int flower, bool ticked) {
    if (flower < 0 || size_t(flower) >= ticked_.size() || ticked_[size_t(flower)] == ticked)
        return;
    ticked_[size_t(flower)] = ticked;
    tickedCount_ += ticked ? 1 : -1;
    if (const int row = RowOf(flower); row >= 0)
        emit dataChanged(index(row), index(row), {Qt::CheckStateRole});
}

void FlowerListModel::ClearTicks() {
    if (tickedCount_ == 0)
        return;
    ticked_.assign(ticked_.size(), false);
    tickedCount_ = 0;
    if (!shown_.empty())
        emit dataChanged(index(0), index(int(shown_.size()) - 1), {Qt::CheckStateRole});
}
