#include "ui/cards/cards_window.h"

#include "catalogue/names.h"
#include "ui/big_picture/picture_enlarger.h"
#include "ui/big_picture/shown_picture.h"
#include "ui/common/placement.h"
#include "ui/common/errors.h"
#include "ui/common/flower_details.h"
#include "ui/common/held_keys.h"
#include "ui/common/sized_pictures.h"
#include "ui/common/text.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>
#include <map>

namespace {

// Room beside the picture for the name and the details of the back, at most and at least.
constexpr int kTextWidth = 420;
constexpr int kLeastTextWidth = 280;
// Room the window keeps above and below the card on a small screen.
constexpr int kBesideCardHeight = 200;

QLabel* WrappedLabel(const char* objectName) {
    QLabel* label = PlainLabel(objectName);
    label->setWordWrap(true);
    return label;
}

QPushButton* Button(const QString& text, const char* objectName, const QString& keys) {
    auto* button = new QPushButton(text);
    button->setObjectName(QLatin1String(objectName));
    button->setAccessibleName(text);
    button->setAccessibleDescription(keys);
    button->setToolTip(keys);
    // Return presses no button behind the player's back, only the one with the focus.
    button->setAutoDefault(false);
    button->setDefault(false);
    ClickOnReturn(button);
    return button;
}

// The card: a frame that shows when it has the keyboard focus (the keys work on it).
class CardFrame : public QFrame {
public:
    using QFrame::QFrame;

protected:
    void paintEvent(QPaintEvent* event) override {
        QFrame::paintEvent(event);
        if (!hasFocus())
            return;
        QPainter painter(this);
        QPen pen(palette().color(QPalette::Highlight), 2);
        painter.setPen(pen);
        painter.drawRect(rect().adjusted(1, 1, -2, -2));
    }
    void focusInEvent(QFocusEvent* event) override {
        QFrame::focusInEvent(event);
        update();
    }
    void focusOutEvent(QFocusEvent* event) override {
        QFrame::focusOutEvent(event);
        update();
    }
};

QString CardsText(int count) {
    return count == 1 ? QStringLiteral("1 Karte") : QStringLiteral("%1 Karten").arg(count);
}

} // namespace

TfCards::TfCards(const TFlowers& flowers, const TFlowerFactsList* facts,
                 const std::vector<int>& cards, FlowerList list, RandomSource& random,
                 ErrorReporter& errors, QWidget* parent)
    : QDialog(parent), flowers_(flowers), facts_(facts), list_(list), random_(random),
      errors_(errors) {
    setObjectName(QStringLiteral("fCards"));
    setWindowTitle(QStringLiteral("Karteikarten"));
    setModal(false);
    for (int card : cards)
        if (card >= 0 && size_t(card) < flowers_.size())
            cards_.push_back(card);
    BuildControls();
    Connect();
    Deal();
}

TfCards::~TfCards() = default;

void TfCards::BuildControls() {
    laProgress = WrappedLabel("laProgress");
    laProgress->setWordWrap(false);
    QFont bold = laProgress->font();
    bold.setBold(true);
    laProgress->setFont(bold);

    cbNameFirst = new QCheckBox(QStringLiteral("Name zuerst"));
    cbNameFirst->setObjectName(QStringLiteral("cbNameFirst"));
    cbNameFirst->setAccessibleName(QStringLiteral("Name zuerst"));
    cbNameFirst->setAccessibleDescription(
        QStringLiteral("Die Vorderseite zeigt den Namen, die Rückseite das Bild."));
    cbNameFirst->setToolTip(cbNameFirst->accessibleDescription());

    // The card.
    frCard = new CardFrame;
    frCard->setObjectName(QStringLiteral("frCard"));
    frCard->setFrameShape(QFrame::StyledPanel);
    frCard->setFrameShadow(QFrame::Raised);
    frCard->setFocusPolicy(Qt::StrongFocus);
    frCard->setBackgroundRole(QPalette::Base);
    frCard->setAutoFillBackground(true);

    imCard = new QLabel;
    imCard->setObjectName(QStringLiteral("imCard"));
    imCard->setFrameShape(QFrame::StyledPanel);
    imCard->setAlignment(Qt::AlignCenter);
    imCard->setWordWrap(true);
    imCard->setTextFormat(Qt::PlainText);
    // The @2x pictures at their own size, smaller on a small screen.
    const QScreen* screenShown = parentWidget() ? parentWidget()->screen() : screen();
    const QSize available =
        screenShown ? screenShown->availableGeometry().size() : QSize(1280, 1024);
    const int margins = 6 * fontMetrics().height();
    pictureFrame_ = LearningPictureFrame(available, kLeastTextWidth + margins, kBesideCardHeight);
    const int textWidth =
        std::clamp(available.width() - pictureFrame_.width() - margins, kLeastTextWidth, kTextWidth);
    const int frame = imCard->frameWidth();
    imCard->setFixedSize(pictureFrame_.grownBy(QMargins(frame, frame, frame, frame)));

    laCardName = WrappedLabel("laCardName");
    QFont name = laCardName->font();
    name.setBold(true);
    name.setPointSizeF(name.pointSizeF() * 1.6);
    laCardName->setFont(name);
    laCardHint = WrappedLabel("laCardHint");
    details_ = new FlowerDetails;
    details_->setObjectName(QStringLiteral("flowerDetails"));
    laCardNote = WrappedLabel("laCardNote");
    QFont note = laCardNote->font();
    note.setItalic(true);
    laCardNote->setFont(note);
    laDone = WrappedLabel("laDone");
    QFont done = laDone->font();
    done.setPointSizeF(done.pointSizeF() * 1.3);
    laDone->setFont(done);
    laDone->setAlignment(Qt::AlignCenter);

    auto* text = new QVBoxLayout;
    text->addWidget(laCardName);
    text->addWidget(laCardHint);
    text->addWidget(details_);
    text->addWidget(laCardNote);
    text->addStretch(1);
    auto* textBox = new QWidget;
    textBox->setObjectName(QStringLiteral("cardText"));
    textBox->setAccessibleName(QStringLiteral("Text der Karte"));
    textBox->setLayout(text);
    textBox->setFixedWidth(textWidth);
    // Where the card is lower than its text (a small screen), the text scrolls: by the arrow keys
    // up and down and the page keys on the card, or by its scroll bar.
    saCardText = new QScrollArea;
    saCardText->setObjectName(QStringLiteral("saCardText"));
    saCardText->setAccessibleName(textBox->accessibleName());
    saCardText->viewport()->setAccessibleName(textBox->accessibleName());
    saCardText->setWidget(textBox);
    saCardText->setWidgetResizable(true);
    saCardText->setFrameShape(QFrame::NoFrame);
    saCardText->setFocusPolicy(Qt::NoFocus);
    saCardText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    saCardText->viewport()->setAutoFillBackground(false);
    textBox->setAutoFillBackground(false);
    saCardText->setFixedWidth(textWidth +
                              saCardText->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    auto* cardLayout = new QHBoxLayout(frCard);
    cardLayout->addWidget(imCard, 0, Qt::AlignTop);
    cardLayout->addWidget(saCardText, 0);
    cardLayout->addWidget(laDone, 1);

    // Sorting the card.
    btNotKnown = Button(QStringLiteral("Nicht gewusst"), "btNotKnown",
                        QStringLiteral("Pfeil nach links. Die Karte kommt bald wieder."));
    btTurn = Button(QStringLiteral("Aufdecken"), "btTurn",
                    QStringLiteral("Leertaste. Zeigt die Rückseite der Karte."));
    btKnown = Button(QStringLiteral("Gewusst"), "btKnown",
                     QStringLiteral("Pfeil nach rechts. Zweimal nacheinander gewusst: gelernt."));
    auto* sort = new QHBoxLayout;
    sort->addStretch(1);
    sort->addWidget(btNotKnown);
    sort->addWidget(btTurn);
    sort->addWidget(btKnown);
    sort->addStretch(1);
    laKeys = WrappedLabel("laKeys");
    laKeys->setWordWrap(false);
    laKeys->setAlignment(Qt::AlignCenter);
    laKeys->setText(QStringLiteral("Leertaste: aufdecken  ·  →: gewusst  ·  ←: nicht gewusst  ·  "
                                   "+: Bild groß"));
    laKeys->setAccessibleName(laKeys->text());
    laKeys->setForegroundRole(QPalette::PlaceholderText);

    laKind = WrappedLabel("laKind");
    laKind->setWordWrap(false);
    btHard = Button(QStringLiteral("Schwierige abfragen"), "btHard",
                    QStringLiteral("Ein Durchgang der gewählten Quizart über die Karten, die "
                                   "mindestens einmal nicht gewusst waren."));
    btAgain = Button(QStringLiteral("Noch einmal"), "btAgain",
                     QStringLiteral("Mischt dieselben Karten neu."));
    btClose = Button(QStringLiteral("Schließen"), "btClose", QString());
    btClose->setToolTip(QString());
    auto* end = new QHBoxLayout;
    end->addWidget(laKind, 1);
    end->addWidget(btHard);
    end->addWidget(btAgain);
    end->addSpacing(fontMetrics().height());
    end->addWidget(btClose);

    auto* top = new QHBoxLayout;
    top->addWidget(laProgress, 1);
    top->addWidget(cbNameFirst);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(frCard, 1);
    layout->addLayout(sort);
    layout->addWidget(laKeys);
    layout->addLayout(end);

    setTabOrder(frCard, btNotKnown);
    setTabOrder(btNotKnown, btTurn);
    setTabOrder(btTurn, btKnown);
    setTabOrder(btKnown, btHard);
    setTabOrder(btHard, btAgain);
    setTabOrder(btAgain, cbNameFirst);
    setTabOrder(cbNameFirst, btClose);

    frCard->installEventFilter(this);

    // The picture large; its name only once the card shows it.
    enlarger_ = new PictureEnlarger(this, errors_, [this](const QLabel* picture) {
        std::optional<BigPictureRequest> request;
        const int card = deck_ ? deck_->Current() : -1;
        const std::string file = ShownPictureFile(picture);
        if (card < 0 || file.empty())
            return request;
        const bool named = turned_ || cbNameFirst->isChecked();
        request = BigPictureRequest{
            file,
            named ? Qt8(flowers_[size_t(card)].Name).trimmed() : QStringLiteral("Bild der Karte"),
            PictureNote(FactsOf(card))};
        return request;
    });
    // Reached by the keyboard through the card, which takes "+".
    enlarger_->Watch(imCard, false);
    imCard->setToolTip(EnlargeKeysText());

    // Centred over the main window, it is kept inside the screen with its frame.
    ScreenPlacer::SizeAndKeepInside(this, sizeHint().expandedTo(QSize(900, 560)));
}

void TfCards::Connect() {
    connect(btTurn, &QPushButton::clicked, this, &TfCards::btTurnClick);
    connect(btKnown, &QPushButton::clicked, this, &TfCards::btKnownClick);
    connect(btNotKnown, &QPushButton::clicked, this, &TfCards::btNotKnownClick);
    connect(btHard, &QPushButton::clicked, this, &TfCards::btHardClick);
    connect(btAgain, &QPushButton::clicked, this, &TfCards::btAgainClick);
    connect(btClose, &QPushButton::clicked, this, [this] { Guarded(errors_, [&] { close(); }); });
    connect(cbNameFirst, &QCheckBox::toggled, this,
            [this] { Guarded(errors_, [&] { ShowCard(); }); });

    // The arrows sort the card wherever the focus is; a key held down sorts one card only.
    auto* right = new QShortcut(QKeySequence(Qt::Key_Right), this);
    auto* left = new QShortcut(QKeySequence(Qt::Key_Left), this);
    for (QShortcut* key : {right, left})
        key->setAutoRepeat(false);
    connect(right, &QShortcut::activated, this, [this] {
        if (btKnown->isEnabled())
            btKnownClick();
    });
    connect(left, &QShortcut::activated, this, [this] {
        if (btNotKnown->isEnabled())
            btNotKnownClick();
    });
}

void TfCards::ShowKind(const QString& title) {
    kindTitle_ = title;
    laKind->setText(QStringLiteral("Quizart: ") + title);
    laKind->setAccessibleName(laKind->text());
    if (deck_ && deck_->Over())
        ShowEnd();
}

const TFlowerFacts* TfCards::FactsOf(int flower) const {
    if (!facts_ || flower < 0)
        return nullptr;
    return FindFacts(*facts_, flowers_[size_t(flower)].Name);
}

void TfCards::Deal() {
    deck_.emplace(cards_, random_);
    turned_ = false;
    ShowCard();
    frCard->setFocus(Qt::OtherFocusReason);
}

void TfCards::ShowProgress() {
    laProgress->setText(Qt8(deck_->ProgressText()));
    laProgress->setAccessibleName(laProgress->text());
}

void TfCards::ShowCard() {
    ShowProgress();
    if (deck_->Over()) {
        ShowEnd();
        return;
    }
    laDone->hide();
    btHard->hide();
    btAgain->hide();
    imCard->show();
    saCardText->show();

    const int card = deck_->Current();
    const TFlower& flower = flowers_[size_t(card)];
    const QString name = Qt8(flower.Name).trimmed();
    const bool nameFirst = cbNameFirst->isChecked();
    const bool pictureShown = turned_ || !nameFirst;
    const bool nameShown = turned_ || nameFirst;

    imCard->clear();
    ForgetShownPicture(imCard);
    if (pictureShown) {
        const std::string file = PictureFile(flower.Name, PicType::Color);
        try {
            ShowPictureInFrame(imCard, file, pictureFrame_);
            NoteShownPicture(imCard, file);
        } catch (const std::exception& error) {
            // Told in the frame: the card can be learnt from its text all the same.
            imCard->setText(ErrorText(error));
        }
        imCard->setAccessibleName(nameShown ? QStringLiteral("Bild: ") + name
                                            : QStringLiteral("Bild der Karte"));
    } else {
        imCard->setText(QStringLiteral("Wie sieht diese Blume aus?"));
        imCard->setAccessibleName(QStringLiteral("Bild verdeckt"));
    }

    // On the back the details name the flower.
    laCardName->setVisible(nameShown && !turned_);
    laCardName->setText(name);
    laCardName->setAccessibleName(QStringLiteral("Name: ") + name);
    laCardHint->setVisible(!turned_);
    laCardHint->setText(nameFirst ? QStringLiteral("Wie sieht diese Blume aus? Leertaste oder "
                                                   "„Aufdecken“ zeigt das Bild.")
                                  : QStringLiteral("Welche Blume ist das? Leertaste oder "
                                                   "„Aufdecken“ zeigt ihren Namen."));
    laCardHint->setAccessibleName(laCardHint->text());
    details_->setVisible(turned_);
    const QString note = PictureNote(FactsOf(card));
    // A plate's note belongs to the picture (it names no flower): shown wherever the picture is.
    laCardNote->setVisible(pictureShown && !note.isEmpty());
    laCardNote->setText(note);
    laCardNote->setAccessibleName(note.isEmpty() ? QString() : QStringLiteral("Zum Bild: ") + note);
    if (turned_)
        details_->Show(&flower, FactsOf(card));

    // The card as a screen reader reads it.
    QString described;
    if (!turned_)
        described = (nameFirst ? QStringLiteral("Vorderseite: ") + name
                               : QStringLiteral("Vorderseite: Bild einer Blume")) +
                    QStringLiteral(". ") + laCardHint->text() +
                    (pictureShown && !note.isEmpty() ? QStringLiteral("\nZum Bild: ") + note
                                                     : QString());
    else
        described = QStringLiteral("Rückseite: ") + details_->Text() +
                    (note.isEmpty() ? QString() : QStringLiteral("\nZum Bild: ") + note);
    frCard->setAccessibleName(turned_ ? QStringLiteral("Karteikarte, Rückseite")
                                      : QStringLiteral("Karteikarte, Vorderseite"));
    frCard->setAccessibleDescription(described);

    btTurn->setEnabled(!turned_);
    btKnown->setEnabled(turned_);
    btNotKnown->setEnabled(turned_);
}

void TfCards::ShowEnd() {
    imCard->clear();
    ForgetShownPicture(imCard);
    imCard->hide();
    saCardText->hide();
    const int hard = int(deck_->HardCards().size());
    QString text;
    if (deck_->Total() == 0)
        text = QStringLiteral("Keine Blume für Karteikarten.");
    else
        text = QStringLiteral("Alle %1 gelernt.").arg(CardsText(deck_->Total()));
    if (hard > 0)
        text += QStringLiteral("\n\n%1 mindestens einmal nicht gewusst: „Schwierige abfragen“ "
                               "fragt sie im Quiz%2.")
                    .arg(hard == 1 ? QStringLiteral("1 Karte war")
                                   : CardsText(hard) + QStringLiteral(" waren"))
                    .arg(kindTitle_.isEmpty() ? QString() : QStringLiteral(" „%1“").arg(kindTitle_));
    else if (deck_->Total() > 0)
        text += QStringLiteral("\n\nKeine Karte war schwierig.");
    laDone->setText(text);
    laDone->setAccessibleName(text);
    laDone->show();
    frCard->setAccessibleName(QStringLiteral("Karteikarten, fertig"));
    frCard->setAccessibleDescription(text);
    btTurn->setEnabled(false);
    btKnown->setEnabled(false);
    btNotKnown->setEnabled(false);
    btHard->show();
    btHard->setEnabled(hard > 0);
    btAgain->show();
    btAgain->setEnabled(deck_->Total() > 0);
    // The focus stays on the card, which now tells the end: a Space meant for one more card starts
    // nothing; Tab goes on to "Schwierige abfragen".
    frCard->setFocus(Qt::OtherFocusReason);
}

void TfCards::btTurnClick() {
    Guarded(errors_, [this] {
        if (deck_->Over() || turned_)
            return;
        turned_ = true;
        ShowCard();
        frCard->setFocus(Qt::OtherFocusReason);
    });
}

void TfCards::Sort(bool known) {
    if (deck_->Over() || !turned_)
        return;
    if (known)
        deck_->Know();
    else
        deck_->DontKnow();
    turned_ = false;
    ShowCard();
    if (!deck_->Over())
        frCard->setFocus(Qt::OtherFocusReason);
}

void TfCards::btKnownClick() {
    Guarded(errors_, [this] { Sort(true); });
}

void TfCards::btNotKnownClick() {
    Guarded(errors_, [this] { Sort(false); });
}

void TfCards::btHardClick() {
    Guarded(errors_, [this] {
        const std::vector<int>& hard = deck_->HardCards();
        if (hard.empty())
            return;
        const QList<int> cards(hard.begin(), hard.end());
        // The run is played in the main window, which the cards would cover; the deck is done.
        close();
        emit hardCardsRequested(cards, list_);
    });
}

void TfCards::btAgainClick() {
    Guarded(errors_, [this] { Deal(); });
}

bool TfCards::eventFilter(QObject* watched, QEvent* event) {
    if (watched == frCard && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier) {
            if (!key->isAutoRepeat())
                btTurnClick();
            return true;
        }
        if (IsEnlargeKey(event)) {
            enlarger_->Enlarge(imCard);
            return true;
        }
        if (key->modifiers() == Qt::NoModifier) {
            static const std::map<int, QAbstractSlider::SliderAction> kScrolls{
                {Qt::Key_Up, QAbstractSlider::SliderSingleStepSub},
                {Qt::Key_Down, QAbstractSlider::SliderSingleStepAdd},
                {Qt::Key_PageUp, QAbstractSlider::SliderPageStepSub},
                {Qt::Key_PageDown, QAbstractSlider::SliderPageStepAdd},
                {Qt::Key_Home, QAbstractSlider::SliderToMinimum},
                {Qt::Key_End, QAbstractSlider::SliderToMaximum}};
            if (const auto scroll = kScrolls.find(key->key()); scroll != kScrolls.end()) {
                saCardText->verticalScrollBar()->triggerAction(scroll->second);
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}
