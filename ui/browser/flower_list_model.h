#pragma once

#include "catalogue/flower.h"
#include "ui/browser/flower_filter.h"

#include <QAbstractListModel>
#include <QString>

#include <vector>

// The browser's list: the flowers of the catalogue, sorted once as a German reader expects
// (QCollator, umlauts with their base letter), of which a filter shows some. A row shows the
// flower's name without outer blanks and a box the player ticks (Qt::CheckStateRole); kFlowerRole
// gives its catalogue index. A tick belongs to the flower and stays while a search or filter hides
// it. Filtering builds the list of rows anew in one pass over the sorted catalogue and resets the
// model, so that each key costs time in proportion to the catalogue, whatever it lets through.
class FlowerListModel : public QAbstractListModel {
public:
    static constexpr int kFlowerRole = Qt::UserRole;

    // `flowers` must outlive the model. Shows no flower until Filter is called.
    explicit FlowerListModel(const TFlowers& flowers, QObject* parent = nullptr);

    // Shows the flowers `filter` lets through, in German order.
    void Filter(const FlowerFilter& filter);

    // The flowers shown, as catalogue indexes from the top.
    const std::vector<int>& Shown() const { return shown_; }
    // How many flowers the filter's list holds, shown or not.
    int ListTotal() const { return listTotal_; }
    // The row that shows catalogue flower `flower`; -1 when it is not shown.
    int RowOf(int flower) const;
    // The flower's name as the list shows it.
    const QString& Name(int flower) const { return names_[size_t(flower)]; }

    // The ticked flowers as catalogue indexes, in German order, shown or not.
    std::vector<int> Ticked() const;
    int TickedCount() const { return tickedCount_; }
    bool IsTicked(int flower) const {
        return flower >= 0 && size_t(flower) < ticked_.size() && ticked_[size_t(flower)];
    }
    // Ticks or unticks catalogue flower `flower`.
    void SetTicked(int flower, bool ticked);
    void ClearTicks();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    const TFlowers& flowers_;
    std::vector<QString> names_; // by catalogue index
    std::vector<int> sorted_;    // every catalogue index, in German order
    std::vector<int> shown_;
    std::vector<bool> ticked_; // by catalogue index
    int tickedCount_ = 0;
    int listTotal_ = 0;
};
