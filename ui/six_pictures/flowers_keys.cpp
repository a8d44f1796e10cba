// The six-picture window by keyboard and mouse: the keys 1 to 6 tick or untick the box of that
// place, and a click on a picture ticks or unticks the box below it.

#include "ui/six_pictures/flowers.h"
#include "ui_flowers.h"

#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QShortcut>

namespace {

// Toggles `box` when the picture it watches is clicked.
class PictureClickToggles : public QObject {
public:
    PictureClickToggles(QLabel* picture, QCheckBox* box) : QObject(picture), box_(box) {
        picture->installEventFilter(this);
        picture->setCursor(Qt::PointingHandCursor);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
            static_cast<QWidget*>(watched)->rect().contains(
                static_cast<QMouseEvent*>(event)->position().toPoint())) {
            box_->toggle();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QCheckBox* box_;
};

} // namespace

void TfFlowers::SetUpKeys() {
    const std::array<QLabel*, 6> pictures = {ui->imFlower1, ui->imFlower2, ui->imFlower3,
                                             ui->imFlower4, ui->imFlower5, ui->imFlower6};
    const std::array<QCheckBox*, 6> boxes = {ui->cbFlower1, ui->cbFlower2, ui->cbFlower3,
                                             ui->cbFlower4, ui->cbFlower5, ui->cbFlower6};
    for (size_t place = 0; place < boxes.size(); ++place) {
        QCheckBox* box = boxes[place];
        auto* key = new QShortcut(QKeySequence(Qt::Key_1 + static_cast<int>(place)), this);
        connect(key, &QShortcut::activated, box, &QCheckBox::toggle);
        new PictureClickToggles(pictures[place], box);
    }
}
