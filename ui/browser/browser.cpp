#include "ui/browser/browser.h"

#include "catalogue/names.h"
#include "ui/big_picture/picture_enlarger.h"
#include "ui/big_picture/shown_picture.h"
#include "ui/browser/flower_facts.h"
#include "ui/browser/flower_list_model.h"
#include "ui/common/errors.h"
#include "ui/common/flower_details.h"
#include "ui/common/sized_pictures.h"
#include "ui/common/held_keys.h"
#include "ui/common/placement.h"
#include "ui/common/text.h"
#include "ui/print/print_preview.h"

#include <QPrinter>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStringList>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <vector>

namespace {

// The details' scroll area: no frame, but a line in the highlight colour around it while it has the
// keyboard focus, when the arrow and page keys scroll the details.
class DetailsScrollArea : public QScrollArea {
public:
    DetailsScrollArea() {
        setFrameShape(QFrame::NoFrame);
        setViewportMargins(kFocusLine, kFocusLine, kFocusLine, kFocusLine);
    }

protected:
    bool event(QEvent* event) override {
        const bool done = QScrollArea::event(event);
        if (event->type() == QEvent::Paint && hasFocus()) {
            QPainter painter(this);
            painter.setPen(QPen(palette().color(QPalette::Highlight), kFocusLine));
            painter.drawRect(QRectF(rect()).adjusted(0.5 * kFocusLine, 0.5 * kFocusLine,
                                                     -0.5 * kFocusLine, -0.5 * kFocusLine));
        }
        return done;
    }

private:
    static constexpr int kFocusLine = 2;
};

// Room the browser keeps below its picture on a small screen: the black-and-white box, the name,
// a few details and the buttons.
constexpr int kBelowPicture = 220;

QLabel* Caption(const QString& text, const char* objectName, QWidget* buddy = nullptr) {
    QLabel* label = PlainLabel(objectName, text);
    if (buddy)
        label->setBuddy(buddy);
    return label;
}

QPushButton* Button(const QString& text, const char* objectName, const QString& description) {
    auto* button = new QPushButton(text);
    button->setObjectName(QLatin1String(objectName));
    button->setAccessibleName(text);
    button->setAccessibleDescription(description);
    button->setToolTip(description);
    // Return in the search field must not press a button; on the button itself it does.
    button->setAutoDefault(false);
    button->setDefault(false);
    ClickOnReturn(button);
    return button;
}

} // namespace

TfBrowser::TfBrowser(const TFlowers& flowers, FlowerList list, ErrorReporter& errors,
                     QWidget* parent)
    : QDialog(parent), flowers_(flowers), errors_(errors), list_(list) {
    setObjectName(QStringLiteral("fBrowser"));
    setWindowTitle(QStringLiteral("Blumen ansehen"));
    setModal(false);

    model_ = new FlowerListModel(flowers_, this);
    BuildControls();
    Connect();
    Refill(-1);
    lbFlowers->setFocus(Qt::OtherFocusReason);
}

TfBrowser::~TfBrowser() = default;

void TfBrowser::SetFacts(const TFlowerFactsList* facts) {
    facts_ = facts;
    ShowDetails();
}

void TfBrowser::ShowKind(const QString& title) {
    laKind->setText(QStringLiteral("Quizart: ") + title);
    laKind->setAccessibleName(laKind->text());
}

void TfBrowser::BuildControls() {
    // Left: what to show, and the flowers found.
    cobList = new QComboBox;
    cobList->setObjectName(QStringLiteral("cobList"));
    cobList->setAccessibleName(QStringLiteral("Blumenliste"));
    for (int i = 0; i < kFlowerListCount; ++i)
        cobList->addItem(Qt8(ListInfo(ListFromIndex(i)).menuCaption));
    cobList->setCurrentIndex(ListIndex(list_));

    edSearch = new QLineEdit;
    edSearch->setObjectName(QStringLiteral("edSearch"));
    edSearch->setAccessibleName(QStringLiteral("Suche"));
    edSearch->setAccessibleDescription(
        QStringLiteral("Findet Blumen nach jedem ihrer Namen; „ae“ steht auch für „ä“."));
    edSearch->setPlaceholderText(QStringLiteral("Name, auch wissenschaftlich …"));
    edSearch->setClearButtonEnabled(true);

    cobColor = new QComboBox;
    cobColor->setObjectName(QStringLiteral("cobColor"));
    cobColor->setAccessibleName(QStringLiteral("Farbe"));
    cobColor->addItem(QStringLiteral("Alle Farben"));
    for (std::string_view caption : kColorCaptions)
        cobColor->addItem(Word(caption));

    cobSeason = new QComboBox;
    cobSeason->setObjectName(QStringLiteral("cobSeason"));
    cobSeason->setAccessibleName(QStringLiteral("Jahreszeit"));
    cobSeason->addItem(QStringLiteral("Alle Jahreszeiten"));
    for (std::string_view caption : kSeasonCaptions)
        cobSeason->addItem(Word(caption));

    lbFlowers = new QListView;
    lbFlowers->setObjectName(QStringLiteral("lbFlowers"));
    lbFlowers->setAccessibleName(QStringLiteral("Blumen"));
    lbFlowers->setAccessibleDescription(
        QStringLiteral("Leertaste: die Blume ankreuzen. Angekreuzte Blumen übt „Diese Blumen "
                       "üben“; ist keine angekreuzt, alle gefundenen."));
    lbFlowers->setModel(model_);
    lbFlowers->setSelectionMode(QAbstractItemView::SingleSelection);
    lbFlowers->setUniformItemSizes(true);
    // Wide enough for the longest name of the catalogue, with its box.
    int widest = fontMetrics().horizontalAdvance(QStringLiteral("Alle Jahreszeiten"));
    for (size_t index = 0; index < flowers_.size(); ++index)
        widest = std::max(widest, fontMetrics().horizontalAdvance(model_->Name(int(index))));
    lbFlowers->setMinimumWidth(widest + lbFlowers->verticalScrollBar()->sizeHint().width() +
                               2 * lbFlowers->frameWidth() + 16 + 2 * fontMetrics().height());

    laCount = PlainLabel("laCount");
    btClearTicks = Button(QStringLiteral("Häkchen entfernen"), "btClearTicks",
                          QStringLiteral("Nimmt alle Häkchen der Liste weg."));

    auto* choice = new QFormLayout;
    choice->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    choice->addRow(Caption(QStringLiteral("&Liste:"), "laListCaption", cobList), cobList);
    choice->addRow(Caption(QStringLiteral("&Suche:"), "laSearchCaption", edSearch), edSearch);
    choice->addRow(Caption(QStringLiteral("&Farbe:"), "laColorCaption", cobColor), cobColor);
    choice->addRow(Caption(QStringLiteral("&Jahreszeit:"), "laSeasonCaption", cobSeason),
                   cobSeason);

    auto* count = new QHBoxLayout;
    count->addWidget(laCount, 1);
    count->addWidget(btClearTicks);

    auto* left = new QVBoxLayout;
    left->addLayout(choice);
    left->addWidget(lbFlowers, 1);
    left->addLayout(count);

    // Right: the selected flower.
    imPicture = new QLabel;
    imPicture->setObjectName(QStringLiteral("imPicture"));
    // Where the picture cannot be shown, the frame tells why, naming the file.
    imPicture->setTextFormat(Qt::PlainText);
    imPicture->setFrameShape(QFrame::StyledPanel);
    imPicture->setAlignment(Qt::AlignCenter);
    imPicture->setWordWrap(true);
    // The @2x pictures at their own size, smaller on a small screen.
    const QScreen* screenShown = parentWidget() ? parentWidget()->screen() : screen();
    const QSize available =
        screenShown ? screenShown->availableGeometry().size() : QSize(1280, 1024);
    pictureFrame_ = LearningPictureFrame(available, lbFlowers->minimumWidth() + 4 * fontMetrics().height(),
                                         kBelowPicture);
    const int frame = imPicture->frameWidth();
    imPicture->setFixedSize(pictureFrame_.grownBy(QMargins(frame, frame, frame, frame)));

    cbGray = new QCheckBox(QStringLiteral("Schwarzweiß"));
    cbGray->setObjectName(QStringLiteral("cbGray"));
    cbGray->setAccessibleName(QStringLiteral("Schwarzweiß"));

    laPictureNote = PlainLabel("laPictureNote");
    laPictureNote->setWordWrap(true);
    QFont note = laPictureNote->font();
    note.setItalic(true);
    laPictureNote->setFont(note);
    laPictureNote->setMaximumWidth(imPicture->width());

    details_ = new FlowerDetails;
    details_->setObjectName(QStringLiteral("flowerDetails"));
    auto* scroll = new DetailsScrollArea;
    scroll->setObjectName(QStringLiteral("saDetails"));
    // The scroll area and its viewport only hold the details; they are named like them.
    scroll->setAccessibleName(details_->accessibleName());
    scroll->viewport()->setAccessibleName(details_->accessibleName());
    scroll->setWidget(details_);
    scroll->setWidgetResizable(true);
    // Reached by Tab, so that details taller than the window has room for scroll by the keys.
    scroll->setFocusPolicy(Qt::StrongFocus);

    auto* right = new QVBoxLayout;
    right->addWidget(imPicture, 0, Qt::AlignLeft);
    auto* underPicture = new QHBoxLayout;
    underPicture->addWidget(cbGray, 0, Qt::AlignTop);
    underPicture->addWidget(laPictureNote, 1);
    right->addLayout(underPicture);
    right->addSpacing(fontMetrics().height() / 2);
    right->addWidget(scroll, 1);

    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 2);
    columns->addSpacing(fontMetrics().height());
    columns->addLayout(right, 3);

    laKind = PlainLabel("laKind", QStringLiteral("Quizart: –"));
    laKind->setToolTip(QStringLiteral("Die Quizart wählt das Menü „Quiz“ des Hauptfensters, auch "
                                      "mit Strg+1 bis Strg+8."));
    laKind->setAccessibleName(laKind->text());
    btPractise = Button(
        QStringLiteral("Diese Blumen üben"), "btPractise",
        QStringLiteral("Ein Durchgang der gewählten Quizart über die angekreuzten Blumen, ist "
                       "keine angekreuzt, über alle gefundenen; jede einmal, in zufälliger Folge."));
    btCards = Button(QStringLiteral("Karteikarten…"), "btCards",
                     QStringLiteral("Karteikarten der angekreuzten Blumen, ist keine angekreuzt, "
                                    "aller gefundenen."));
    btClose = Button(QStringLiteral("Schließen"), "btClose", QString());
    btClose->setToolTip(QString());
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(laKind, 1);
    buttons->addWidget(btPractise);
    buttons->addWidget(btCards);
    // Printing the same flowers: as flower cards or as a worksheet.
    btPrint = Button(QStringLiteral("Drucken…"), "btPrint",
                     QStringLiteral("Die angekreuzten Blumen, ist keine angekreuzt, alle gefundenen "
                                    "als Steckbriefe oder als Arbeitsblatt drucken."));
    auto* printChoice = new QMenu(btPrint);
    printChoice->setObjectName(QStringLiteral("mPrint"));
    mPrintProfiles = printChoice->addAction(QStringLiteral("Steckbriefe (sechs auf einer Seite)…"));
    mPrintProfiles->setObjectName(QStringLiteral("mPrintProfiles"));
    mPrintWorksheet =
        printChoice->addAction(QStringLiteral("Arbeitsblatt (Bilder zum Benennen, mit Lösungen)…"));
    mPrintWorksheet->setObjectName(QStringLiteral("mPrintWorksheet"));
    btPrint->setMenu(printChoice);
    buttons->addWidget(btPrint);
    buttons->addSpacing(fontMetrics().height());
    buttons->addWidget(btClose);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addLayout(buttons);

    setTabOrder(cobList, edSearch);
    setTabOrder(edSearch, cobColor);
    setTabOrder(cobColor, cobSeason);
    setTabOrder(cobSeason, lbFlowers);
    setTabOrder(lbFlowers, btClearTicks);
    setTabOrder(btClearTicks, imPicture);
    setTabOrder(imPicture, cbGray);
    setTabOrder(cbGray, scroll);
    setTabOrder(scroll, btPractise);
    setTabOrder(btPractise, btCards);
    setTabOrder(btCards, btPrint);
    setTabOrder(btPrint, btClose);

    lbFlowers->installEventFilter(this);
    edSearch->installEventFilter(this);

    // The picture large: the flower's name and the note on its picture go with it.
    enlarger_ = new PictureEnlarger(this, errors_, [this](const QLabel* picture) {
        std::optional<BigPictureRequest> request;
        const int index = CurrentFlower();
        const std::string file = ShownPictureFile(picture);
        if (index < 0 || file.empty())
            return request;
        const QString name = Qt8(flowers_[size_t(index)].Name).trimmed();
        request = BigPictureRequest{file,
                                    cbGray->isChecked()
                                        ? name + QStringLiteral(" (Schwarzweißbild)")
                                        : name,
                                    PictureNote(FactsOf(index))};
        return request;
    });
    enlarger_->Watch(imPicture);
    imPicture->setToolTip(EnlargeKeysText());

    // Room for the picture, the details of the shipped catalogue and the buttons, within the
    // screen the window opens on.
    // Centred over the main window, it is kept inside the screen with its frame.
    ScreenPlacer::SizeAndKeepInside(this, sizeHint().expandedTo(QSize(960, 760)));
}

void TfBrowser::Connect() {
    connect(cobList, &QComboBox::currentIndexChanged, this, [this](int index) {
        Guarded(errors_, [&] {
            if (index < 0)
                return;
            list_ = ListFromIndex(index);
            Refill(CurrentFlower());
        });
    });
    connect(edSearch, &QLineEdit::textChanged, this,
            [this] { Guarded(errors_, [&] { Refill(CurrentFlower()); }); });
    for (QComboBox* filter : {cobColor, cobSeason})
        connect(filter, &QComboBox::currentIndexChanged, this,
                [this] { Guarded(errors_, [&] { Refill(CurrentFlower()); }); });
    connect(lbFlowers->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        if (!refilling_)
            Guarded(errors_, [&] { ShowDetails(); });
    });
    connect(cbGray, &QCheckBox::toggled, this,
            [this] { Guarded(errors_, [&] { ShowPicture(); }); });
    connect(model_, &QAbstractItemModel::dataChanged, this,
            [this] { Guarded(errors_, [&] { ShowCount(); }); });
    connect(btClearTicks, &QPushButton::clicked, this, [this] {
        Guarded(errors_, [&] {
            model_->ClearTicks();
            ShowCount();
        });
    });
    // The run is played in the main window, which the browser would cover: it steps aside and
    // comes back, ticks and all, with "Blumen ansehen…".
    connect(btPractise, &QPushButton::clicked, this, [this] {
        Guarded(errors_, [&] {
            const QList<int> flowers = FlowersToPractise();
            hide();
            emit practiseRequested(flowers, list_);
        });
    });
    connect(btCards, &QPushButton::clicked, this,
            [this] { Guarded(errors_, [&] { emit cardsRequested(FlowersToPractise(), list_); }); });
    connect(btClose, &QPushButton::clicked, this, [this] { Guarded(errors_, [&] { reject(); }); });
    connect(mPrintProfiles, &QAction::triggered, this,
            [this] { Guarded(errors_, [&] { Print(FlowerSheet::Profiles); }); });
    connect(mPrintWorksheet, &QAction::triggered, this,
            [this] { Guarded(errors_, [&] { Print(FlowerSheet::Worksheet); }); });
}

void TfBrowser::Print(FlowerSheet sheet) {
    const QList<int> chosen = FlowersToPrint();
    if (chosen.isEmpty())
        throw std::runtime_error("Die Liste zeigt keine Blume, die gedruckt werden könnte.");
    // The facts of the file beside the catalogue, as the window shows them.
    const TFlowerFactsList none;
    const TFlowerFactsList& facts = facts_ ? *facts_ : none;
    std::vector<PrintedFlower> printed;
    for (int index : chosen)
        printed.push_back(PrintedFlowerOf(flowers_[size_t(index)], facts));
    const QString title = sheet == FlowerSheet::Profiles ? QStringLiteral("Steckbriefe")
                                                         : QStringLiteral("Arbeitsblatt");
    ShowPrintPreview(this, title, errors_, [&printed, sheet](QPrinter& printer) {
        return PrintFlowers(printer, printed, sheet);
    });
}

void TfBrowser::ShowFlower(int index) {
    if (index < 0 || size_t(index) >= flowers_.size())
        return;
    const TFlower& flower = flowers_[size_t(index)];
    if (!flower.InList[size_t(ListIndex(list_))]) {
        int holder = 0;
        while (holder < kFlowerListCount && !flower.InList[size_t(holder)])
            ++holder;
        if (holder == kFlowerListCount)
            return;
        list_ = ListFromIndex(holder);
        const QSignalBlocker blocker(cobList);
        cobList->setCurrentIndex(holder);
    }
    if (!Filter().SearchFinds(flower)) {
        const QSignalBlocker blocker(edSearch);
        edSearch->clear();
    }
    if (!Filter().ColorPasses(flower)) {
        const QSignalBlocker blocker(cobColor);
        cobColor->setCurrentIndex(0);
    }
    if (!Filter().SeasonPasses(flower)) {
        const QSignalBlocker blocker(cobSeason);
        cobSeason->setCurrentIndex(0);
    }
    Refill(index);
}

QList<int> TfBrowser::ShownFlowers() const {
    return QList<int>(model_->Shown().begin(), model_->Shown().end());
}

QList<int> TfBrowser::TickedFlowers() const {
    const std::vector<int> ticked = model_->Ticked();
    return QList<int>(ticked.begin(), ticked.end());
}

QList<int> TfBrowser::FlowersToPractise() const {
    return model_->TickedCount() > 0 ? TickedFlowers() : ShownFlowers();
}

const TFlowerFacts* TfBrowser::FactsOf(int flower) const {
    if (!facts_ || flower < 0)
        return nullptr;
    return FindFacts(*facts_, flowers_[size_t(flower)].Name);
}

int TfBrowser::CurrentFlower() const {
    const QModelIndex current = lbFlowers->currentIndex();
    return current.isValid() ? current.data(FlowerListModel::kFlowerRole).toInt() : -1;
}

FlowerFilter TfBrowser::Filter() const {
    FlowerFilter filter;
    filter.list = list_;
    filter.search = edSearch->text().toStdString();
    filter.color = cobColor->currentIndex() - 1;   // 0 is "Alle Farben"
    filter.season = cobSeason->currentIndex() - 1; // 0 is "Alle Jahreszeiten"
    return filter;
}

void TfBrowser::Refill(int wanted) {
    // The flower selected in the new rows is shown once, below.
    refilling_ = true;
    model_->Filter(Filter());
    int row = model_->RowOf(wanted);
    if (row < 0 && model_->rowCount() > 0)
        row = 0;
    lbFlowers->setCurrentIndex(row >= 0 ? model_->index(row) : QModelIndex());
    refilling_ = false;
    if (row >= 0)
        lbFlowers->scrollTo(model_->index(row));
    ShowCount();
    ShowDetails();
}

// How many flowers are found and ticked; the buttons say whom they take.
void TfBrowser::ShowCount() {
    QString text = CountText(model_->rowCount(), model_->ListTotal());
    if (const QString ticked = TickedText(model_->TickedCount()); !ticked.isEmpty())
        text += QStringLiteral(", ") + ticked;
    laCount->setText(text);
    laCount->setAccessibleName(text);
    btClearTicks->setEnabled(model_->TickedCount() > 0);
    const bool any = !FlowersToPractise().isEmpty();
    btPractise->setEnabled(any);
    btCards->setEnabled(any);
}

void TfBrowser::ShowDetails() {
    const int index = CurrentFlower();
    details_->Show(index >= 0 ? &flowers_[size_t(index)] : nullptr, FactsOf(index));
    const QString note = PictureNote(FactsOf(index));
    laPictureNote->setText(note);
    laPictureNote->setAccessibleName(note.isEmpty() ? QString()
                                                    : QStringLiteral("Zum Bild: ") + note);
    laPictureNote->setVisible(!note.isEmpty());
    ShowPicture();
}

void TfBrowser::ShowPicture() {
    const int index = CurrentFlower();
    imPicture->clear();
    ForgetShownPicture(imPicture);
    if (index < 0) {
        imPicture->setAccessibleName(QStringLiteral("Kein Bild"));
        return;
    }
    const QString name = Qt8(flowers_[size_t(index)].Name).trimmed();
    const bool gray = cbGray->isChecked();
    const std::string file =
        PictureFile(flowers_[size_t(index)].Name, gray ? PicType::Gray : PicType::Color);
    try {
        ShowPictureInFrame(imPicture, file, pictureFrame_);
        NoteShownPicture(imPicture, file);
        imPicture->setAccessibleName(
            (gray ? QStringLiteral("Schwarzweißbild: ") : QStringLiteral("Bild: ")) + name);
    } catch (const std::exception& error) {
        // A missing picture is told in its frame: the window stays usable for the other flowers
        // and the other facts of this one.
        imPicture->setText(ErrorText(error));
        imPicture->setAccessibleName(QStringLiteral("Kein Bild: ") + name);
    }
}

bool TfBrowser::eventFilter(QObject* watched, QEvent* event) {
    // Return in the search field goes to the list once, however long it is held.
    if ((watched == edSearch || watched == lbFlowers) && IsHeldReturn(event))
        return true;
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (watched == lbFlowers) {
        // Space ticks the flower; typing searches: the key goes to the search field, which keeps
        // the focus.
        const bool command =
            key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        if (!command && key->key() == Qt::Key_Space) {
            const int flower = CurrentFlower();
            if (flower >= 0 && !key->isAutoRepeat())
                model_->SetTicked(flower, !model_->IsTicked(flower));
            return true;
        }
        const bool typed = !command && !key->text().isEmpty() && key->text().at(0).isPrint();
        if (typed || (!command && key->key() == Qt::Key_Backspace)) {
            edSearch->setFocus(Qt::OtherFocusReason);
            QCoreApplication::sendEvent(edSearch, event);
            return true;
        }
    } else if (watched == edSearch) {
        // The arrows move through the flowers found while the search goes on; Return goes to the
        // list.
        switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            QCoreApplication::sendEvent(lbFlowers, event);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (model_->rowCount() > 0)
                lbFlowers->setFocus(Qt::OtherFocusReason);
            return true;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}
