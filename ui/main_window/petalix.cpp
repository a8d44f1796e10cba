#include "ui/main_window/petalix.h"

#include "catalogue/reader.h"
#include "ui/program/data_dir.h"
#include "ui/common/errors.h"
#include "ui/help/help_opener.h"
#include "ui/common/text.h"
#include "ui_petalix.h"

#include <QActionGroup>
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

TfPetalix::TfPetalix(ErrorReporter& errors, HelpOpener& help, QWidget* parent)
    : QMainWindow(parent), errors_(errors), help_(help), ui(std::make_unique<Ui::TfPetalix>()) {
    ui->setupUi(this);
    SetUpControls();
    SetUpQuizMenu();
    ConnectHandlers();
    SetUpSolution();
    SetUpKeyboard();
    help_.InstallKey(this);
    FormCreate();
}

TfPetalix::~TfPetalix() = default;

// What the layout file cannot hold: pixel font sizes, the frame, the grid's columns and cells.
void TfPetalix::SetUpControls() {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);

    // The window's font applies to its content; the menu bar keeps the desktop's menu font.
    ui->centralwidget->setFont(WithPixelSize(ui->centralwidget->font(), kWindowPixels));
    QFont title = WithPixelSize(ui->stTitle->font(), kTitlePixels);
    title.setBold(true);
    ui->stTitle->setFont(title);
    for (QLabel* heading : {ui->laQuestion, ui->Label1}) {
        QFont underlined = heading->font();
        underlined.setUnderline(true);
        heading->setFont(underlined);
    }
    for (QCheckBox* box :
         {ui->cbFlower1, ui->cbFlower2, ui->cbFlower3, ui->cbFlower4, ui->cbFlower5, ui->cbFlower6})
        box->setFont(WithPixelSize(box->font(), kFlowerBoxPixels));

    ui->cobNames->setItemDelegate(new NameEntryDelegate(ui->cobNames));

    // The evaluation grid: column 0 holds fixed labels drawn like a header, column 1 the cells
    // that the answer step writes.
    ui->sgEval->setFont(GridFont());
    // Columns of 82 and 66 pixels and four equal rows; the last column and row take up what
    // the frame leaves over, so the cells fill the grid.
    ui->sgEval->setColumnWidth(0, 82);
    ui->sgEval->setColumnWidth(1, 66);
    ui->sgEval->horizontalHeader()->setStretchLastSection(true);
    QHeaderView* rows = ui->sgEval->verticalHeader();
    rows->setMinimumSectionSize(1);
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize((ui->sgEval->height() - 2 * ui->sgEval->frameWidth()) /
                                ui->sgEval->rowCount());
    rows->setStretchLastSection(true);
    for (int row = 0; row < ui->sgEval->rowCount(); ++row) {
        QTableWidgetItem* label = ui->sgEval->item(row, 0);
        label->setFlags(Qt::ItemIsEnabled);
        label->setBackground(palette().brush(QPalette::Button));
        label->setForeground(palette().brush(QPalette::ButtonText));
        auto* cell = new QTableWidgetItem;
        cell->setFlags(Qt::ItemIsEnabled);
        ui->sgEval->setItem(row, 1, cell);
    }

    // Captions grow to the right within their column, up to the next control of the layout.
    constexpr int gap = 4;
    fitter_.Add(ui->stTitle, 840, CaptionFitter::Growth::Centred);
    fitter_.Add(ui->laQuestion, 620);
    fitter_.Add(ui->Label1, width() - ui->Label1->x() - gap);
    const std::pair<QWidget*, int> columns[] = {
        {ui->cbSeason1, 131}, {ui->cbSeason2, 256}, {ui->cbSeason3, 367}, {ui->cbSeason4, 472},
        {ui->cbColor1, 131},  {ui->cbColor2, 256},  {ui->cbColor3, 472},  {ui->cbColor4, 131},
        {ui->cbColor5, 256},  {ui->cbColor6, 472},  {ui->cbFlower1, 256}, {ui->cbFlower2, 472},
        {ui->cbFlower3, 256}, {ui->cbFlower4, 472}, {ui->cbFlower5, 256}, {ui->cbFlower6, 472},
        {ui->cbList, 472},    {ui->cbPicture, 762},
    };
    for (auto [control, columnEnd] : columns)
        fitter_.Add(control, columnEnd - control->x() - gap);
    ui->centralwidget->installEventFilter(this);
}

// The eight kind items of the "Quiz" menu, mQuiz1 to mQuiz8, come from the kinds table and stand
// before "Verlassen"; one handler serves them all.
void TfPetalix::SetUpQuizMenu() {
    quizKinds_ = new QActionGroup(this);
    quizKinds_->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
    for (QuizKind kind : AllKinds()) {
        auto* item = new QAction(Qt8(RulesOf(kind).menuCaption), this);
        item->setObjectName(QStringLiteral("mQuiz%1").arg(KindNumber(kind)));
        item->setData(KindNumber(kind));
        quizKinds_->addAction(item);
        ui->mQuiz->insertAction(ui->mQuizExit, item);
    }
    // For learning: the review of the last run and the flowers to look at.
    ui->mQuiz->insertSeparator(ui->mQuizExit);
    mQuizReview = new QAction(QStringLiteral("Auswertung des letzten Durchgangs…"), this);
    mQuizReview->setObjectName(QStringLiteral("mQuizReview"));
    mQuizReview->setEnabled(false);
    ui->mQuiz->insertAction(ui->mQuizExit, mQuizReview);
    mQuizBrowse = new QAction(QStringLiteral("Blumen ansehen…"), this);
    mQuizBrowse->setObjectName(QStringLiteral("mQuizBrowse"));
    ui->mQuiz->insertAction(ui->mQuizExit, mQuizBrowse);
    ui->mQuiz->insertSeparator(ui->mQuizExit);
}

void TfPetalix::ConnectHandlers() {
    connect(ui->btQuestion, &QPushButton::clicked, this, &TfPetalix::btQuestionClick);
    connect(ui->cbList, &QCheckBox::toggled, this, &TfPetalix::cbListChange);
    connect(ui->cbPicture, &QCheckBox::toggled, this, &TfPetalix::cbPictureChange);
    connect(ui->edQuestion, &QLineEdit::textChanged, this, &TfPetalix::FitQuestionText);
    connect(quizKinds_, &QActionGroup::triggered, this, &TfPetalix::mQuizClick);
    connect(mQuizReview, &QAction::triggered, this, &TfPetalix::mQuizReviewClick);
    connect(mQuizBrowse, &QAction::triggered, this, &TfPetalix::mQuizBrowseClick);

    const std::pair<QAction*, void (TfPetalix::*)()> items[] = {
        {ui->mQuizExit, &TfPetalix::mQuizExitClick},
        {ui->mOptionsQuestions, &TfPetalix::mOptionsQuestionsClick},
        {ui->mOptionsFlowers20, &TfPetalix::mOptionsFlowers20Click},
        {ui->mOptionsFlowers50, &TfPetalix::mOptionsFlowers50Click},
        {ui->mOptionsFlowersAll, &TfPetalix::mOptionsFlowersAllClick},
        {ui->mOptionsNamesShort, &TfPetalix::mOptionsNamesShortClick},
        {ui->mOptionsNamesSimple, &TfPetalix::mOptionsNamesSimpleClick},
        {ui->mOptionsGray, &TfPetalix::mOptionsGrayClick},
        {ui->mOptionsSolution, &TfPetalix::mOptionsSolutionClick},
        {ui->mHelpHelp, &TfPetalix::mHelpHelpClick},
        {ui->mHelpAbout, &TfPetalix::mHelpAboutClick},
    };
    for (auto [item, handler] : items) {
        connect(item, &QAction::triggered, this,
                [this, item = item, handler = handler](bool checked) {
                    // Qt flips the mark of a checkable item before it reports the click. Only the
                    // handlers set marks, so the mark is put back first and the handler decides.
                    if (item->isCheckable())
                        item->setChecked(!checked);
                    (this->*handler)();
                });
    }
}

void TfPetalix::FormCreate() {
    cbFlowers = {ui->cbFlower1, ui->cbFlower2, ui->cbFlower3,
                 ui->cbFlower4, ui->cbFlower5, ui->cbFlower6};
    cbColors = {ui->cbColor1, ui->cbColor2, ui->cbColor3, ui->cbColor4, ui->cbColor5, ui->cbColor6};
    cbSeasons = {ui->cbSeason1, ui->cbSeason2, ui->cbSeason3, ui->cbSeason4};

    // All answer groups share the area left of the picture; only one is shown at a time.
    const std::pair<QWidget*, int> tops[] = {
        {ui->cbFlower1, 128}, {ui->cbFlower2, 128}, {ui->cbFlower3, 168}, {ui->cbFlower4, 168},
        {ui->cbFlower5, 208}, {ui->cbFlower6, 208}, {ui->cbColor1, 128},  {ui->cbColor2, 128},
        {ui->cbColor3, 128},  {ui->cbColor4, 168},  {ui->cbColor5, 168},  {ui->cbColor6, 168},
        {ui->cobNames, 128},  {ui->edName, 128},    {ui->cbList, 130},
    };
    for (auto [control, top] : tops)
        control->move(control->x(), top);
    resize(width(), kStartHeight);
    FitCaptions();

    TFlowers flowers;
    try {
        ReadFlowers(flowers);
    } catch (const CatalogueError& error) {
        errors_.Report(CatalogueMessage(error.file(), error.line(), error.column(), error.reason()));
        OfferNothingToStart();
        return;
    } catch (const std::exception& error) {
        errors_.Report(CatalogueMessage(kCatalogueFile, 0, 0, ErrorText(error).toStdString()));
        OfferNothingToStart();
        return;
    }
    run_.SetCatalogue(std::move(flowers),
                      QDir::toNativeSeparators(
                          QDir::current().absoluteFilePath(QString::fromUtf8(kCatalogueFile)))
                          .toStdString());
    twister_.Seed(MillisecondTicks());
    quizKinds_->actions().first()->trigger();
}

// Without a catalogue nothing can be asked: the window shows why, and every way to start a quiz
// is disabled. Help, information and leaving the program stay available.
void TfPetalix::OfferNothingToStart() {
    for (QWidget* control : std::initializer_list<QWidget*>{
             ui->cbSeason1, ui->cbSeason2, ui->cbSeason3, ui->cbSeason4, ui->cbColor1,
             ui->cbColor2,  ui->cbColor3,  ui->cbColor4,  ui->cbColor5,  ui->cbColor6,
             ui->cbFlower1, ui->cbFlower2, ui->cbFlower3, ui->cbFlower4, ui->cbFlower5,
             ui->cbFlower6, ui->cobNames,  ui->edName,    ui->cbList,    ui->cbPicture,
             ui->imEval})
        control->hide();
    ui->edQuestion->setText(QStringLiteral("Der Blumenkatalog „%1“ fehlt oder ist fehlerhaft.")
                                .arg(QString::fromUtf8(kCatalogueFile)));
    ui->btQuestion->setEnabled(false);
    quizKinds_->setEnabled(false);
    mQuizBrowse->setEnabled(false);
    ui->mOptions->setEnabled(false);
}

void TfPetalix::cbListChange() {
    Guarded(errors_, [this] {
        run_.SetNameList(ui->cbList->isChecked());
        ui->cobNames->setVisible(ui->cbList->isChecked());
        ui->edName->setVisible(!ui->cbList->isChecked());
    });
}

void TfPetalix::cbPictureChange() {
    Guarded(errors_, [this] { run_.SetPictures(ui->cbPicture->isChecked()); });
}

// The question field shows its whole text from the first character: a question longer than the
// field is set in a smaller font.
void TfPetalix::FitQuestionText() {
    const QString text = ui->edQuestion->text();
    const int frame =
        ui->edQuestion->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, ui->edQuestion);
    const int room = ui->edQuestion->width() - 2 * frame - kLineEditPadding;
    QFont font = WithPixelSize(ui->centralwidget->font(), kWindowPixels);
    while (QFontMetrics(font).horizontalAdvance(text) > room &&
           font.pixelSize() > kSmallestCaptionPixels)
        font.setPixelSize(font.pixelSize() - 1);
    if (ui->edQuestion->font() != font)
        ui->edQuestion->setFont(font);
    ui->edQuestion->setCursorPosition(0);
}

bool TfPetalix::eventFilter(QObject* watched, QEvent* event) {
    if (KeyboardFilter(watched, event))
        return true;
    // A caption changed in the visible window: Qt asks the controls' parent to lay them out anew.
    if (watched == ui->centralwidget && event->type() == QEvent::LayoutRequest)
        FitCaptions();
    return QMainWindow::eventFilter(watched, event);
}
