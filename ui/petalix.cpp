#include "petalix.h"

#include "data_dir.h"
#include "errors.h"
#include "globals.h"
#include "reader.h"

#include <QDir>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableWidgetItem>

#include <chrono>
#include <utility>

namespace {

// Window height after start-up as Qt counts it: client area including the menu bar. The layout
// is taller (404) because its answer groups lie in separate bands until the start-up moves them.
constexpr int kStartHeight = 348;

// Character heights of the layout, in pixels.
constexpr int kWindowPixels = 17;
constexpr int kTitlePixels = 20;
constexpr int kFlowerBoxPixels = 15;
constexpr int kGridPixels = 17;

// Room a line edit keeps between its frame and its text, both sides and the cursor together.
constexpr int kLineEditPadding = 8;

// Entries of the drop-down list of names, each of the same height.
constexpr int kNameEntryHeight = 23;

class NameEntryDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(kNameEntryHeight);
        return size;
    }
};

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
QFont GridFont() {
    QFont consolas(QStringLiteral("Consolas"));
    consolas.setPixelSize(kGridPixels);
    const QFont system =
        WithPixelSize(QFontDatabase::systemFont(QFontDatabase::FixedFont), kGridPixels);
    for (const QFont& font : {consolas, system})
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

// The system's millisecond tick count (milliseconds since boot), cut to 32 bits.
std::uint32_t MillisecondTicks() {
    using namespace std::chrono;
    return static_cast<std::uint32_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

QString CatalogueMessage(const std::string& file, int line, int column, const std::string& reason) {
    QString where;
    if (line > 0)
        where = QStringLiteral("Zeile %1").arg(line);
    if (column > 0)
        where += QStringLiteral(", Spalte %1").arg(column);
    QString message =
        QStringLiteral("Der Blumenkatalog kann nicht gelesen werden.\n\n"
                       "Datei: %1\nVerzeichnis: %2\n")
            .arg(QString::fromStdString(file), QDir::toNativeSeparators(QDir::currentPath()));
    if (!where.isEmpty())
        message += where + QStringLiteral("\n");
    message += QString::fromStdString(reason) + DataDirectoriesNote() +
               QStringLiteral("\n\nOhne einen lesbaren Katalog kann kein Quiz gestartet werden.");
    return message;
}

} // namespace

TfPetalix::TfPetalix(QWidget* parent) : QMainWindow(parent) {
    // The start-up reaches this window through the program-wide reference.
    fPetalix = this;
    setupUi(this);
    SetUpControls();
    ConnectHandlers();
    FormCreate();
}

TfPetalix::~TfPetalix() {
    if (fPetalix == this)
        fPetalix = nullptr;
}

// What the layout file cannot hold: pixel font sizes, the frame, the grid's columns and cells.
void TfPetalix::SetUpControls() {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);

    // The window's font applies to its content; the menu bar keeps the desktop's menu font.
    centralwidget->setFont(WithPixelSize(centralwidget->font(), kWindowPixels));
    QFont title = WithPixelSize(stTitle->font(), kTitlePixels);
    title.setBold(true);
    stTitle->setFont(title);
    for (QLabel* heading : {laQuestion, Label1}) {
        QFont underlined = heading->font();
        underlined.setUnderline(true);
        heading->setFont(underlined);
    }
    for (QCheckBox* box : {cbFlower1, cbFlower2, cbFlower3, cbFlower4, cbFlower5, cbFlower6})
        box->setFont(WithPixelSize(box->font(), kFlowerBoxPixels));

    cobNames->setItemDelegate(new NameEntryDelegate(cobNames));

    // The evaluation grid: column 0 holds fixed labels drawn like a header, column 1 the cells
    // that the answer step writes.
    sgEval->setFont(GridFont());
    // Columns of 82 and 66 pixels and four equal rows; the last column and row take up what
    // the frame leaves over, so the cells fill the grid.
    sgEval->setColumnWidth(0, 82);
    sgEval->setColumnWidth(1, 66);
    sgEval->horizontalHeader()->setStretchLastSection(true);
    QHeaderView* rows = sgEval->verticalHeader();
    rows->setMinimumSectionSize(1);
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize((sgEval->height() - 2 * sgEval->frameWidth()) / sgEval->rowCount());
    rows->setStretchLastSection(true);
    for (int row = 0; row < sgEval->rowCount(); ++row) {
        QTableWidgetItem* label = sgEval->item(row, 0);
        label->setFlags(Qt::ItemIsEnabled);
        label->setBackground(palette().brush(QPalette::Button));
        label->setForeground(palette().brush(QPalette::ButtonText));
        auto* cell = new QTableWidgetItem;
        cell->setFlags(Qt::ItemIsEnabled);
        sgEval->setItem(row, 1, cell);
    }

    // Captions grow to the right within their column, up to the next control of the layout.
    constexpr int gap = 4;
    fitter_.Add(stTitle, 840, CaptionFitter::Growth::Centred);
    fitter_.Add(laQuestion, 620);
    fitter_.Add(Label1, width() - Label1->x() - gap);
    const std::pair<QWidget*, int> columns[] = {
        {cbSeason1, 131}, {cbSeason2, 256}, {cbSeason3, 367}, {cbSeason4, 472}, {cbColor1, 131},
        {cbColor2, 256},  {cbColor3, 472},  {cbColor4, 131},  {cbColor5, 256},  {cbColor6, 472},
        {cbFlower1, 256}, {cbFlower2, 472}, {cbFlower3, 256}, {cbFlower4, 472}, {cbFlower5, 256},
        {cbFlower6, 472}, {cbList, 472},    {cbPicture, 762},
    };
    for (auto [control, columnEnd] : columns)
        fitter_.Add(control, columnEnd - control->x() - gap);
    centralwidget->installEventFilter(this);
}

void TfPetalix::ConnectHandlers() {
    connect(btQuestion, &QPushButton::clicked, this, &TfPetalix::btQuestionClick);
    connect(cbList, &QCheckBox::toggled, this, &TfPetalix::cbListChange);
    connect(edQuestion, &QLineEdit::textChanged, this, &TfPetalix::FitQuestionText);

    const std::pair<QAction*, void (TfPetalix::*)()> items[] = {
        {mQuiz1, &TfPetalix::mQuiz1Click},
        {mQuiz2, &TfPetalix::mQuiz2Click},
        {mQuiz3, &TfPetalix::mQuiz3Click},
        {mQuiz4, &TfPetalix::mQuiz4Click},
        {mQuiz5, &TfPetalix::mQuiz5Click},
        {mQuiz6, &TfPetalix::mQuiz6Click},
        {mQuiz7, &TfPetalix::mQuiz7Click},
        {mQuiz8, &TfPetalix::mQuiz8Click},
        {mQuizExit, &TfPetalix::mQuizExitClick},
        {mOptionsQuestions, &TfPetalix::mOptionsQuestionsClick},
        {mOptionsFlowers20, &TfPetalix::mOptionsFlowers20Click},
        {mOptionsFlowers50, &TfPetalix::mOptionsFlowers50Click},
        {mOptionsFlowersAll, &TfPetalix::mOptionsFlowersAllClick},
        {mOptionsNamesShort, &TfPetalix::mOptionsNamesShortClick},
        {mOptionsNamesSimple, &TfPetalix::mOptionsNamesSimpleClick},
        {mOptionsGray, &TfPetalix::mOptionsGrayClick},
        {mHelpHelp, &TfPetalix::mHelpHelpClick},
        {mHelpAbout, &TfPetalix::mHelpAboutClick},
    };
    for (auto [item, handler] : items) {
        connect(item, &QAction::triggered, this, [this, item, handler](bool checked) {
            // Qt flips the mark of a checkable item before it reports the click. Only the
            // handlers set marks, so the mark is put back first and the handler decides.
            if (item->isCheckable())
                item->setChecked(!checked);
            (this->*handler)();
        });
    }
}

void TfPetalix::FormCreate() {
    cbFlowers = {cbFlower1, cbFlower2, cbFlower3, cbFlower4, cbFlower5, cbFlower6};
    cbColors = {cbColor1, cbColor2, cbColor3, cbColor4, cbColor5, cbColor6};
    cbSeasons = {cbSeason1, cbSeason2, cbSeason3, cbSeason4};

    // All answer groups share the area left of the picture; only one is shown at a time.
    const std::pair<QWidget*, int> tops[] = {
        {cbFlower1, 128}, {cbFlower2, 128}, {cbFlower3, 168}, {cbFlower4, 168}, {cbFlower5, 208},
        {cbFlower6, 208}, {cbColor1, 128},  {cbColor2, 128},  {cbColor3, 128},  {cbColor4, 168},
        {cbColor5, 168},  {cbColor6, 168},  {cobNames, 128},  {edName, 128},    {cbList, 130},
    };
    for (auto [control, top] : tops)
        control->move(control->x(), top);
    resize(width(), kStartHeight);
    FitCaptions();

    try {
        ReadFlowers(aFlowers);
    } catch (const CatalogueError& error) {
        ReportError(CatalogueMessage(error.file(), error.line(), error.column(), error.reason()));
        OfferNothingToStart();
        return;
    } catch (const std::exception& error) {
        ReportError(CatalogueMessage(kCatalogueFile, 0, 0, error.what()));
        OfferNothingToStart();
        return;
    }
    ResetToDefaults();
    twister_.Seed(MillisecondTicks());
    mQuiz1->trigger();
}

// Without a catalogue nothing can be asked: the window shows why, and every way to start a quiz
// is disabled. Help, information and leaving the program stay available.
void TfPetalix::OfferNothingToStart() {
    for (QWidget* control : std::initializer_list<QWidget*>{
             cbSeason1, cbSeason2, cbSeason3, cbSeason4, cbColor1,  cbColor2,  cbColor3,
             cbColor4,  cbColor5,  cbColor6,  cbFlower1, cbFlower2, cbFlower3, cbFlower4,
             cbFlower5, cbFlower6, cobNames,  edName,    cbList,    cbPicture, imEval})
        control->hide();
    edQuestion->setText(QStringLiteral("Der Blumenkatalog „%1“ fehlt oder ist fehlerhaft.")
                            .arg(QString::fromUtf8(kCatalogueFile)));
    btQuestion->setEnabled(false);
    for (QAction* kind : {mQuiz1, mQuiz2, mQuiz3, mQuiz4, mQuiz5, mQuiz6, mQuiz7, mQuiz8})
        kind->setEnabled(false);
    mOptions->setEnabled(false);
    aAsked.assign(aFlowers.size(), false);
}

void TfPetalix::cbListChange() {
    Guarded([this] {
        cobNames->setVisible(cbList->isChecked());
        edName->setVisible(!cbList->isChecked());
    });
}

// The question field shows its whole text from the first character: a question longer than the
// field is set in a smaller font.
void TfPetalix::FitQuestionText() {
    const QString text = edQuestion->text();
    const int frame =
        edQuestion->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edQuestion);
    const int room = edQuestion->width() - 2 * frame - kLineEditPadding;
    QFont font = WithPixelSize(centralwidget->font(), kWindowPixels);
    while (QFontMetrics(font).horizontalAdvance(text) > room &&
           font.pixelSize() > kSmallestCaptionPixels)
        font.setPixelSize(font.pixelSize() - 1);
    if (edQuestion->font() != font)
        edQuestion->setFont(font);
    edQuestion->setCursorPosition(0);
}

bool TfPetalix::eventFilter(QObject* watched, QEvent* event) {
    // A caption changed in the visible window: Qt asks the controls' parent to lay them out anew.
    if (watched == centralwidget && event->type() == QEvent::LayoutRequest)
        FitCaptions();
    return QMainWindow::eventFilter(watched, event);
}
