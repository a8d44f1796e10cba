#include "ui/browser/browser.h"

#include "catalogue/names.h"
#include "catalogue/reader.h"
#include "ui/browser/flower_facts.h"
#include "ui/browser/flower_list_model.h"
#include "ui/common/errors.h"
#include "ui/common/pictures.h"
#include "ui/common/text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStringList>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

namespace {

// The picture frame takes the pictures at their own size.
constexpr int kPictureWidth = 200;
constexpr int kPictureHeight = 150;

QLabel* Caption(const QString& text, const char* objectName, QWidget* buddy = nullptr) {
    auto* label = new QLabel(text);
    label->setObjectName(QLatin1String(objectName));
    if (buddy)
        label->setBuddy(buddy);
    return label;
}

QLabel* Value(const char* objectName) {
    auto* label = new QLabel;
    label->setObjectName(QLatin1String(objectName));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// Shows `text` in a value label; a screen reader reads the caption with it.
void SetValue(QLabel* label, const QString& caption, const QString& text) {
    label->setText(text);
    label->setAccessibleName(caption + QStringLiteral(": ") + text);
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
    lbFlowers->setModel(model_);
    lbFlowers->setSelectionMode(QAbstractItemView::SingleSelection);
    lbFlowers->setUniformItemSizes(true);
    // Wide enough for the longest name of the catalogue.
    int widest = fontMetrics().horizontalAdvance(QStringLiteral("Alle Jahreszeiten"));
    for (size_t index = 0; index < flowers_.size(); ++index)
        widest = std::max(widest, fontMetrics().horizontalAdvance(model_->Name(int(index))));
    lbFlowers->setMinimumWidth(widest + lbFlowers->verticalScrollBar()->sizeHint().width() +
                               2 * lbFlowers->frameWidth() + 16);

    laCount = new QLabel;
    laCount->setObjectName(QStringLiteral("laCount"));

    auto* choice = new QFormLayout;
    choice->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    choice->addRow(Caption(QStringLiteral("&Liste:"), "laListCaption", cobList), cobList);
    choice->addRow(Caption(QStringLiteral("&Suche:"), "laSearchCaption", edSearch), edSearch);
    choice->addRow(Caption(QStringLiteral("&Farbe:"), "laColorCaption", cobColor), cobColor);
    choice->addRow(Caption(QStringLiteral("&Jahreszeit:"), "laSeasonCaption", cobSeason),
                   cobSeason);

    auto* left = new QVBoxLayout;
    left->addLayout(choice);
    left->addWidget(lbFlowers, 1);
    left->addWidget(laCount);

    // Right: the selected flower.
    imPicture = new QLabel;
    imPicture->setObjectName(QStringLiteral("imPicture"));
    imPicture->setFrameShape(QFrame::StyledPanel);
    imPicture->setAlignment(Qt::AlignCenter);
    imPicture->setWordWrap(true);
    const int frame = imPicture->frameWidth();
    imPicture->setFixedSize(kPictureWidth + 2 * frame, kPictureHeight + 2 * frame);

    cbGray = new QCheckBox(QStringLiteral("Schwarzweiß"));
    cbGray->setObjectName(QStringLiteral("cbGray"));
    cbGray->setAccessibleName(QStringLiteral("Schwarzweiß"));

    laName = new QLabel;
    laName->setObjectName(QStringLiteral("laName"));
    laName->setWordWrap(true);
    laName->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont heading = laName->font();
    heading.setBold(true);
    heading.setPointSizeF(heading.pointSizeF() * 1.4);
    laName->setFont(heading);

    laShort = Value("laShort");
    laSimple = Value("laSimple");
    laSci = Value("laSci");
    laAltNames = Value("laAltNames");
    laColors = Value("laColors");
    laMonths = Value("laMonths");
    laSeasons = Value("laSeasons");

    auto* facts = new QFormLayout;
    facts->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    facts->setRowWrapPolicy(QFormLayout::DontWrapRows);
    facts->addRow(Caption(QStringLiteral("Kurzer Name:"), "laShortCaption"), laShort);
    facts->addRow(Caption(QStringLiteral("Vereinfachter Name:"), "laSimpleCaption"), laSimple);
    facts->addRow(Caption(QStringLiteral("Wissenschaftlich:"), "laSciCaption"), laSci);
    facts->addRow(Caption(QStringLiteral("Andere Namen:"), "laAltNamesCaption"), laAltNames);
    facts->addRow(Caption(QStringLiteral("Farben:"), "laColorsCaption"), laColors);
    facts->addRow(Caption(QStringLiteral("Blütezeit:"), "laMonthsCaption"), laMonths);
    facts->addRow(Caption(QStringLiteral("Jahreszeiten:"), "laSeasonsCaption"), laSeasons);

    auto* right = new QVBoxLayout;
    right->addWidget(imPicture, 0, Qt::AlignLeft);
    right->addWidget(cbGray, 0, Qt::AlignLeft);
    right->addSpacing(fontMetrics().height() / 2);
    right->addWidget(laName);
    right->addLayout(facts);
    right->addStretch(1);

    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 2);
    columns->addSpacing(fontMetrics().height());
    columns->addLayout(right, 3);

    btClose = new QPushButton(QStringLiteral("Schließen"));
    btClose->setObjectName(QStringLiteral("btClose"));
    btClose->setAccessibleName(QStringLiteral("Schließen"));
    // Return in the search field must not close the window.
    btClose->setAutoDefault(false);
    btClose->setDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btClose);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addLayout(buttons);

    setTabOrder(cobList, edSearch);
    setTabOrder(edSearch, cobColor);
    setTabOrder(cobColor, cobSeason);
    setTabOrder(cobSeason, lbFlowers);
    setTabOrder(lbFlowers, cbGray);
    setTabOrder(cbGray, btClose);

    lbFlowers->installEventFilter(this);
    edSearch->installEventFilter(this);

    // Room for the longest texts of the shipped catalogue without wrapping the names, within the
    // screen the window opens on.
    QSize size = sizeHint().expandedTo(QSize(780, 560));
    if (const QScreen* shown = parentWidget() ? parentWidget()->screen() : screen())
        size = size.boundedTo(shown->availableGeometry().size());
    resize(size);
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
    connect(btClose, &QPushButton::clicked, this, [this] { Guarded(errors_, [&] { reject(); }); });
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
    laCount->setText(CountText(model_->rowCount(), model_->ListTotal()));
    laCount->setAccessibleName(laCount->text());
    ShowDetails();
}

void TfBrowser::ShowDetails() {
    const int index = CurrentFlower();
    const TFlower* flower = index >= 0 ? &flowers_[size_t(index)] : nullptr;
    const auto text = [flower](QString (*of)(const TFlower&)) {
        return flower ? of(*flower) : NoneText();
    };
    if (flower) {
        laName->setText(Qt8(flower->Name).trimmed());
        laName->setAccessibleName(QStringLiteral("Name: ") + laName->text());
    } else {
        laName->setText(QStringLiteral("Keine Blume ausgewählt"));
        laName->setAccessibleName(laName->text());
    }
    SetValue(laShort, QStringLiteral("Kurzer Name"),
             text([](const TFlower& f) { return NameText(FlowerName(f, NameForm::Short)); }));
    SetValue(laSimple, QStringLiteral("Vereinfachter Name"),
             text([](const TFlower& f) { return NameText(FlowerName(f, NameForm::Simple)); }));
    const bool sci = flower && flower->HasSciName && !TrimUtf8(flower->SciName).empty();
    SetValue(laSci, QStringLiteral("Wissenschaftlich"),
             sci ? NameText(flower->SciName) : NoneText());
    QFont font = laSci->font();
    font.setItalic(sci); // botanical names are set in italics
    laSci->setFont(font);
    SetValue(laAltNames, QStringLiteral("Andere Namen"), text(AltNamesText));
    SetValue(laColors, QStringLiteral("Farben"), text(ColorsText));
    SetValue(laMonths, QStringLiteral("Blütezeit"), text(MonthsText));
    SetValue(laSeasons, QStringLiteral("Jahreszeiten"), text(SeasonsText));
    ShowPicture();
}

void TfBrowser::ShowPicture() {
    const int index = CurrentFlower();
    imPicture->clear();
    if (index < 0) {
        imPicture->setAccessibleName(QStringLiteral("Kein Bild"));
        return;
    }
    const QString name = Qt8(flowers_[size_t(index)].Name).trimmed();
    const bool gray = cbGray->isChecked();
    try {
        LoadPicture(imPicture, PictureFile(flowers_[size_t(index)].Name,
                                           gray ? PicType::Gray : PicType::Color));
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
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (watched == lbFlowers) {
        // Typing in the list searches: the key goes to the search field, which keeps the focus.
        const bool command =
            key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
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
