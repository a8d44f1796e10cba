#include "ui/review/review_window.h"

#include "catalogue/names.h"
#include "ui/big_picture/big_picture.h"
#include "ui/big_picture/picture_enlarger.h"
#include "ui/common/flower_details.h"
#include "ui/common/errors.h"
#include "ui/common/held_keys.h"
#include "ui/common/pictures.h"
#include "ui/common/placement.h"
#include "ui/common/text.h"
#include "ui/help/help_opener.h"
#include "ui/print/print_preview.h"
#include "ui/review/review_pictures.h"

#include <QPrinter>

#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The background of a row answered wrongly; the mark says the same in words and picture.
const QColor kWrongRow{255, 226, 222};

QTableWidgetItem* Cell(const QString& text, const QString& accessible) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setData(Qt::AccessibleTextRole, accessible);
    item->setToolTip(ToolTipText(text));
    return item;
}

} // namespace

TfReview::TfReview(const FinishedRun& run, const TFlowers& flowers, ReviewPictures& pictures,
                   ErrorReporter& errors, HelpOpener& help, QWidget* parent)
    : QDialog(parent), errors_(errors), flowers_(flowers) {
    setObjectName(QStringLiteral("fReview"));
    setWindowTitle(QStringLiteral("Auswertung"));
    setAttribute(Qt::WA_DeleteOnClose);
    setSizeGripEnabled(true);
    // On a small (or strongly scaled) screen the window starts no larger than the screen; centred
    // over the main window, it is kept inside the screen with its frame.
    ScreenPlacer::SizeAndKeepInside(this, QSize(1000, 540));

    laResult = new QLabel(this);
    laResult->setObjectName(QStringLiteral("laResult"));
    laResult->setTextFormat(Qt::PlainText);
    QFont bold = laResult->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    laResult->setFont(bold);

    tbReview = new QTableWidget(this);
    tbReview->setObjectName(QStringLiteral("tbReview"));
    tbReview->setAccessibleName(QStringLiteral("Fragen des Durchgangs"));
    tbReview->setColumnCount(ColumnCount);
    tbReview->setHorizontalHeaderLabels({QStringLiteral("Nr."), QStringLiteral("Blume"),
                                         QStringLiteral("Frage"), QStringLiteral("Ihre Antwort"),
                                         QStringLiteral("Richtige Antwort"),
                                         QStringLiteral("Bewertung")});
    tbReview->setSelectionBehavior(QAbstractItemView::SelectRows);
    tbReview->setSelectionMode(QAbstractItemView::SingleSelection);
    tbReview->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tbReview->setTabKeyNavigation(false);
    tbReview->setWordWrap(true);
    tbReview->setIconSize(kThumbnail);
    tbReview->verticalHeader()->hide();
    tbReview->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    tbReview->horizontalHeader()->setStretchLastSection(false);
    tbReview->setFocusPolicy(Qt::StrongFocus);
    // Return opens the row's flower once, however long it is held.
    IgnoreHeldReturn(tbReview);

    btShowFlower = new QPushButton(QStringLiteral("Blume ansehen…"), this);
    btShowFlower->setObjectName(QStringLiteral("btShowFlower"));
    btRepeat = new QPushButton(QStringLiteral("Falsche wiederholen"), this);
    btRepeat->setObjectName(QStringLiteral("btRepeat"));
    btPrint = new QPushButton(QStringLiteral("Drucken…"), this);
    btPrint->setObjectName(QStringLiteral("btPrint"));
    btPrint->setAccessibleDescription(QStringLiteral("Die Auswertung des Durchgangs drucken"));
    btClose = new QPushButton(QStringLiteral("Schließen"), this);
    btClose->setObjectName(QStringLiteral("btClose"));
    // Return in the table opens the row's flower; no button takes it but the one with the focus.
    for (QPushButton* button : {btShowFlower, btPrint, btRepeat, btClose}) {
        button->setAutoDefault(false);
        button->setDefault(false);
        ClickOnReturn(button);
    }

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btShowFlower);
    buttons->addWidget(btPrint);
    buttons->addStretch();
    buttons->addWidget(btRepeat);
    buttons->addWidget(btClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(laResult);
    layout->addWidget(tbReview, 1);
    layout->addLayout(buttons);
    setTabOrder(tbReview, btShowFlower);
    setTabOrder(btShowFlower, btPrint);
    setTabOrder(btPrint, btRepeat);
    setTabOrder(btRepeat, btClose);

    Fill(run, flowers, pictures);
    help.InstallKey(this);

    connect(btClose, &QPushButton::clicked, this, &QDialog::close);
    connect(btRepeat, &QPushButton::clicked, this, [this] {
        Guarded(errors_, [this] {
            close();
            emit repeatRequested();
        });
    });
    connect(btPrint, &QPushButton::clicked, this,
            [this] { Guarded(errors_, [this] { Print(); }); });
    connect(btShowFlower, &QPushButton::clicked, this,
            [this] { Guarded(errors_, [this] { ShowSelectedFlower(); }); });
    connect(tbReview, &QTableWidget::activated, this,
            [this] { Guarded(errors_, [this] { ShowSelectedFlower(); }); });
    connect(tbReview, &QTableWidget::itemSelectionChanged, this,
            [this] { btShowFlower->setEnabled(SelectedFlower() >= 0); });
    // A double click on a thumbnail shows the picture large; elsewhere in the row it opens the
    // browser, as Return does.
    tbReview->viewport()->installEventFilter(this);
    tbReview->installEventFilter(this);
    tbReview->setAccessibleDescription(
        QStringLiteral("Eingabetaste: die Blume ansehen. Taste „+“: ihr Bild groß anzeigen."));
    tbReview->setFocus();
    if (tbReview->rowCount() > 0)
        tbReview->selectRow(0);
    btShowFlower->setEnabled(SelectedFlower() >= 0);
}

void TfReview::Fill(const FinishedRun& run, const TFlowers& flowers, ReviewPictures& pictures) {
    printed_ = PrintedRunOf(run, flowers);
    const RunRecord& review = run.record;
    laResult->setText(Qt8(review.ResultLine()));
    laResult->setAccessibleName(laResult->text());
    // Kinds 4 and 6 ask about a colour or a season among six flowers, not about one flower.
    const KindRules& rules = RulesOf(run.kind);
    flowerColumn_ = rules.AboutOneFlower();
    btRepeat->setEnabled(review.AnyWrong());

    const auto& entries = review.Entries();
    // The flower each row asks about, if any; their thumbnails, each read once.
    const auto askedFlower = [&](const RecordEntry& entry) -> const TFlower* {
        const auto index = static_cast<size_t>(entry.flower);
        return flowerColumn_ && entry.flower >= 0 && index < flowers.size() ? &flowers[index]
                                                                            : nullptr;
    };
    std::vector<std::string> thumbnailNames;
    for (const RecordEntry& entry : entries)
        if (const TFlower* asked = askedFlower(entry))
            thumbnailNames.push_back(asked->Name);
    const std::vector<QPixmap> thumbnails =
        pictures.Thumbnails(thumbnailNames, devicePixelRatioF());
    auto thumbnail = thumbnails.begin();
    tbReview->setRowCount(static_cast<int>(entries.size()));
    for (int row = 0; row < tbReview->rowCount(); ++row) {
        const RecordEntry& entry = entries[static_cast<size_t>(row)];
        auto* number = Cell(QString(), QStringLiteral("Frage %1").arg(entry.number));
        number->setData(Qt::DisplayRole, entry.number);
        number->setData(Qt::UserRole, flowerColumn_ ? entry.flower : -1);
        number->setTextAlignment(Qt::AlignRight | Qt::AlignTop);
        tbReview->setItem(row, Number, number);

        QTableWidgetItem* flower = nullptr;
        if (const TFlower* asked = askedFlower(entry)) {
            const QString name = Qt8(asked->Name);
            flower = Cell(name, QStringLiteral("Blume: %1").arg(name));
            if (const QPixmap& picture = *thumbnail++; !picture.isNull())
                flower->setData(Qt::DecorationRole, picture);
        } else {
            flower = Cell(QStringLiteral("–"), QStringLiteral("Keine einzelne Blume gefragt"));
        }
        tbReview->setItem(row, Flower, flower);

        const QString answer = Qt8(entry.answer);
        const QString rightAnswer = Qt8(entry.rightAnswer);
        tbReview->setItem(row, Question, Cell(Qt8(entry.question), Qt8(entry.question)));
        tbReview->setItem(row, Answer, Cell(answer, QStringLiteral("Ihre Antwort: ") + answer));
        tbReview->setItem(row, RightAnswer,
                          Cell(rightAnswer, QStringLiteral("Richtige Antwort: ") + rightAnswer));
        const QString verdict = entry.right ? QStringLiteral("richtig") : QStringLiteral("falsch");
        auto* mark = Cell(verdict, verdict);
        mark->setIcon(pictures.Mark(entry.right));
        tbReview->setItem(row, Mark, mark);

        if (!entry.right) {
            for (int column = 0; column < ColumnCount; ++column) {
                QTableWidgetItem* item = tbReview->item(row, column);
                item->setBackground(kWrongRow);
                item->setForeground(QColor(Qt::black));
            }
            QFont font = mark->font();
            font.setBold(true);
            mark->setFont(font);
        }
    }
    // The question takes the room the other columns leave, so that the table fits the window.
    QHeaderView* header = tbReview->horizontalHeader();
    tbReview->setColumnWidth(Number, 44);
    tbReview->setColumnWidth(Flower, flowerColumn_ ? 240 : 60);
    tbReview->setColumnWidth(Answer, 170);
    tbReview->setColumnWidth(RightAnswer, 200);
    tbReview->setColumnWidth(Mark, 100);
    header->setSectionResizeMode(Question, QHeaderView::Stretch);
    header->setMinimumSectionSize(40);
    FitRows();
    // The question's column takes what the window's width leaves; the rows follow its lines.
    connect(header, &QHeaderView::sectionResized, this, &TfReview::FitRowsSoon);
    tbReview->setSortingEnabled(true);
    tbReview->sortByColumn(Number, Qt::AscendingOrder);
}

void TfReview::FitRows() {
    tbReview->resizeRowsToContents();
    if (flowerColumn_)
        for (int row = 0; row < tbReview->rowCount(); ++row)
            tbReview->setRowHeight(row,
                                   std::max(tbReview->rowHeight(row), kThumbnail.height() + 6));
}

void TfReview::FitRowsSoon() {
    if (fitPending_)
        return;
    fitPending_ = true;
    QTimer::singleShot(0, this, [this] {
        fitPending_ = false;
        Guarded(errors_, [this] { FitRows(); });
    });
}

void TfReview::Print() {
    ShowPrintPreview(this, QStringLiteral("Auswertung"), errors_,
                     [this](QPrinter& printer) { return PrintRun(printer, printed_); });
}

bool TfReview::EnlargeRowPicture(int row) {
    const QTableWidgetItem* number = tbReview->item(row, Number);
    const int flower = number ? number->data(Qt::UserRole).toInt() : -1;
    if (flower < 0 || size_t(flower) >= flowers_.size())
        return false;
    const TFlower& asked = flowers_[size_t(flower)];
    const BigPictureRequest request{
        PictureFile(asked.Name, PicType::Color), Qt8(asked.Name).trimmed(),
        PictureNote(facts_ ? FindFacts(*facts_, asked.Name) : nullptr)};
    return OpenBigPicture(this, request, errors_) != nullptr;
}

bool TfReview::eventFilter(QObject* watched, QEvent* event) {
    if (watched == tbReview->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        const auto* click = static_cast<QMouseEvent*>(event);
        const QModelIndex at = tbReview->indexAt(click->position().toPoint());
        if (click->button() == Qt::LeftButton && at.isValid() && at.column() == Flower &&
            EnlargeRowPicture(at.row()))
            return true;
    } else if (watched == tbReview && IsEnlargeKey(event)) {
        const QList<QTableWidgetItem*> selected = tbReview->selectedItems();
        if (!selected.isEmpty())
            EnlargeRowPicture(selected.first()->row());
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

int TfReview::SelectedFlower() const {
    const QList<QTableWidgetItem*> selected = tbReview->selectedItems();
    if (selected.isEmpty())
        return -1;
    const QTableWidgetItem* number = tbReview->item(selected.first()->row(), Number);
    return number ? number->data(Qt::UserRole).toInt() : -1;
}

void TfReview::ShowSelectedFlower() {
    const int flower = SelectedFlower();
    if (flower >= 0)
        emit flowerRequested(flower);
}
