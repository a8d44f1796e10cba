// The main window's start-up (FormCreate), its set-up for a quiz kind (NewQuiz) and the handlers
// of its menu and of its two check boxes. The question button's steps are in question_cycle.cpp.

#include "ui/main_window/petalix.h"

#include "catalogue/names.h"
#include "catalogue/reader.h"
#include "quiz/kinds.h"
#include "ui/big_picture/big_picture.h"
#include "ui/big_picture/picture_enlarger.h"
#include "ui/big_picture/shown_picture.h"
#include "ui/browser/browser.h"
#include "ui/browser/browser_opener.h"
#include "ui/cards/cards_opener.h"
#include "ui/cards/cards_window.h"
#include "ui/common/flower_details.h"
#include "ui/common/errors.h"
#include "ui/common/message_box.h"
#include "ui/common/pictures.h"
#include "ui/common/text.h"
#include "ui/help/help_opener.h"
#include "ui/main_window/answer_controls.h"
#include "ui/main_window/evaluation_grid.h"
#include "ui/main_window/keyboard_play.h"
#include "ui/main_window/main_menu.h"
#include "ui/main_window/solution_line.h"
#include "ui/program/data_dir.h"
#include "ui/review/review_opener.h"
#include "ui_petalix.h"

#include <QActionGroup>
#include <QDir>
#include <QFontMetrics>
#include <QInputDialog>
#include <QRegularExpression>
#include <QStyle>
#include <QTimer>

#include <chrono>
#include <stdexcept>
#include <utility>

namespace {

// Window height after start-up as Qt counts it: client area including the menu bar. The layout
// is taller (404) because its answer groups lie in separate bands until the start-up moves them.
constexpr int kStartHeight = 348;

// Character heights of the layout, in pixels.
constexpr int kWindowPixels = 17;
constexpr int kTitlePixels = 20;

// Room a line edit keeps between its frame and its text, both sides and the cursor together.
constexpr int kLineEditPadding = 8;

QFont WithPixelSize(QFont font, int pixels) {
    font.setPixelSize(pixels);
    return font;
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

// The number of questions typed into the input box. Throws std::runtime_error with a German
// message for text that is no whole number or a number beyond 32 bits. Whether the number makes a
// quiz is the run's to say.
int ParseQuestionCount(const QString& text, int current) {
    bool converted = false;
    const int count = text.toInt(&converted, 10);
    if (!converted) {
        static const QRegularExpression digits(QStringLiteral(R"(^\s*[+-]?[0-9]+\s*$)"));
        if (digits.match(text).hasMatch())
            throw std::runtime_error(
                QStringLiteral("Die Zahl „%1“ liegt außerhalb des zulässigen Bereichs "
                               "(1 bis 2147483647). Es bleibt bei %2 Fragen.")
                    .arg(text)
                    .arg(current)
                    .toStdString());
        throw std::runtime_error(
            QStringLiteral("„%1“ ist keine ganze Zahl. Bitte die Anzahl der Fragen in Ziffern "
                           "eingeben. Es bleibt bei %2 Fragen.")
                .arg(text)
                .arg(current)
                .toStdString());
    }
    return count;
}

} // namespace

TfPetalix::TfPetalix(ErrorReporter& errors, HelpOpener& help, QWidget* parent)
    : QMainWindow(parent), errors_(errors), help_(help), ui(std::make_unique<Ui::TfPetalix>()) {
    ui->setupUi(this);
    // Screen readers read the captions without their leading blanks.
    NameButtonsWithoutPadding(this);
    SetUpControls();
    menu_ = std::make_unique<MainMenu>(this, *ui);
    // The browser's and the cards' requests for a run come from a click in their windows; the run
    // starts once that click is done, so that its messages and the six-picture window do not run
    // inside it.
    const auto practiseLater = [this](const std::vector<int>& flowers, FlowerList list) {
        QTimer::singleShot(0, this, [this, flowers, list] {
            Guarded(errors_, [&] { PractiseFlowers(flowers, list); });
        });
    };
    browser_ = std::make_unique<BrowserOpener>(
        this, errors_, help_,
        BrowserOpener::Requests{practiseLater, [this](const std::vector<int>& flowers,
                                                      FlowerList list) { OpenCards(flowers, list); }});
    cards_ = std::make_unique<CardsOpener>(this, errors_, help_, random_, practiseLater);
    review_ = std::make_unique<ReviewOpener>(
        this, errors_, help_,
        ReviewOpener::Requests{[this] { RepeatMissedFlowers(); },
                               [this](int flower) { OpenBrowser(flower); }});
    ConnectHandlers();
    solution_ =
        std::make_unique<SolutionLine>(ui->centralwidget, ui->imEval, ui->imFlower, errors_);
    keyboard_ = new KeyboardPlay(this, *ui, *answers_);
    // The picture large: reached by Tab after every specified control.
    enlarger_ = new PictureEnlarger(this, errors_, [this](const QLabel*) { return DescribePicture(); });
    enlarger_->Watch(ui->imFlower);
    QWidget::setTabOrder(ui->cbPicture, ui->imFlower);
    help_.InstallKey(this);
    FormCreate();
}

TfPetalix::~TfPetalix() = default;

// What the layout file cannot hold: pixel font sizes, the frame, the grid's columns and cells,
// how far captions may grow.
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
    answers_ = std::make_unique<AnswerControls>(*ui);
    grid_ = std::make_unique<EvaluationGrid>(ui->sgEval, palette());

    // Captions grow to the right within their column, up to the next control of the layout.
    constexpr int gap = 4;
    fitter_.Add(ui->stTitle, 840, CaptionFitter::Growth::Centred);
    fitter_.Add(ui->laQuestion, 620);
    fitter_.Add(ui->Label1, width() - ui->Label1->x() - gap);
    answers_->FitCaptionsWith(fitter_);
    ui->centralwidget->installEventFilter(this);
}

void TfPetalix::ConnectHandlers() {
    connect(ui->btQuestion, &QPushButton::clicked, this, &TfPetalix::btQuestionClick);
    connect(ui->cbList, &QCheckBox::toggled, this, &TfPetalix::cbListChange);
    connect(ui->cbPicture, &QCheckBox::toggled, this, &TfPetalix::cbPictureChange);
    connect(ui->edQuestion, &QLineEdit::textChanged, this, &TfPetalix::FitQuestionText);
    connect(menu_->Kinds(), &QActionGroup::triggered, this, &TfPetalix::mQuizClick);
    connect(menu_->Review(), &QAction::triggered, this, &TfPetalix::mQuizReviewClick);
    connect(menu_->Browse(), &QAction::triggered, this, &TfPetalix::mQuizBrowseClick);
    connect(menu_->Cards(), &QAction::triggered, this, &TfPetalix::mQuizCardsClick);

    // The flower lists' group has marked the clicked item; their handlers set the final marks.
    using Handler = void (TfPetalix::*)();
    const std::pair<QAction*, Handler> lists[] = {
        {ui->mOptionsFlowers20, &TfPetalix::mOptionsFlowers20Click},
        {ui->mOptionsFlowers50, &TfPetalix::mOptionsFlowers50Click},
        {ui->mOptionsFlowersAll, &TfPetalix::mOptionsFlowersAllClick},
    };
    for (auto [item, handler] : lists)
        connect(item, &QAction::triggered, this, handler);

    const std::pair<QAction*, Handler> items[] = {
        {ui->mQuizExit, &TfPetalix::mQuizExitClick},
        {ui->mOptionsQuestions, &TfPetalix::mOptionsQuestionsClick},
        {ui->mOptionsNamesShort, &TfPetalix::mOptionsNamesShortClick},
        {ui->mOptionsNamesSimple, &TfPetalix::mOptionsNamesSimpleClick},
        {ui->mOptionsGray, &TfPetalix::mOptionsGrayClick},
        {ui->mOptionsSolution, &TfPetalix::mOptionsSolutionClick},
        {menu_->Spelling(), &TfPetalix::mOptionsSpellingClick},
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
    // The arrays of boxes are filled (AnswerControls). All answer groups share the area left of
    // the picture; only one is shown at a time.
    answers_->MoveToSharedArea();
    resize(width(), kStartHeight);
    FitCaptions();

    TFlowers flowers;
    try {
        ReadFlowers(flowers);
    } catch (const CatalogueError& error) {
        errors_.Report(
            CatalogueMessage(error.file(), error.line(), error.column(), error.reason()));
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
    menu_->Kinds()->actions().first()->trigger();
}

// Without a catalogue nothing can be asked: the window shows why, and every way to start a quiz
// is disabled. Help, information and leaving the program stay available.
void TfPetalix::OfferNothingToStart() {
    for (const AnswerControls::Control& control : answers_->All())
        control.widget->hide();
    ui->imEval->hide();
    ui->edQuestion->setText(QStringLiteral("Der Blumenkatalog „%1“ fehlt oder ist fehlerhaft.")
                                .arg(QString::fromUtf8(kCatalogueFile)));
    ui->btQuestion->setEnabled(false);
    menu_->OfferNothingToStart();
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
    // A caption changed in the visible window: Qt asks the controls' parent to lay them out anew.
    if (watched == ui->centralwidget && event->type() == QEvent::LayoutRequest)
        FitCaptions();
    return QMainWindow::eventFilter(watched, event);
}

void TfPetalix::SelectQuiz(QuizKind kind) {
    run_.SelectKind(kind);
    solution_->Clear();
    // The kind may have taken the mark off "Vereinfachte Namen" or the tick off " Bilder
    // anzeigen".
    ShowSettings();
    NewQuiz(kind, run_.Settings().picType);
}

// Heading, description, the kind's answer controls and the title picture; what the window shows
// for a kind comes from the kind's description. The title picture is shown in `picType` unless
// the kind asks for gray; the caller's setting is never changed.
void TfPetalix::NewQuiz(QuizKind kind, PicType picType) {
    const KindRules& quizKind = RulesOf(kind);

    ui->stTitle->setText(QStringLiteral("Petalix: ") + Qt8(quizKind.title) + QStringLiteral("."));

    answers_->HideAll();
    ui->imFlower->show();

    ui->edQuestion->setText(Qt8(quizKind.description));
    answers_->ShowFor(quizKind, ui->cbList->isChecked());
    FitCaptions();

    // A title picture that cannot be loaded is reported and the picture stays empty; the set-up
    // goes on, so that the window is ready for the kind in any case.
    const std::string title =
        PictureFile(kTitlePicture, PictureTypeFor(quizKind.titlePicture, picType));
    try {
        LoadPicture(ui->imFlower, title);
        NoteShownPicture(ui->imFlower, title);
        solution_->PictureShown(title);
    } catch (const std::exception& error) {
        ui->imFlower->clear();
        ForgetShownPicture(ui->imFlower);
        solution_->PictureShown({});
        errors_.Report(ErrorText(error));
    }

    grid_->Clear();
    ui->imEval->hide();
    ui->imEval->setAccessibleName(QStringLiteral("Bewertung")); // no answer is marked
    ui->mOptions->setEnabled(true);
    ShowRunPhase();
    // Return starts the run.
    ui->btQuestion->setFocus(Qt::OtherFocusReason);
    // The browser and the cards tell the kind they practise.
    browser_->ShowKind(Qt8(quizKind.title));
    cards_->ShowKind(Qt8(quizKind.title));
}

// The marks of the options menu and the ticks of the two check boxes, as the settings are.
void TfPetalix::ShowSettings() {
    const RunSettings& settings = run_.Settings();
    menu_->ShowSettings(settings, run_.Rules());
    ui->cbList->setChecked(settings.nameList);
    ui->cbPicture->setChecked(settings.pictures);
}

void TfPetalix::mQuizClick(QAction* item) {
    Guarded(errors_, [this, item] { SelectQuiz(KindFromNumber(item->data().toInt())); });
}

void TfPetalix::mQuizReviewClick() {
    Guarded(errors_, [this] { OpenReview(); });
}

void TfPetalix::mQuizBrowseClick() {
    Guarded(errors_, [this] { OpenBrowser(-1); });
}

void TfPetalix::mQuizCardsClick() {
    Guarded(errors_, [this] {
        // Every flower of the flower list of the settings.
        const FlowerList list = run_.Settings().list;
        std::vector<int> flowers;
        const TFlowers& catalogue = run_.State().aFlowers;
        for (size_t index = 0; index < catalogue.size(); ++index)
            if (catalogue[index].InList[size_t(ListIndex(list))])
                flowers.push_back(int(index));
        OpenCards(flowers, list);
    });
}

void TfPetalix::OpenCards(const std::vector<int>& flowers, FlowerList list) {
    cards_->Open(run_.State().aFlowers, Facts(), flowers, list, Qt8(run_.Rules().title));
}

const TFlowerFactsList* TfPetalix::Facts() {
    if (!factsRead_) {
        factsRead_ = true;
        try {
            ReadFactsFrom(FactsFileBeside(kCatalogueFile), facts_);
        } catch (const std::exception& error) {
            // The facts before the fault stay; the quiz and the catalogue's own facts go on.
            errors_.Report(QStringLiteral("Die Fakten zu den Blumen können nicht ganz gelesen "
                                          "werden; es fehlen die Angaben ab dieser Stelle.\n\n") +
                           ErrorText(error));
        }
    }
    return &facts_;
}

std::optional<BigPictureRequest> TfPetalix::DescribePicture() {
    const std::string file = ShownPictureFile(ui->imFlower);
    if (file.empty() || ui->imFlower->isHidden())
        return std::nullopt;
    const TFlowers& flowers = run_.State().aFlowers;
    const int flower = FlowerOfPictureFile(flowers, file);
    BigPictureRequest request{file, QStringLiteral("Titelbild"), {}};
    if (flower < 0)
        return request;
    // While the question is open, the name (and the note, which may tell colours) would answer it.
    if (run_.Phase() == RunPhase::Asking) {
        request.caption = QStringLiteral("Bild der Frage");
        return request;
    }
    const TFlower& shown = flowers[size_t(flower)];
    request.caption = Qt8(shown.Name).trimmed();
    if (IsGrayPictureOf(shown, file))
        request.caption += QStringLiteral(" (Schwarzweißbild)");
    request.note = PictureNote(FindFacts(*Facts(), shown.Name));
    return request;
}

void TfPetalix::OpenReview() {
    if (const std::optional<FinishedRun>& last = run_.LastFinished())
        review_->Open(*last, run_.State().aFlowers, Facts());
}

// At catalogue flower `flower` (-1: wherever the browser is).
void TfPetalix::OpenBrowser(int flower) {
    browser_->Open(run_.State().aFlowers, Facts(), run_.Settings().list, flower,
                   Qt8(run_.Rules().title));
}

void TfPetalix::mQuizExitClick() {
    Guarded(errors_, [this] { close(); });
}

void TfPetalix::mOptionsQuestionsClick() {
    Guarded(errors_, [this] {
        const int current = run_.Settings().questionsWanted;
        bool accepted = false;
        const QString text = QInputDialog::getText(
            this, QStringLiteral("Petalix"), QStringLiteral("Anzahl der Fragen"), QLineEdit::Normal,
            QString::number(current), &accepted);
        if (!accepted || text.isEmpty())
            return;
        if (const auto refusal = run_.SetQuestionsWanted(ParseQuestionCount(text, current)))
            throw std::runtime_error(*refusal);
    });
}

void TfPetalix::mOptionsFlowers20Click() {
    ChooseFlowerList(FlowerList::Twenty);
}
void TfPetalix::mOptionsFlowers50Click() {
    ChooseFlowerList(FlowerList::Fifty);
}
void TfPetalix::mOptionsFlowersAllClick() {
    ChooseFlowerList(FlowerList::All);
}

// The marks of "20 Blumen", "50 Blumen" and "Alle Blumen (90)", set in that order, follow the
// setting, also where the run refuses the change.
void TfPetalix::ChooseFlowerList(FlowerList list) {
    Guarded(errors_, [this, list] { run_.SetFlowerList(list); });
    Guarded(errors_, [this] { ShowSettings(); });
}

void TfPetalix::mOptionsNamesShortClick() {
    Guarded(errors_, [this] {
        run_.SetShortNames(!run_.Settings().shortNames);
        ShowSettings();
    });
}

void TfPetalix::mOptionsNamesSimpleClick() {
    Guarded(errors_, [this] {
        run_.SetSimpleNames(!run_.Settings().simpleNames);
        ShowSettings();
    });
}

void TfPetalix::mOptionsGrayClick() {
    Guarded(errors_, [this] {
        // The picture now shown is not reloaded.
        run_.SetPictureType(run_.Settings().picType == PicType::Gray ? PicType::Color
                                                                     : PicType::Gray);
        ShowSettings();
    });
}

void TfPetalix::mOptionsSolutionClick() {
    Guarded(errors_,
            [this] { ui->mOptionsSolution->setChecked(!ui->mOptionsSolution->isChecked()); });
}

void TfPetalix::mOptionsSpellingClick() {
    Guarded(errors_, [this] {
        run_.SetForgivingSpelling(!run_.Settings().forgivingSpelling);
        ShowSettings();
    });
}

void TfPetalix::mHelpHelpClick() {
    Guarded(errors_, [this] {
        // The desktop's application shows the page; where the desktop has none, the program's
        // help window. A page that cannot be shown is not reported.
        help_.Show(this);
    });
}

void TfPetalix::mHelpAboutClick() {
    Guarded(errors_, [this] {
        const QStringList lines = {
            QStringLiteral("Quiz über die bekanntesten europäischen Blumen:"),
            QStringLiteral(
                "Blumen erkennen, Blütenfarbe, Blütezeit, deutsche und wissenschaftliche Namen."),
            QString(),
            QStringLiteral("Version ") + QStringLiteral(PETALIX_VERSION),
        };
        ShowInformation(this, QStringLiteral("Über \"Petalix\""),
                        lines.join(QStringLiteral("\r\n")));
    });
}
