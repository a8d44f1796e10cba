// Printing: flower cards ("Steckbriefe"), the worksheet ("Arbeitsblatt") with its key, and the
// review of a run, rendered into a PDF file in the test's temporary folder (a QPrinter in PDF
// mode, as the print preview uses it) and read back with poppler's tools: the number of pages,
// the texts on each page (pdftotext) and the pictures embedded (pdfimages -list). Then the way
// through the windows: "Drucken…" in the browser and in the review opens the print preview, and
// without a printer the preview saves a PDF only where the player names a file.

#include "autoplay.h"
#include "support.h"

#include "catalogue/names.h"
#include "support/sample_catalogue.h"
#include "ui/common/text.h"
#include "ui/print/print_preview.h"
#include "ui/print/print_sheets.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QRegularExpression>
#include <QtTest>

namespace {

// The output of a poppler tool; fails the test where it cannot be run.
QString Run(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(tool), process.readAllStandardError().constData());
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

int Pages(const QString& pdf) {
    const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)$"),
                                   QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = pages.match(Run("pdfinfo", {pdf}));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// The text of page `page` (from 1), its lines joined by blanks.
QString PageText(const QString& pdf, int page) {
    return Run("pdftotext", {"-f", QString::number(page), "-l", QString::number(page), "-enc",
                             "UTF-8", pdf, "-"})
        .simplified();
}

// The pictures embedded, each as "page width height", in order.
QStringList Images(const QString& pdf) {
    QStringList images;
    const QStringList lines = Run("pdfimages", {"-list", pdf}).split(u'\n', Qt::SkipEmptyParts);
    for (qsizetype i = 2; i < lines.size(); ++i) { // after the head and its rule
        const QStringList fields = lines[i].simplified().split(u' ');
        if (fields.size() > 4 && fields[2] == QLatin1String("image"))
            images << fields[0] + u' ' + fields[3] + u' ' + fields[4];
    }
    return images;
}

QPrinter* PdfPrinter(const QString& file) {
    auto* printer = new QPrinter(QPrinter::HighResolution);
    SetUpPrinter(*printer, QStringLiteral("Test"));
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(file);
    return printer;
}

void WritePicture(const WorkDir& dir, const std::string& path, QSize size, QColor colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    const QString file = dir.Path() + "/" + Qt8(path);
    QDir().mkpath(QFileInfo(file).path());
    QVERIFY(image.save(file));
}

// `count` invented flowers with their colour pictures at 200 × 150 and, but for the last, at
// 400 × 300 beside them; the first is poisonous and protected.
struct Sheets {
    TFlowers flowers;
    TFlowerFactsList facts;
    std::vector<PrintedFlower> printed;
};

Sheets MakeFlowers(const WorkDir& dir, int count) {
    Sheets sheets;
    sheets.flowers = SampleFlowers(count);
    for (int i = 0; i < count; ++i) {
        const std::string file = PictureFile(sheets.flowers[size_t(i)].Name, PicType::Color);
        WritePicture(dir, file, {200, 150}, Qt::red);
        if (i + 1 < count)
            WritePicture(dir, file.substr(0, file.size() - 4) + "@2x.jpg", {400, 300}, Qt::blue);
    }
    TFlowerFacts first;
    first.Name = sheets.flowers[0].Name;
    first.Family = "Hahnenfußgewächse (Ranunculaceae)";
    first.Poisonous = FactPoison::Yes;
    first.PoisonNote = "alle Teile";
    first.Protected = FactProtection::Yes;
    sheets.facts.push_back(first);
    for (const TFlower& flower : sheets.flowers)
        sheets.printed.push_back(PrintedFlowerOf(flower, sheets.facts));
    return sheets;
}

QString Name(const Sheets& sheets, int i) {
    return Qt8(sheets.flowers[size_t(i)].Name);
}

} // namespace

class PrintTest : public UiFixture {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void profilesSixToAPage();
    void worksheetWithItsKeyOnTheLastPage();
    void reviewWithThumbnailsAndMarks();
    void longReviewRepeatsTheTableHead();
    void missingPictureLeavesANote();
    void unwritableFileIsAGermanError();
    void browserPrintsTheFlowersItShows();
    void previewSavesOnlyWhereThePlayerChooses();
    void previewIsWorkedByKeyboard();
    void reviewWindowPrintsTheRun();
    void runAboutSixFlowersPrintsNoThumbnails();

private:
    std::unique_ptr<WorkDir> work_;
    QString Pdf(const QString& name) const { return work_->Path() + "/" + name; }
};

void PrintTest::initTestCase() {
    for (const char* tool : {"pdfinfo", "pdftotext", "pdfimages"})
        QVERIFY2(!QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty(),
                 "poppler-utils missing (tools/setup.sh installs it)");
}

void PrintTest::init() {
    work_ = std::make_unique<WorkDir>();
}

void PrintTest::cleanup() {
    work_.reset();
    if (program_.main)
        FinishProgram();
}

// Eight flowers: six cards on the first page, two on the second, each with its picture from the
// double-size file where there is one, its names, colours, months, seasons and facts, poisonous
// and protected marked.
void PrintTest::profilesSixToAPage() {
    const Sheets sheets = MakeFlowers(*work_, 8);
    const QString pdf = Pdf("steckbriefe.pdf");
    {
        std::unique_ptr<QPrinter> printer(PdfPrinter(pdf));
        QCOMPARE(PrintFlowers(*printer, sheets.printed, FlowerSheet::Profiles), 2);
    }
    QCOMPARE(PageCount(FlowerSheet::Profiles, 8), 2);
    QCOMPARE(Pages(pdf), 2);
    const QString first = PageText(pdf, 1);
    const QString second = PageText(pdf, 2);
    QVERIFY2(first.contains("Petalix – Steckbriefe") && first.contains("Seite 1 von 2"),
             qPrintable(first));
    for (int i = 0; i < 8; ++i) {
        QVERIFY2((i < 6 ? first : second).contains(Name(sheets, i)), qPrintable(Name(sheets, i)));
        QVERIFY(!(i < 6 ? second : first).contains(Name(sheets, i)));
    }
    const FlowerProfile& profile = sheets.printed[0].profile;
    for (const ProfileLine& line : profile.Lines()) {
        QVERIFY2(first.contains(Qt8(line.caption) + ":"), qPrintable(Qt8(line.caption)));
        QVERIFY2(first.contains(Qt8(line.text).simplified()), qPrintable(Qt8(line.text)));
    }
    // The facts, poisonous and protected marked.
    QVERIFY2(first.contains("Familie: Hahnenfußgewächse (Ranunculaceae)"), qPrintable(first));
    QVERIFY(first.contains("⚠ Giftig: giftig"));
    QVERIFY(first.contains("§ Geschützt: besonders geschützt"));
    // Every picture embedded, from the 400 × 300 files, the last flower's from its only one.
    QStringList expected;
    for (int i = 0; i < 8; ++i)
        expected << (i < 6 ? "1 " : "2 ") + QString(i < 7 ? "400 300" : "200 150");
    QCOMPARE(Images(pdf), expected);
}

// Ten flowers: eight numbered pictures with a line each on the first page, two on the second, no
// name on either; the key with every number and name on a page of its own, the last.
void PrintTest::worksheetWithItsKeyOnTheLastPage() {
    const Sheets sheets = MakeFlowers(*work_, 10);
    const QString pdf = Pdf("arbeitsblatt.pdf");
    {
        std::unique_ptr<QPrinter> printer(PdfPrinter(pdf));
        QCOMPARE(PrintFlowers(*printer, sheets.printed, FlowerSheet::Worksheet), 3);
    }
    QCOMPARE(PageCount(FlowerSheet::Worksheet, 10), 3);
    QCOMPARE(Pages(pdf), 3);
    const QString first = PageText(pdf, 1);
    QVERIFY2(first.contains("Wie heißen diese Blumen?"), qPrintable(first));
    QCOMPARE(first.count("Name:"), 8 + 1); // one line per picture, and the pupil's name
    QCOMPARE(PageText(pdf, 2).count("Name:"), 2);
    for (int page = 1; page <= 2; ++page)
        for (int i = 0; i < 10; ++i)
            QVERIFY2(!PageText(pdf, page).contains(Name(sheets, i)),
                     qPrintable("the worksheet tells " + Name(sheets, i)));
    for (int i = 1; i <= 8; ++i)
        QVERIFY(first.contains(QString::number(i)));
    const QString key = PageText(pdf, 3);
    QVERIFY2(key.contains("Lösungen") && key.contains("Seite 3 von 3"), qPrintable(key));
    for (int i = 0; i < 10; ++i)
        QVERIFY2(key.contains(QStringLiteral("%1. %2").arg(i + 1).arg(Name(sheets, i))),
                 qPrintable(key));
    const QStringList images = Images(pdf);
    QCOMPARE(images.size(), 10);
    QCOMPARE(images.filter(QRegularExpression("^1 ")).size(), 8);
    QCOMPARE(images.filter(QRegularExpression("^3 ")).size(), 0);
    QVERIFY(images.first().endsWith("400 300"));
}

// The result line, the kind and a row per question with the flower's thumbnail, the answers and
// the mark (its icon embedded too).
void PrintTest::reviewWithThumbnailsAndMarks() {
    const Sheets sheets = MakeFlowers(*work_, 3);
    WritePicture(*work_, "correct.png", {31, 31}, Qt::green);
    WritePicture(*work_, "correct@2x.png", {62, 62}, Qt::green);
    WritePicture(*work_, "false.png", {31, 31}, Qt::red);
    PrintedRun run;
    run.kind = "Blumen-Bilder (Name)";
    run.result = "2 von 3 richtig (67 %)";
    for (int i = 0; i < 3; ++i)
        run.rows.push_back({i + 1, sheets.flowers[size_t(i)].Name,
                            PictureFile(sheets.flowers[size_t(i)].Name, PicType::Color),
                            "Wie heißt die Blume auf dem Bild?",
                            i == 1 ? "Falsche Blume" : sheets.flowers[size_t(i)].Name,
                            sheets.flowers[size_t(i)].Name, i != 1});
    const QString pdf = Pdf("auswertung.pdf");
    {
        std::unique_ptr<QPrinter> printer(PdfPrinter(pdf));
        QCOMPARE(PrintRun(*printer, run), 1);
    }
    QCOMPARE(Pages(pdf), 1);
    const QString text = PageText(pdf, 1);
    QVERIFY2(text.contains("Auswertung: Blumen-Bilder (Name)"), qPrintable(text));
    QVERIFY(text.contains("2 von 3 richtig (67 %)"));
    for (const char* head :
         {"Nr.", "Bild", "Blume", "Frage", "Ihre Antwort", "Richtige Antwort", "Bewertung"})
        QVERIFY2(text.contains(QString::fromUtf8(head)), head);
    QVERIFY(text.contains("Falsche Blume"));
    QCOMPARE(text.count("richtig"), 2 + 1); // two rows and the result line
    QCOMPARE(text.count("falsch"), 1);
    // Three thumbnails of 20 × 15 millimetres (the 200 × 150 files cover them) and three marks
    // of 4 millimetres, the right ones from the double-size icon (decoded at 40 pixels), the wrong
    // one from its only file.
    const QStringList images = Images(pdf);
    QCOMPARE(images.filter(QRegularExpression(" 200 150$")).size(), 3);
    QCOMPARE(images.filter(QRegularExpression(" 40 40$")).size(), 2);
    QCOMPARE(images.filter(QRegularExpression(" 31 31$")).size(), 1);
}

// Sixty questions go over more pages; each page has the table's head, every question is printed
// once.
void PrintTest::longReviewRepeatsTheTableHead() {
    PrintedRun run;
    run.kind = "Blütenfarben (Blumen)";
    run.result = "30 von 60 richtig (50 %)";
    for (int i = 1; i <= 60; ++i)
        run.rows.push_back({i, "", "", "Welche Blumen blühen weiß?", "Frage " + std::to_string(i),
                            "Blume 1", i % 2 == 0});
    const QString pdf = Pdf("lang.pdf");
    int pages = 0;
    {
        std::unique_ptr<QPrinter> printer(PdfPrinter(pdf));
        pages = PrintRun(*printer, run);
    }
    QVERIFY(pages >= 2);
    QCOMPARE(Pages(pdf), pages);
    int questions = 0;
    for (int page = 1; page <= pages; ++page) {
        const QString text = PageText(pdf, page);
        QVERIFY2(text.contains("Ihre Antwort") && text.contains("Richtige Antwort"),
                 qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Seite %1 von %2").arg(page).arg(pages)));
        questions += int(text.count(QRegularExpression("Frage \\d+\\b")));
    }
    QCOMPARE(questions, 60);
}

void PrintTest::missingPictureLeavesANote() {
    Sheets sheets = MakeFlowers(*work_, 2);
    sheets.printed[1].picture = "pics/Fehlt.jpg";
    const QString pdf = Pdf("fehlt.pdf");
    {
        std::unique_ptr<QPrinter> printer(PdfPrinter(pdf));
        QCOMPARE(PrintFlowers(*printer, sheets.printed, FlowerSheet::Profiles), 1);
    }
    const QString text = PageText(pdf, 1);
    QVERIFY(text.contains("Kein Bild"));
    QVERIFY(text.contains(Name(sheets, 1)));
    QCOMPARE(Images(pdf).size(), 1);
}

void PrintTest::unwritableFileIsAGermanError() {
    const Sheets sheets = MakeFlowers(*work_, 1);
    const QString pdf = Pdf("kein Ordner/x.pdf");
    std::unique_ptr<QPrinter> printer(PdfPrinter(pdf));
    try {
        PrintFlowers(*printer, sheets.printed, FlowerSheet::Profiles);
        QFAIL("no error");
    } catch (const std::runtime_error& error) {
        QCOMPARE(QString::fromUtf8(error.what()),
                 "Die Seiten können nicht gedruckt werden. Die Datei „" + pdf +
                     "“ kann nicht geschrieben werden.");
    }
    QVERIFY(!QFile::exists(pdf));
}

// "Drucken…" in the browser offers both sheets; each opens the print preview with the pages of
// the flowers the list shows. Closed, the preview has written nothing.
void PrintTest::browserPrintsTheFlowersItShows() {
    work_.reset();
    StartProgram([](const WorkDir& dir) {
        dir.WriteCatalogue(CatalogueLines({.count = 9}));
        dir.WriteCataloguePictures([](int) { return QColor(Qt::blue); });
    });
    const QStringList before =
        QDir(dir_->Path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    TfPetalix& w = *program_.main;
    w.findChild<QAction*>("mQuizBrowse")->trigger();
    QWidget* browser = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == "fBrowser" && window->isVisible())
            browser = window;
    QVERIFY(browser);
    auto* print = browser->findChild<QPushButton*>("btPrint");
    QVERIFY(print);
    QCOMPARE(print->text(), "Drucken…");
    QVERIFY(print->menu());
    struct Case {
        const char* item;
        QString title;
        int pages;
    };
    for (const Case& c : {Case{"mPrintProfiles", "Druckvorschau – Steckbriefe", 2},
                          Case{"mPrintWorksheet", "Druckvorschau – Arbeitsblatt", 3}}) {
        QAction* item = browser->findChild<QAction*>(c.item);
        QVERIFY(item);
        QVERIFY(print->menu()->actions().contains(item));
        int pages = -1;
        QString title;
        const auto done = WhenModalOpens([&](QWidget* modal) {
            title = modal->windowTitle();
            auto* preview = modal->findChild<QPrintPreviewWidget*>();
            QVERIFY(preview);
            QTRY_VERIFY(preview->pageCount() > 0);
            pages = preview->pageCount();
            qobject_cast<QDialog*>(modal)->reject();
        });
        item->trigger();
        QVERIFY(*done);
        QCOMPARE(title, c.title);
        QCOMPARE(pages, c.pages);
    }
    QCOMPARE(QDir(dir_->Path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    browser->close();
}

// Without a printer the print dialog of the preview saves a PDF file, under the name it suggests
// in the documents folder or another the player gives: cancelled, nothing is written; confirmed,
// the PDF stands where the player named it, with the pages and pictures of the sheet.
void PrintTest::previewSavesOnlyWhereThePlayerChooses() {
    if (!QPrinterInfo::availablePrinters().isEmpty())
        QSKIP("this desktop has a printer; the dialog prints to it");
    const Sheets sheets = MakeFlowers(*work_, 7);
    ErrorCapture errors;
    const QString chosen = Pdf("Gewählt/steckbriefe.pdf");
    QDir().mkpath(QFileInfo(chosen).path());
    QString suggested;
    for (bool cancel : {true, false}) {
        const auto inPreview = WhenModalOpens([&](QWidget* modal) {
            // The print dialog comes up from the preview's print button.
            WhenModalOpens([&](QWidget* dialog) {
                auto* file = dialog->findChild<QLineEdit*>("filename");
                QVERIFY(file);
                suggested = file->text();
                if (cancel) {
                    qobject_cast<QDialog*>(dialog)->reject();
                    return;
                }
                file->setText(chosen);
                qobject_cast<QDialog*>(dialog)->accept();
            });
            QAction* printAction = nullptr;
            for (QAction* action : modal->findChildren<QAction*>())
                if (action->text() == QCoreApplication::translate("QPrintPreviewDialog", "Print"))
                    printAction = action;
            QVERIFY(printAction);
            printAction->trigger();
            if (modal->isVisible())
                qobject_cast<QDialog*>(modal)->reject();
        });
        ShowPrintPreview(nullptr, QStringLiteral("Steckbriefe"), errors, [&](QPrinter& printer) {
            return PrintFlowers(printer, sheets.printed, FlowerSheet::Profiles);
        });
        QVERIFY(*inPreview);
        ExpectModalHandlersDone();
        QCOMPARE(QFile::exists(chosen), !cancel);
        QVERIFY2(suggested.endsWith("/Petalix – Steckbriefe.pdf"), qPrintable(suggested));
        QVERIFY(!QFile::exists(suggested));
    }
    QVERIFY(errors.messages.isEmpty());
    QCOMPARE(Pages(chosen), 2);
    QCOMPARE(Images(chosen).size(), 7);
    QCOMPARE(QDir(work_->Path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             (QStringList{"Gewählt", "pics"}));
}

// The preview needs no mouse: Tab reaches every button of its tool bar, also the "»" that holds
// what a narrow window has no room for, and Strg+P opens the print dialog, in a window too narrow
// for the print button as in a wide one.
void PrintTest::previewIsWorkedByKeyboard() {
    const Sheets sheets = MakeFlowers(*work_, 2);
    ErrorCapture errors;
    for (const int width : {300, 1000}) {
        bool printDialog = false;
        QStringList unreachable;
        const auto inPreview = WhenModalOpens([&](QWidget* modal) {
            modal->resize(width, 500);
            const QList<QToolButton*> buttons = modal->findChildren<QToolButton*>();
            QVERIFY(buttons.size() > 10);
            for (QToolButton* button : buttons)
                if (qobject_cast<QToolBar*>(button->parentWidget()) &&
                    !(button->focusPolicy() & Qt::TabFocus))
                    unreachable << button->toolTip() + button->objectName();
            WhenModalOpens([&](QWidget* dialog) {
                printDialog = dialog != modal && qobject_cast<QDialog*>(dialog);
                qobject_cast<QDialog*>(dialog)->reject();
            });
            QTest::keyClick(modal, Qt::Key_P, Qt::ControlModifier);
            if (modal->isVisible())
                qobject_cast<QDialog*>(modal)->reject();
        });
        ShowPrintPreview(nullptr, QStringLiteral("Steckbriefe"), errors, [&](QPrinter& printer) {
            return PrintFlowers(printer, sheets.printed, FlowerSheet::Profiles);
        });
        QVERIFY(*inPreview);
        ExpectModalHandlersDone();
        QVERIFY2(unreachable.isEmpty(), qPrintable(unreachable.join(", ")));
        QVERIFY2(printDialog, qPrintable(QString::number(width)));
    }
    QVERIFY(errors.messages.isEmpty());
}

// The review of a played run prints through the preview, one page for a short run.
void PrintTest::reviewWindowPrintsTheRun() {
    work_.reset();
    StartProgram([](const WorkDir& dir) {
        dir.WriteCatalogue(CatalogueLines({.count = 9}));
        dir.WriteCataloguePictures([](int) { return QColor(Qt::blue); });
    });
    TfPetalix& w = *program_.main;
    w.show();
    WindowPlayer player(program_, 3);
    QVERIFY(player.PlayRun(1) > 0);
    player.TakeMessages();
    w.findChild<QAction*>("mQuizReview")->trigger();
    QWidget* review = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == "fReview" && window->isVisible())
            review = window;
    QVERIFY(review);
    auto* print = review->findChild<QPushButton*>("btPrint");
    QVERIFY(print);
    QCOMPARE(print->text(), "Drucken…");
    int pages = -1;
    QString title;
    const auto done = WhenModalOpens([&](QWidget* modal) {
        title = modal->windowTitle();
        auto* preview = modal->findChild<QPrintPreviewWidget*>();
        QVERIFY(preview);
        QTRY_VERIFY(preview->pageCount() > 0);
        pages = preview->pageCount();
        qobject_cast<QDialog*>(modal)->reject();
    });
    print->click();
    QVERIFY(*done);
    QCOMPARE(title, "Druckvorschau – Auswertung");
    QCOMPARE(pages, 1);
    review->close();
    w.hide();
}

// A run of kind 4 asks about a colour among six flowers, not about one flower: its rows name no
// flower and carry no thumbnail, only the marks.
void PrintTest::runAboutSixFlowersPrintsNoThumbnails() {
    work_.reset();
    StartProgram([](const WorkDir& dir) {
        dir.WriteCatalogue(CatalogueLines({.count = 12}));
        dir.WriteCataloguePictures([](int) { return QColor(Qt::blue); });
    });
    TfPetalix& w = *program_.main;
    w.show();
    WindowPlayer player(program_, 5);
    const int answered = player.PlayRun(4);
    QVERIFY(answered > 0);
    player.TakeMessages();
    QVERIFY(w.Run().LastFinished());
    const PrintedRun run = PrintedRunOf(*w.Run().LastFinished(), w.Run().State().aFlowers);
    QCOMPARE(run.kind, "Blütenfarben (Blumen)");
    QCOMPARE(int(run.rows.size()), answered);
    for (const PrintedRun::Row& row : run.rows) {
        QVERIFY(row.flower.empty());
        QVERIFY(row.picture.empty());
    }
    const QString pdf = dir_->Path() + "/farben.pdf";
    {
        std::unique_ptr<QPrinter> printer(PdfPrinter(pdf));
        QVERIFY(PrintRun(*printer, run) >= 1);
    }
    const QString text = PageText(pdf, 1);
    QVERIFY2(text.contains("Auswertung: Blütenfarben (Blumen)"), qPrintable(text));
    QVERIFY(text.contains(Qt8(run.result)));
    // Only the marks: the fixture's icons are 40 × 30 pictures, one for each row.
    const QStringList images = Images(pdf);
    QCOMPARE(int(images.size()), answered);
    QVERIFY(images.filter(QRegularExpression(" 40 30$")).size() == images.size());
    QFile::remove(pdf);
    w.hide();
}

QTEST_MAIN(PrintTest)
#include "tst_print.moc"
