// Bad input of every kind the program meets: a catalogue that is missing, unreadable, empty or
// damaged, pictures and icons that are missing or broken, a missing help page, bad numbers of
// questions and lists too small for a kind. Each case checks the German message the player sees,
// word for word, and that the program is still usable afterwards: a kind can be chosen and played
// where the data allows, and nothing can be started where it does not.

#include "autoplay.h"
#include "support.h"
#include "support/jpeg_exif.h"
#include "ui/common/text.h"

#include "catalogue/names.h"
#include "catalogue/reader.h"
#include "ui/browser/browser.h"
#include "ui/common/error_dialog.h"
#include "ui/help/help_opener.h"
#include "ui/main_window/petalix.h"
#include "ui/review/review_window.h"
#include "ui/six_pictures/flowers.h"

#include <QAccessible>
#include <QBuffer>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QInputDialog>
#include <QKeySequence>
#include <QMessageBox>
#include <QTextDocument>
#include <QToolTip>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>


namespace {

// How the catalogue of a case is put in place.
enum class Setup {
    Bytes,        // the row's bytes as Blumen.txt
    Missing,      // no Blumen.txt
    Directory,    // a directory named Blumen.txt
    NoPermission, // the row's bytes, with all permissions taken away
    ReadError,    // a file whose reading fails (a link to this process's memory at address 0)
    Pipe,         // a named pipe without a writer
    EndlessData,  // a link to /dev/zero
    LinkLoop,     // a symbolic link that points back to itself through a second one
    Sparse,       // a file of 4 GiB that holds almost nothing (sparse)
};

// The message of a catalogue that cannot be read, as the error dialog shows it.
QString CatalogueMessage(const QString& where, const QString& reason) {
    return "Der Blumenkatalog kann nicht gelesen werden.\n\nDatei: Blumen.txt\nVerzeichnis: " +
           QDir::toNativeSeparators(QDir::currentPath()) + "\n" +
           (where.isEmpty() ? QString() : where + "\n") + reason +
           "\n\nOhne einen lesbaren Katalog kann kein Quiz gestartet werden.";
}

// The catalogue file as the refusals name it.
QString CatalogueFile() {
    return QDir::toNativeSeparators(QDir::current().absoluteFilePath("Blumen.txt"));
}

QByteArray Lines(const QStringList& lines, const char* end = "\n") {
    return (lines.join(QString::fromLatin1(end)) + QString::fromLatin1(end)).toUtf8();
}

// `count` flowers named after `name`, "#" standing for each one's tag counted from `firstTag`,
// with every field but a simplified name; the lists as InventedFlowers gives them (all three for
// the first 20).
InventedFlowers Full(int count, const std::string& name, const std::string& firstTag = "A") {
    return {.count = count,
            .firstTag = firstTag,
            .name = name,
            .simple = "",
            .sci = "Flora #",
            .alt = "Anderer Name #",
            .colors = {"WG"},
            .periods = {"0408"}};
}

// Colour and gray pictures for every flower of the catalogue in the working directory (for the
// first `count` when given), the title pictures and both icons.
void WritePictures(const WorkDir& dir, int count = -1) {
    dir.WriteCataloguePictures([](int i) { return QColor::fromHsv(i * 37 % 360, 200, 230); },
                               count);
}

// Seven flowers, all in every list.
QStringList SevenFlowers() {
    return SmallCatalogue() + CatalogueLines(Full(4, "Gemeine Blume #", "D"));
}

QStringList Entries(const QComboBox* list) {
    QStringList entries;
    for (int i = 0; i < list->count(); ++i)
        entries << list->itemText(i);
    return entries;
}

const QString kRunOver = QStringLiteral("Petalix|Alle Fragen gestellt. Ende des Quizes.");

// What stands at the path of a picture or an icon.
enum class Stands {
    Bytes,     // a file with the row's bytes; none at all when they are empty
    Pipe,      // a named pipe without a writer
    Directory, // a directory
    LinkLoop,  // a symbolic link that points back to itself through a second one
};

// Replaces whatever stands at `relativePath` in `dir`.
void PutInPlace(const WorkDir& dir, const QString& relativePath, Stands stands,
                const QByteArray& bytes = {}) {
    const QString path = dir.Path() + "/" + relativePath;
    QFile::remove(path);
    switch (stands) {
    case Stands::Bytes:
        if (!bytes.isEmpty())
            dir.WriteBytes(relativePath, bytes);
        break;
    case Stands::Pipe:
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        break;
    case Stands::Directory:
        QVERIFY(QDir().mkpath(path));
        break;
    case Stands::LinkLoop:
        QVERIFY(QFile::link(path + ".Schleife", path));
        QVERIFY(QFile::link(path, path + ".Schleife"));
        break;
    }
}

// A JPEG of `size`, in a smooth gradient (as a photo compresses, not as a solid colour).
QByteArray Jpeg(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = qRgb(x * 255 / size.width(), y * 255 / size.height(), 120);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 85);
    return bytes;
}

// A small JPEG whose header claims `width` x `height` pixels.
QByteArray JpegClaiming(int width, int height) {
    QByteArray bytes = Jpeg({16, 16});
    const qsizetype frame = bytes.indexOf("\xFF\xC0"); // start of frame: length, precision, h, w
    if (frame < 0)
        return {};
    bytes[frame + 5] = char(height >> 8);
    bytes[frame + 6] = char(height & 0xFF);
    bytes[frame + 7] = char(width >> 8);
    bytes[frame + 8] = char(width & 0xFF);
    return bytes;
}

// Shows `tip` as a tooltip of `widget` and takes it away again: Qt lays it out as it would for the
// player, pictures and all.
void ShowToolTip(QWidget* widget, const QString& tip) {
    QToolTip::showText(widget->mapToGlobal(QPoint(2, 2)), tip, widget);
    QCoreApplication::processEvents();
    QToolTip::hideText();
}

// The open top-level window named `name`, or null.
QWidget* Window(const QString& name) {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == name && window->isVisible())
            return window;
    return nullptr;
}

// A held key: `times` repeats of its press (and release) on `target`, as the desktop sends them
// (QTest has no flag for it). Each is offered to the shortcuts first, as Qt does with a key from
// the desktop, and goes to the widget where no shortcut takes it.
void HoldKey(QWidget* target, int key, const QString& text = QString(), int times = 8) {
    for (int i = 0; i < times; ++i) {
        if (!qt_sendShortcutOverrideEvent(target, 0, key, Qt::NoModifier, text, true)) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text, true);
            QCoreApplication::sendEvent(target, &press);
        }
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text, true);
        QCoreApplication::sendEvent(target, &release);
        QCoreApplication::processEvents();
    }
}

// Where a held key is tried.
enum class HeldAt {
    QuestionButton, // Return on btQuestion
    NameField,      // Return in edName
    SpaceOnButton,  // Space on btQuestion
    ClosingMessage, // Return on the closing message
    SixPictures,    // Return on "Antwort" in the six-picture window
    PictureKey,     // the key 1 in the six-picture window
    Review,         // Return in the review's table
    BrowserSearch,  // Return in the browser's search field
    HelpKey,        // F1
};

// `jpeg` with an EXIF segment giving `orientation` (support/jpeg_exif.h).
QByteArray ExifJpeg(const QByteArray& jpeg, int orientation, const QByteArray& extra = {}) {
    return QByteArray::fromStdString(
        WithExifOrientation(jpeg.toStdString(), orientation, extra.toStdString()));
}

// A JPEG of 80 x 60 pixels stored with its upper half red and its lower half blue, and EXIF
// orientation 6: shown upright it is 60 x 80, red on the right.
QByteArray PortraitPhoto() {
    QImage stored(80, 60, QImage::Format_RGB32);
    stored.fill(Qt::blue);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 80; ++x)
            stored.setPixel(x, y, qRgb(255, 0, 0));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    stored.save(&buffer, "JPEG", 95);
    return ExifJpeg(bytes, 6);
}

// Whether `shown` is the portrait photo upright: taller than wide, red on the right, blue on the
// left.
bool Upright(const QPixmap& shown) {
    const QImage image = shown.toImage();
    if (image.isNull() || image.width() >= image.height())
        return false;
    const QColor left = image.pixelColor(image.width() / 8, image.height() / 2);
    const QColor right =
        image.pixelColor(image.width() - 1 - image.width() / 8, image.height() / 2);
    return right.red() > 200 && right.blue() < 60 && left.blue() > 200 && left.red() < 60;
}

const QString kNotRegularPipe =
    QStringLiteral("Das ist keine gewöhnliche Datei, sondern eine benannte Pipe (FIFO).");

} // namespace

class BadInputTest : public UiFixture {
    Q_OBJECT

private slots:
    void cleanup();

    void unreadableCatalogue_data();
    void unreadableCatalogue();
    void catalogueWithoutUsableFlowers_data();
    void catalogueWithoutUsableFlowers();
    void oddCatalogueStillPlays_data();
    void oddCatalogueStillPlays();
    void tenThousandRecords();
    void nulByteInAName();
    void markupInNamesShownAsItStands_data();
    void markupInNamesShownAsItStands();
    void markupInAFolderNameShownAsItStands();
    void heldKeyGivesOneStep_data();
    void heldKeyGivesOneStep();
    void nameLeavingThePicturesFolder_data();
    void nameLeavingThePicturesFolder();
    void exifOrientationInEveryWindow();
    void badPicture_data();
    void badPicture();
    void missingIcon_data();
    void missingIcon();
    void missingHelpPage();
    void helpPageNoRegularFile_data();
    void helpPageNoRegularFile();
    void titlePictureOrPicturesFolderNoFile_data();
    void titlePictureOrPicturesFolderNoFile();
    void badNumberOfQuestions_data();
    void badNumberOfQuestions();
    void listTooSmallForKind_data();
    void listTooSmallForKind();

private:
    // Plays a whole run of `kind` and checks that it ends with the closing message; returns the
    // questions answered.
    int PlayWholeRun(int kind, bool nameList = true, bool pictures = true);
};

void BadInputTest::cleanup() {
    FinishProgram();
}

int BadInputTest::PlayWholeRun(int kind, bool nameList, bool pictures) {
    WindowPlayer player(program_, 1234u + unsigned(kind));
    const int answered = player.PlayRun(kind, nameList, pictures);
    const QStringList messages = player.TakeMessages();
    if (answered <= 0 || messages != QStringList{kRunOver})
        qWarning("kind %d: %d answered, messages: %s", kind, answered,
                 qPrintable(messages.join(" / ")));
    return messages == QStringList{kRunOver} ? answered : -1;
}

void BadInputTest::unreadableCatalogue_data() {
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("where");  // line and column as the message names them
    QTest::addColumn<QString>("reason");

    const QStringList small = SmallCatalogue();
    QStringList badMonth = small;
    badMonth[1] = CatalogueLine({.name = "Gänseblümchen", .period1 = "--03"});
    QStringList letterMonth = small;
    letterMonth[2] = CatalogueLine({.name = "Königskerze", .period1 = "0608", .period2 = "Ma10"});
    QStringList cut = small;
    cut[1] = cut[1].left(67); // ends after the first month of the period "0311"
    QByteArray latin1Month = Lines(small);
    latin1Month.replace("0311", "\xFF"
                                "311");

    QTest::newRow("no catalogue") << Setup::Missing << QByteArray() << ""
                                  << "Die Datei wurde nicht gefunden.";
    QTest::newRow("a directory in its place") << Setup::Directory << QByteArray() << ""
                                              << "Das ist ein Verzeichnis, keine Datei.";
    QTest::newRow("no permission to read") << Setup::NoPermission << Lines(small) << ""
                                           << "Keine Berechtigung, die Datei zu lesen.";
    QTest::newRow("reading fails") << Setup::ReadError << QByteArray() << "Zeile 1"
                                   << "Lesefehler (Ein-/Ausgabefehler).";
    QTest::newRow("a named pipe") << Setup::Pipe << QByteArray() << ""
                                  << "Das ist keine gewöhnliche Datei, sondern eine benannte "
                                     "Pipe (FIFO).";
    QTest::newRow("a link to /dev/zero")
        << Setup::EndlessData << QByteArray() << ""
        << "Das ist keine gewöhnliche Datei, sondern ein Gerät.";
    QTest::newRow("a loop of symbolic links")
        << Setup::LinkLoop << QByteArray() << ""
        << "Die symbolischen Verknüpfungen auf dem Weg zur Datei bilden eine Schleife.";
    QTest::newRow("4 GiB, sparse")
        << Setup::Sparse << QByteArray() << ""
        << "Die Datei ist mit 4096 MB zu groß; ein Blumenkatalog hat höchstens 16 MB.";
    QTest::newRow("an endless first line")
        << Setup::Bytes << QByteArray(3'000'000, 'x') << "Zeile 1"
        << "Zeile 1 ist länger als 4096 Zeichen.";
    QTest::newRow("a month that is no number")
        << Setup::Bytes << Lines(badMonth) << "Zeile 2, Spalte 66"
        << "Monat „--“ ist keine Zahl.";
    QTest::newRow("letters in the second period")
        << Setup::Bytes << Lines(letterMonth) << "Zeile 3, Spalte 71"
        << "Monat „Ma“ ist keine Zahl.";
    // The column counts the line as it stands, leading blanks included.
    QTest::newRow("bad month in an indented line")
        << Setup::Bytes << QByteArray("\n") + Lines({small[0], "  " + badMonth[1]})
        << "Zeile 3, Spalte 68"
        << "Monat „--“ ist keine Zahl.";
    QTest::newRow("a line cut inside a period")
        << Setup::Bytes << Lines(cut) << "Zeile 2, Spalte 68"
        << "Monatsangabe fehlt, die Zeile endet vorher.";
    QTest::newRow("malformed UTF-8 in a month")
        << Setup::Bytes << latin1Month << "Zeile 2, Spalte 66"
        << "Monat „\uFFFD3“ ist keine Zahl.";
    QTest::newRow("CR-only line ends, bad month in line 2")
        << Setup::Bytes << Lines(badMonth, "\r") << "Zeile 2, Spalte 66"
        << "Monat „--“ ist keine Zahl.";
}

// The start-up reports the catalogue once, with file, folder, line and column; then nothing can
// be started, while help, information and leaving still work. Once the file is put right, the
// next start of the program plays.
void BadInputTest::unreadableCatalogue() {
    QFETCH(Setup, setup);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, where);
    QFETCH(QString, reason);
    if (setup == Setup::ReadError && !QFile::exists("/proc/self/mem"))
        QSKIP("no /proc/self/mem on this system");
    StartProgram([&](const WorkDir& dir) {
        dir.WriteStandardData();
        QFile::remove(dir.Path() + "/Blumen.txt");
        const QString file = dir.Path() + "/Blumen.txt";
        switch (setup) {
        case Setup::Bytes:
            dir.WriteBytes("Blumen.txt", bytes);
            break;
        case Setup::Missing:
            break;
        case Setup::Directory:
            QDir().mkpath(file);
            break;
        case Setup::NoPermission:
            dir.WriteBytes("Blumen.txt", bytes);
            QFile::setPermissions(file, {});
            break;
        case Setup::ReadError:
            QFile::link("/proc/self/mem", file);
            break;
        case Setup::Pipe:
            QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
            break;
        case Setup::EndlessData:
            QFile::link("/dev/zero", file);
            break;
        case Setup::LinkLoop:
            QFile::link(dir.Path() + "/Schleife", file);
            QFile::link(file, dir.Path() + "/Schleife");
            break;
        case Setup::Sparse: {
            QFile sparse(file);
            QVERIFY(sparse.open(QIODevice::WriteOnly));
            QVERIFY(sparse.resize(qint64(4) << 30));
            break;
        }
        }
    });
    if (setup == Setup::NoPermission && ::access("Blumen.txt", R_OK) == 0) {
        // Root reads whatever the permissions say.
        TakeErrors();
        QSKIP("permissions do not stop this user from reading (running as root)");
    }

    TfPetalix& w = *program_.main;
    QCOMPARE(TakeErrors(), QStringList{CatalogueMessage(where, reason)});
    QCOMPARE(V(w).edQuestion->text(), "Der Blumenkatalog „Blumen.txt“ fehlt oder ist fehlerhaft.");
    QVERIFY(!V(w).btQuestion->isEnabled());
    for (QAction* kind : {V(w).mQuiz1, V(w).mQuiz2, V(w).mQuiz3, V(w).mQuiz4, V(w).mQuiz5,
                          V(w).mQuiz6, V(w).mQuiz7, V(w).mQuiz8})
        QVERIFY(!kind->isEnabled());
    QVERIFY(!V(w).mOptions->menuAction()->isEnabled());

    // Help and information still answer; the window takes clicks and closes.
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    {
        WindowPlayer player(program_, 1);
        V(w).mHelpAbout->trigger();
        QCOMPARE(player.TakeMessages().size(), 1);
        QTest::mouseClick(V(w).btQuestion, Qt::LeftButton);
        QCOMPARE(player.TakeMessages(), QStringList{});
    }
    QCOMPARE(TakeErrors(), QStringList{});
    V(w).mQuizExit->trigger();
    QVERIFY(!w.isVisible());

    // Put right, the catalogue plays at the next start.
    program_ = {};
    QFile::setPermissions("Blumen.txt", QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (QFileInfo("Blumen.txt").isDir())
        QDir("Blumen.txt").removeRecursively();
    QFile::remove("Blumen.txt");
    dir_->WriteCatalogue(SmallCatalogue());
    WritePictures(*dir_);
    RestartProgram();
    QCOMPARE(TakeErrors(), QStringList{});
    QCOMPARE(PlayWholeRun(1), 3);
}

void BadInputTest::catalogueWithoutUsableFlowers_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("refusal"); // after the catalogue file's name

    const QString noFlower = "“ enthält keine Blume.\nOhne Blumen kann kein Quiz gestartet werden; "
                             "bitte den Katalog prüfen.";
    QTest::newRow("empty") << QByteArray() << noFlower;
    QTest::newRow("only blank lines") << QByteArray("\n   \n\t\n\r\n \xC2\xA0 \n\n") << noFlower;
    InventedFlowers unlisted = Full(2, "Gemeine Blume #");
    unlisted.vary = [](int i, Record& f) { f.lists = i == 0 ? "   " : "4  "; };
    QTest::newRow("no flower in any list")
        << Lines(CatalogueLines(unlisted))
        << "“ enthält keine Blume, die in einer der drei Blumenlisten steht (Spalten 31 bis "
           "33).\nOhne solche Blumen kann kein Quiz gestartet werden; bitte den Katalog prüfen.";
}

// The catalogue reads without a message, but no run can start: every kind says why, and stays
// ready to start; the options can still be changed.
void BadInputTest::catalogueWithoutUsableFlowers() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, refusal);
    StartProgram([&](const WorkDir& dir) {
        dir.WriteStandardData();
        dir.WriteBytes("Blumen.txt", bytes);
    });
    TfPetalix& w = *program_.main;
    QCOMPARE(TakeErrors(), QStringList{});
    WindowPlayer player(program_, 2);
    for (int kind = 1; kind <= 8; ++kind) {
        QCOMPARE(player.PlayRun(kind), 0);
        QCOMPARE(player.TakeMessages(),
                 QStringList{"Petalix|Der Blumenkatalog „" + CatalogueFile() + refusal});
        QCOMPARE(V(w).btQuestion->text(), "Start");
        QVERIFY(V(w).btQuestion->isEnabled());
        QVERIFY(V(w).mOptions->menuAction()->isEnabled());
    }
    V(w).mOptionsFlowersAll->trigger();
    QCOMPARE(player.PlayRun(3), 0);
    QCOMPARE(player.TakeMessages().size(), 1);
}

void BadInputTest::oddCatalogueStillPlays_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("names"); // the name list of kind 1 in the long form

    // "Gänseblümchen" saved with a Latin-1 ü: the byte reads as U+FFFD, the rest stays.
    QByteArray latin1 = Lines(SevenFlowers());
    latin1.replace("Gänseblümchen", "Gänsebl\xFCmchen");
    QTest::newRow("malformed UTF-8 in a name")
        << latin1 << QStringList{"Echte Kamille",           "Gemeine Blume D", "Gemeine Blume E",
                                 "Gemeine Blume F",         "Gemeine Blume G", "Gänsebl\uFFFDmchen",
                                 "Kleinblütige Königskerze"};
    QTest::newRow("CR-only line ends")
        << Lines(SevenFlowers(), "\r")
        << QStringList{"Echte Kamille",           "Gemeine Blume D", "Gemeine Blume E",
                       "Gemeine Blume F",         "Gemeine Blume G", "Gänseblümchen",
                       "Kleinblütige Königskerze"};
}

// The catalogue reads without a message; every kind plays a whole run.
void BadInputTest::oddCatalogueStillPlays() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, names);
    StartProgram([&](const WorkDir& dir) {
        dir.WriteBytes("Blumen.txt", bytes);
        WritePictures(dir);
    });
    TfPetalix& w = *program_.main;
    QCOMPARE(TakeErrors(), QStringList{});
    QCOMPARE(w.Run().State().aFlowers.size(), 7u);
    V(w).mOptionsNamesSimple->trigger();
    V(w).mOptionsNamesShort->trigger();
    QTest::mouseClick(V(w).btQuestion, Qt::LeftButton);
    QCOMPARE(Qt8(NameFormText(w.Run().State().sNameForm)), "long");
    QCOMPARE(Entries(V(w).cobNames), names);
    // Two of the seven flowers have no alternative name for kind 8.
    for (int kind = 1; kind <= 8; ++kind)
        QCOMPARE(PlayWholeRun(kind), kind == 8 ? 5 : 7);
}

// 10 000 records: the first 20 in every list, the rest in the list of all flowers only. Runs draw
// from all of them.
void BadInputTest::tenThousandRecords() {
    StartProgram([](const WorkDir& dir) {
        InventedFlowers numbered = Full(10000, "Blume Nummer #", "00000");
        numbered.vary = [](int i, Record& f) { f.lists = i < 20 ? "123" : "  3"; };
        dir.WriteCatalogue(CatalogueLines(numbered));
        WritePictures(dir, 20);
    });
    TfPetalix& w = *program_.main;
    QCOMPARE(TakeErrors(), QStringList{});
    QCOMPARE(w.Run().State().aFlowers.size(), 10000u);
    QCOMPARE(PlayWholeRun(1), 20);
    QCOMPARE(PlayWholeRun(2), 20);
    // The options can be changed once a kind is chosen again.
    V(w).mQuiz4->trigger();
    V(w).mOptionsFlowersAll->trigger();
    // Without pictures, so that the flowers without picture files can be asked.
    for (int kind : {4, 5, 6, 7, 8})
        QCOMPARE(PlayWholeRun(kind, false, false), 20);
    // The last run asked flowers beyond the first 20.
    const std::vector<bool>& asked = w.Run().State().aAsked;
    QVERIFY(std::count(asked.begin() + 20, asked.end(), true) > 0);
}

// A name holding a NUL byte: no crash, the picture is reported with the whole name, the NUL made
// visible, and the run goes on to its end.
void BadInputTest::nulByteInAName() {
    StartProgram([](const WorkDir& dir) {
        QStringList lines = SmallCatalogue();
        lines << CatalogueLine({.name = QStringLiteral("Klatsch") + QChar(0) + "mohn",
                                .colors = "R",
                                .sciName = "Papaver rhoeas"});
        dir.WriteCatalogue(lines);
        WritePictures(dir);
    });
    TfPetalix& w = *program_.main;
    QCOMPARE(TakeErrors(), QStringList{});
    QCOMPARE(w.Run().State().aFlowers.size(), 4u);
    QCOMPARE(w.Run().State().aFlowers[3].Name, std::string("Klatsch\0mohn", 12));
    QCOMPARE(PlayWholeRun(1), 3);
    const QStringList errors = TakeErrors();
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors[0], "Bild „./pics/Klatsch␀mohn.jpg“ kann nicht geladen werden.\n"
                        "Der Name enthält Steuerzeichen (oben sichtbar gemacht, z. B. ␀); ein "
                        "solches Bild wird nicht geöffnet.");
    QCOMPARE(PlayWholeRun(5, true, false), 4);
}

void BadInputTest::markupInNamesShownAsItStands_data() {
    QTest::addColumn<QString>("name"); // "#" stands for each flower's letter

    QTest::newRow("bold") << "<b>Blume #</b>";
    QTest::newRow("italic and underlined, never closed") << "<i><u>Blume #";
    // "PIPE" is a named pipe in the data folder: Qt would open it as the "image" and wait for ever.
    QTest::newRow("an image that is a named pipe") << "<img src=PIPE>Blume #";
    QTest::newRow("an entity and an ampersand") << "Rosen &amp; Nelken & Blume #";
    QTest::newRow("a line break and a table") << "Blume #<br><table><tr><td>x";
}

// Names, scientific and alternative names that look like HTML are shown as they stand, character
// for character, wherever the program shows them: the questions of both windows, the captions of
// the boxes (where "&" would mark an access key), the mark's tooltip, the solution line, the
// review's cells and tooltips, the browser's labels and picture frame, message boxes, and what a
// screen reader reads. The named pipe is never opened.
void BadInputTest::markupInNamesShownAsItStands() {
    QFETCH(QString, name);
    const auto named = [&](QChar tag) { return QString(name).replace('#', tag); };
    StartProgram([&](const WorkDir& dir) {
        QStringList lines;
        for (int i = 0; i < 7; ++i) {
            const QChar tag(u'A' + i);
            lines << CatalogueLine({.name = named(tag),
                                    .colors = "WR",
                                    .sciName = "<i>Flora " + QString(tag),
                                    .altNames = "<b>Anders " + QString(tag) + "</b>"});
        }
        dir.WriteCatalogue(lines);
        WritePictures(dir);
    });
    PipeWatch pipe({dir_->Path() + "/PIPE"});
    TfPetalix& w = *program_.main;
    TfFlowers& f = *program_.flowers;
    QCOMPARE(w.Run().State().aFlowers.size(), 7u);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const auto flowerOf = [&](int index) {
        return Qt8(w.Run().State().aFlowers[size_t(index)].Name);
    };

    // Kind 2: the six-picture window's question and captions.
    V(w).mQuiz2->trigger();
    bool checked = false;
    const auto acted = WhenModalOpens([&](QWidget*) {
        const QString asked = flowerOf(w.Run().State().iFlower);
        QLabel* question = S(f).laQuestion;
        f.grab(); // laid out and drawn as the player sees it
        QVERIFY2(ShownText(question).contains("\"" + asked + "\""),
                 qPrintable(ShownText(question)));
        QCOMPARE(ScreenReaderName(question), ShownText(question));
        checked = true;
        QTest::mouseClick(S(f).btAnswer, Qt::LeftButton); // nothing ticked: wrong
    });
    QTest::mouseClick(V(w).btQuestion, Qt::LeftButton);
    QVERIFY(*acted);
    QVERIFY(checked);
    QCOMPARE(w.Run().State().iCorrect, 0);

    // Kind 4: the main window's boxes are captioned with the six flowers' names, where "&" is no
    // access key.
    V(w).mQuiz4->trigger();
    V(w).cbPicture->setChecked(false); // the boxes in the main window, no pictures
    QTest::mouseClick(V(w).btQuestion, Qt::LeftButton);
    QCOMPARE(w.Run().Phase(), RunPhase::Asking);
    for (size_t p = 0; p < 6; ++p) {
        QCheckBox* box = V(w).cbFlowers[p];
        QCOMPARE(CaptionText(box->text()), " " + flowerOf(w.Run().State().aChoices[p]));
        QVERIFY2(QKeySequence::mnemonic(box->text()).isEmpty(), qPrintable(box->text()));
        // Read as it stands, without the caption's leading blank.
        QCOMPARE(ScreenReaderName(box), flowerOf(w.Run().State().aChoices[p]));
    }

    // Kind 1 answered wrongly, the solution shown: the mark's tooltip and the solution line.
    w.findChild<QAction*>("mOptionsSolution")->trigger();
    V(w).mQuiz1->trigger();
    QTest::mouseClick(V(w).btQuestion, Qt::LeftButton);
    const QString asked = flowerOf(w.Run().State().iFlower);
    QTest::mouseClick(V(w).btQuestion, Qt::LeftButton); // no name chosen: wrong
    QCOMPARE(w.Run().State().iCorrect, 0);
    const QString solution = "Richtige Antwort: " + asked;
    QCOMPARE(ShownToolTip(V(w).imEval->toolTip()), solution);
    ShowToolTip(V(w).imEval, V(w).imEval->toolTip());
    QCOMPARE(V(w).imEval->accessibleDescription(), solution);
    auto* line = w.findChild<QLabel*>("laSolution");
    QVERIFY(line);
    w.grab();
    QCOMPARE(ShownText(line), solution);
    w.findChild<QAction*>("mOptionsSolution")->trigger();

    // A whole run of kind 7 (scientific names), then its review.
    QVERIFY(PlayWholeRun(7) > 0);
    w.findChild<QAction*>("mQuizReview")->trigger();
    auto* review = qobject_cast<TfReview*>(Window("fReview"));
    QVERIFY(review);
    review->grab();
    auto* table = review->findChild<QTableWidget*>("tbReview");
    QVERIFY(table->rowCount() > 0);
    for (int row = 0; row < table->rowCount(); ++row)
        for (int column = 0; column < table->columnCount(); ++column) {
            const QTableWidgetItem* cell = table->item(row, column);
            if (cell->toolTip().isEmpty())
                continue;
            QCOMPARE(ShownToolTip(cell->toolTip()), cell->text());
            ShowToolTip(table->viewport(), cell->toolTip());
        }
    QCOMPARE(table->item(0, TfReview::Flower)->text(),
             flowerOf(table->item(0, TfReview::Number)->data(Qt::UserRole).toInt()));
    QCOMPARE(ShownText(review->findChild<QLabel*>("laResult")),
             review->findChild<QLabel*>("laResult")->text());
    review->close();

    // The browser at every flower; the last one's picture is missing, and its frame tells why.
    QVERIFY(QFile::remove(Qt8(PictureFile(named('G').toStdString(), kPicColor))));
    w.findChild<QAction*>("mQuizBrowse")->trigger();
    auto* browser = qobject_cast<TfBrowser*>(Window("fBrowser"));
    QVERIFY(browser);
    for (int index = 0; index < 7; ++index) {
        browser->ShowFlower(index);
        browser->grab();
        const TFlower& flower = w.Run().State().aFlowers[size_t(index)];
        const auto label = [&](const char* objectName) {
            return ShownText(browser->findChild<QLabel*>(objectName));
        };
        QCOMPARE(label("laName"), Qt8(flower.Name).trimmed());
        QCOMPARE(ScreenReaderName(browser->findChild<QLabel*>("laName")),
                 "Name: " + Qt8(flower.Name).trimmed());
        QCOMPARE(label("laShort"), Qt8(FlowerName(flower, NameForm::Short)).trimmed());
        QCOMPARE(label("laSci"), Qt8(flower.SciName));
        QCOMPARE(label("laAltNames"), Qt8(flower.AltNames.at(0)));
        auto* picture = browser->findChild<QLabel*>("imPicture");
        if (index == 6) {
            const QString file = Qt8(PictureFile(flower.Name, kPicColor));
            QCOMPARE(ShownText(picture), "Bild „" + file +
                                             "“ kann nicht geladen werden.\nDie Datei wurde nicht "
                                             "gefunden.");
        } else {
            QVERIFY(!picture->pixmap().isNull());
        }
    }
    browser->close();

    // The error dialog shows a message with a name as it stands.
    const QString message = "Bild „" + named('G') + "“ kann nicht geladen werden.";
    QString boxShown;
    WhenModalOpens([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        box->grab();
        boxShown = ShownText(box->findChild<QLabel*>("qt_msgbox_label"));
        box->accept();
    });
    ErrorDialog([] {}).Report(message);
    QCOMPARE(boxShown, message);

    // Every question dropped: the closing message lists the pictures by their names.
    V(w).mQuiz1->trigger();
    QVERIFY(QDir("pics").removeRecursively());
    QString closing;
    WhenModalOpens([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        box->grab();
        closing = ShownText(box->findChild<QLabel*>("qt_msgbox_label"));
        box->accept();
    });
    for (int step = 0; step < 50 && w.Run().Phase() != RunPhase::Over; ++step)
        QTest::mouseClick(V(w).btQuestion, Qt::LeftButton);
    for (int i = 0; i < 7; ++i)
        QVERIFY2(closing.contains(
                     "• " + Qt8(PictureFile(named(QChar(u'A' + i)).toStdString(), kPicColor))),
                 qPrintable(closing));
    TakeErrors();
    QCOMPARE(pipe.Opened(), QStringList{});
}

// The catalogue's folder as messages name it: a folder whose name looks like HTML.
void BadInputTest::markupInAFolderNameShownAsItStands() {
    StartProgram([](const WorkDir& dir) {
        const QString folder = dir.Path() + "/<b>Daten</b> <img src=PIPE>";
        QVERIFY(QDir().mkpath(folder));
        QDir::setCurrent(folder); // the WorkDir goes back to the test's folder at the end
        dir.WriteBytes(folder.mid(dir.Path().size() + 1) + "/Blumen.txt", "");
    });
    TakeErrors(); // the title picture, missing here
    PipeWatch pipe({QDir::currentPath() + "/PIPE"});
    QString refusal;
    WhenModalOpens([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        box->grab();
        refusal = ShownText(box->findChild<QLabel*>("qt_msgbox_label"));
        box->accept();
    });
    QTest::mouseClick(V(*program_.main).btQuestion, Qt::LeftButton);
    QVERIFY2(refusal.startsWith("Der Blumenkatalog „" + CatalogueFile() + "“ enthält keine Blume."),
             qPrintable(refusal));
    QCOMPARE(pipe.Opened(), QStringList{});
}

void BadInputTest::heldKeyGivesOneStep_data() {
    QTest::addColumn<HeldAt>("at");
    QTest::newRow("Return on the question button") << HeldAt::QuestionButton;
    QTest::newRow("Return in the name field") << HeldAt::NameField;
    QTest::newRow("Space on the question button") << HeldAt::SpaceOnButton;
    QTest::newRow("Return on the closing message") << HeldAt::ClosingMessage;
    QTest::newRow("Return in the six-picture window") << HeldAt::SixPictures;
    QTest::newRow("key 1 in the six-picture window") << HeldAt::PictureKey;
    QTest::newRow("Return in the review") << HeldAt::Review;
    QTest::newRow("Return in the browser's search field") << HeldAt::BrowserSearch;
    QTest::newRow("F1") << HeldAt::HelpKey;
}

// A held key is one step: its repeats (QKeyEvent::isAutoRepeat) neither answer, nor ask the next
// question, nor close a message, nor tick a box again; only a new press gives the next step.
void BadInputTest::heldKeyGivesOneStep() {
    QFETCH(HeldAt, at);
    StartProgram([](const WorkDir& dir) {
        dir.WriteCatalogue(SevenFlowers());
        WritePictures(dir);
        dir.WriteBytes("help.html", "<html><body><p>Hilfe</p></body></html>");
    });
    TfPetalix& w = *program_.main;
    TfFlowers& f = *program_.flowers;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QPushButton* button = V(w).btQuestion;
    const auto asked = [&] { return w.Run().State().iQuestion; };
    switch (at) {
    case HeldAt::QuestionButton:
    case HeldAt::NameField:
    case HeldAt::SpaceOnButton: {
        V(w).mQuiz1->trigger();
        V(w).cbList->setChecked(at != HeldAt::NameField);
        button->setFocus();
        if (at == HeldAt::SpaceOnButton) {
            QTest::keyPress(button, Qt::Key_Space, {}, -1);
            HoldKey(button, Qt::Key_Space, " ");
            QCOMPARE(w.Run().Phase(), RunPhase::Ready); // a button clicks on its release
            QTest::keyRelease(button, Qt::Key_Space);
        } else {
            QTest::keyPress(button, Qt::Key_Return);
            HoldKey(button, Qt::Key_Return, "\r");
        }
        QCOMPARE(asked(), 1);
        QCOMPARE(w.Run().Phase(), RunPhase::Asking);
        QWidget* answer = at == HeldAt::NameField ? static_cast<QWidget*>(V(w).edName) : button;
        answer->setFocus();
        if (at == HeldAt::NameField) {
            QTest::keyClicks(V(w).edName, "Unsinn");
            HoldKey(answer, Qt::Key_Return, "\r");
            QCOMPARE(w.Run().Phase(), RunPhase::Asking); // nothing handed in
        }
        QTest::keyClick(answer, Qt::Key_Return); // a new press answers
        QCOMPARE(w.Run().Phase(), RunPhase::AwaitingQuestion);
        HoldKey(answer, Qt::Key_Return, "\r");
        QCOMPARE(w.Run().Phase(), RunPhase::AwaitingQuestion);
        QCOMPARE(asked(), 1);
        QCOMPARE(w.Run().Record().Entries().size(), size_t(1));
        break;
    }
    case HeldAt::ClosingMessage: {
        V(w).mQuiz1->trigger();
        button->setFocus();
        for (int question = 0; question < 6; ++question) {
            QTest::keyClick(button, Qt::Key_Return); // asks
            QTest::keyClick(button, Qt::Key_Return); // answers
        }
        QTest::keyClick(button, Qt::Key_Return); // the last question
        QCOMPARE(asked(), 7);
        bool stayed = false;
        const auto acted = WhenModalOpens([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            QWidget* focus = box->focusWidget() ? box->focusWidget() : box;
            HoldKey(focus, Qt::Key_Return, "\r");
            stayed = box->isVisible();
            QTest::keyClick(focus, Qt::Key_Return); // a new press closes it
        });
        QTest::keyClick(button, Qt::Key_Return); // answers the last: the closing message
        QVERIFY(*acted);
        QVERIFY(stayed);
        QCOMPARE(w.Run().Phase(), RunPhase::Over);
        QVERIFY(!Window("fReview")); // "OK", not "Auswertung…"
        break;
    }
    case HeldAt::SixPictures:
    case HeldAt::PictureKey: {
        V(w).mQuiz2->trigger();
        button->setFocus();
        bool open = false;
        bool ticked = false;
        bool ticksAgain = false;
        const auto acted = WhenModalOpens([&](QWidget*) {
            QWidget* focus = f.focusWidget() ? f.focusWidget() : &f;
            if (at == HeldAt::SixPictures) {
                HoldKey(focus, Qt::Key_Return, "\r");
                open = f.isVisible();
            } else {
                HoldKey(focus, Qt::Key_1, "1");
                open = !S(f).cbFlower1->isChecked(); // no repeat ticked it
                QTest::keyClick(focus, Qt::Key_1);
                ticked = S(f).cbFlower1->isChecked();
                HoldKey(focus, Qt::Key_1, "1", 3);
                ticksAgain = !S(f).cbFlower1->isChecked();
            }
            QTest::keyClick(S(f).btAnswer, Qt::Key_Return);
        });
        // The Return that starts the run, held, goes on into the six-picture window.
        QTest::keyClick(button, Qt::Key_Return);
        QVERIFY(*acted);
        QVERIFY(open);
        if (at == HeldAt::PictureKey) {
            QVERIFY(ticked);
            QVERIFY(!ticksAgain);
        }
        QCOMPARE(asked(), 1);
        QCOMPARE(w.Run().Phase(), RunPhase::AwaitingQuestion);
        break;
    }
    case HeldAt::Review: {
        QCOMPARE(PlayWholeRun(1), 7);
        w.findChild<QAction*>("mQuizReview")->trigger();
        auto* review = Window("fReview");
        QVERIFY(review);
        QVERIFY(QTest::qWaitForWindowActive(review));
        auto* table = review->findChild<QTableWidget*>("tbReview");
        int opened = 0;
        connect(qobject_cast<TfReview*>(review), &TfReview::flowerRequested, this,
                [&] { ++opened; });
        HoldKey(table, Qt::Key_Return, "\r");
        QCOMPARE(opened, 0);
        QTest::keyClick(table, Qt::Key_Return);
        QCOMPARE(opened, 1);
        for (QWidget* window : {Window("fBrowser"), review})
            if (window)
                window->close();
        break;
    }
    case HeldAt::BrowserSearch: {
        w.findChild<QAction*>("mQuizBrowse")->trigger();
        auto* browser = Window("fBrowser");
        QVERIFY(browser);
        QVERIFY(QTest::qWaitForWindowActive(browser));
        auto* search = browser->findChild<QLineEdit*>("edSearch");
        search->setFocus();
        HoldKey(search, Qt::Key_Return, "\r");
        QCOMPARE(browser->focusWidget(), search);
        QTest::keyClick(search, Qt::Key_Return);
        QCOMPARE(browser->focusWidget(), browser->findChild<QWidget*>("lbFlowers"));
        browser->close();
        break;
    }
    case HeldAt::HelpKey: {
        TestDesktop desktop(true, true);
        UseDesktop use(*help_, desktop);
        QWidget* focus = w.focusWidget() ? w.focusWidget() : &w;
        QTest::keyPress(focus, Qt::Key_F1);
        HoldKey(focus, Qt::Key_F1);
        QTest::keyRelease(focus, Qt::Key_F1);
        QCOMPARE(desktop.asked, 1);
        QCOMPARE(desktop.opened.size(), 1);
        break;
    }
    }
}

void BadInputTest::nameLeavingThePicturesFolder_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("refused");
    QTest::newRow("../ to the data folder") << "../Blumenbild" << true;
    QTest::newRow("..\\ to the data folder") << "..\\Blumenbild" << true;
    QTest::newRow("down and up again, out") << "Unter/../../Blumenbild" << true;
    QTest::newRow("a plain / into a subfolder") << "Unter/Rose" << false;
}

// A name whose picture path leaves the pictures folder ("../") is refused like a missing picture,
// in every window, with a message naming its path; the picture there (in the data folder) is not
// shown. A name with a plain "/" leads into a subfolder of pics/ and plays.
void BadInputTest::nameLeavingThePicturesFolder() {
    QFETCH(QString, name);
    QFETCH(bool, refused);
    StartProgram([&](const WorkDir& dir) {
        QVERIFY(QDir().mkpath(dir.Path() + "/pics/Unter"));
        dir.WriteCatalogue(SevenFlowers() +
                           QStringList{CatalogueLine({.name = name, .sciName = "Flora extra"})});
        WritePictures(dir); // "../Blumenbild" finds its picture in the data folder
    });
    TfPetalix& w = *program_.main;
    QCOMPARE(TakeErrors(), QStringList{});
    QCOMPARE(w.Run().State().aFlowers.size(), 8u);
    const auto message = [&](std::string_view type) {
        return "Bild „" + Qt8(PictureFile(name.toStdString(), type)) +
               "“ kann nicht geladen werden.\nDer Name der Blume führt mit „..“ aus dem "
               "Bilderordner „pics“ hinaus; ein solches Bild wird nicht geöffnet.";
    };
    const QStringList colour = refused ? QStringList{message(kPicColor)} : QStringList{};
    // The main window (colour and black-and-white pictures) and the six-picture window.
    QCOMPARE(PlayWholeRun(1), refused ? 7 : 8);
    QCOMPARE(TakeErrors(), colour);
    QCOMPARE(PlayWholeRun(3), refused ? 7 : 8);
    QCOMPARE(TakeErrors(), refused ? QStringList{message(kPicGray)} : QStringList{});
    QCOMPARE(PlayWholeRun(2), refused ? 7 : 8);
    QCOMPARE(TakeErrors(), colour);
    // The review of kind 2 (the flower shown as a thumbnail where it was asked).
    w.findChild<QAction*>("mQuizReview")->trigger();
    auto* review = Window("fReview");
    QVERIFY(review);
    auto* table = review->findChild<QTableWidget*>("tbReview");
    bool listed = false;
    for (int row = 0; row < table->rowCount(); ++row)
        if (table->item(row, TfReview::Number)->data(Qt::UserRole).toInt() == 7) {
            listed = true;
            QCOMPARE(table->item(row, TfReview::Flower)->data(Qt::DecorationRole).isNull(),
                     refused);
        }
    QCOMPARE(listed, !refused);
    review->close();
    // The browser.
    w.findChild<QAction*>("mQuizBrowse")->trigger();
    auto* browser = qobject_cast<TfBrowser*>(Window("fBrowser"));
    QVERIFY(browser);
    browser->ShowFlower(7);
    auto* picture = browser->findChild<QLabel*>("imPicture");
    QCOMPARE(picture->pixmap().isNull(), refused);
    QCOMPARE(picture->text(), refused ? message(kPicColor) : QString());
    browser->close();
    QCOMPARE(TakeErrors(), QStringList{});
}

// A portrait photo with EXIF orientation 6 stands upright in every window: the main window's
// picture, the six pictures, the review's thumbnails and the browser.
void BadInputTest::exifOrientationInEveryWindow() {
    StartProgram([](const WorkDir& dir) {
        dir.WriteCatalogue(SevenFlowers());
        WritePictures(dir);
        TFlowers flowers;
        ReadFlowersFrom((dir.Path() + "/Blumen.txt").toStdString(), flowers);
        for (const TFlower& flower : flowers)
            dir.WriteBytes(Qt8(PictureFile(flower.Name, kPicColor)), PortraitPhoto());
    });
    TfPetalix& w = *program_.main;
    TfFlowers& f = *program_.flowers;
    QCOMPARE(PlayWholeRun(1), 7);
    QVERIFY(Upright(V(w).imFlower->pixmap()));
    QCOMPARE(V(w).imFlower->pixmap().deviceIndependentSize().toSize(), QSize(60, 80));

    w.findChild<QAction*>("mQuizReview")->trigger();
    auto* review = Window("fReview");
    QVERIFY(review);
    auto* table = review->findChild<QTableWidget*>("tbReview");
    QCOMPARE(table->rowCount(), 7);
    for (int row = 0; row < table->rowCount(); ++row) {
        const QPixmap thumbnail =
            qvariant_cast<QPixmap>(table->item(row, TfReview::Flower)->data(Qt::DecorationRole));
        QVERIFY(Upright(thumbnail));
        QCOMPARE(thumbnail.deviceIndependentSize().toSize(), QSize(45, 60));
    }
    review->close();

    w.findChild<QAction*>("mQuizBrowse")->trigger();
    auto* browser = qobject_cast<TfBrowser*>(Window("fBrowser"));
    QVERIFY(browser);
    browser->ShowFlower(1);
    QVERIFY(Upright(browser->findChild<QLabel*>("imPicture")->pixmap()));
    browser->close();

    V(w).mQuiz2->trigger();
    int upright = 0;
    const auto acted = WhenModalOpens([&](QWidget*) {
        for (QLabel* picture : S(f).imFlowers)
            upright += Upright(picture->pixmap());
        QTest::mouseClick(S(f).btAnswer, Qt::LeftButton);
    });
    QTest::mouseClick(V(w).btQuestion, Qt::LeftButton);
    QVERIFY(*acted);
    QCOMPARE(upright, 6);
    QCOMPARE(TakeErrors(), QStringList{});
}

void BadInputTest::badPicture_data() {
    QTest::addColumn<int>("kind"); // 1: the colour picture, 3: the black-and-white one
    QTest::addColumn<Stands>("stands");
    QTest::addColumn<QByteArray>("bytes"); // empty: no file
    QTest::addColumn<QString>("reason");   // empty: the picture loads

    QFile shipped(QStringLiteral(PETALIX_DATA_DIR) + "/pics/Gaensebluemchen.jpg");
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    const QByteArray jpeg = shipped.readAll();
    QByteArray random(4096, '\0');
    TwisterRandom draws(7);
    for (char& byte : random)
        byte = char(draws.Random(256));
    random[0] = 'x'; // no picture format's signature
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(QColor(20, 200, 20));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    const QByteArray huge = JpegClaiming(30000, 30000);
    QVERIFY(!huge.isEmpty());

    const Stands file = Stands::Bytes;
    QTest::newRow("missing picture") << 1 << file << QByteArray()
                                     << "Die Datei wurde nicht gefunden.";
    QTest::newRow("missing black-and-white picture")
        << 3 << file << QByteArray() << "Die Datei wurde nicht gefunden.";
    const QString cut =
        "Die Bilddaten sind unvollständig: die Datei endet vor dem Ende des Bildes.";
    QTest::newRow("truncated JPEG, half") << 1 << file << jpeg.left(jpeg.size() / 2) << cut;
    QTest::newRow("truncated JPEG, black-and-white")
        << 3 << file << jpeg.left(jpeg.size() - 100) << cut;
    QTest::newRow("truncated JPEG, cut after an EXIF preview's end marker")
        << 1 << file << ExifJpeg(jpeg, 1, QByteArray("\xFF\xD8\xFF\xD9", 4)).left(jpeg.size() / 2)
        << cut;
    QTest::newRow("bytes after the end of a JPEG")
        << 1 << file << jpeg + QByteArray(64, '\0') << "";
    QTest::newRow("a portrait photo, EXIF orientation 6") << 1 << file << ExifJpeg(jpeg, 6) << "";
    QTest::newRow("truncated JPEG, inside the header")
        << 1 << file << jpeg.left(200) << "Die Bilddaten sind fehlerhaft.";
    QTest::newRow("random bytes as a JPEG")
        << 1 << file << random << "Das Dateiformat wird nicht unterstützt.";
    QTest::newRow("random bytes as a black-and-white JPEG")
        << 3 << file << random << "Das Dateiformat wird nicht unterstützt.";
    QTest::newRow("a PNG named .jpg") << 1 << file << png << "";
    QTest::newRow("a camera picture of 6000 x 4000") << 1 << file << Jpeg({6000, 4000}) << "";
    QTest::newRow("30000 x 30000 pixels, beyond the reader's memory limit")
        << 1 << file << huge
        << "Bild zu groß: 30000 × 30000 Pixel. So große Bilder werden nicht geladen.";
    QTest::newRow("a named pipe") << 1 << Stands::Pipe << QByteArray() << kNotRegularPipe;
    QTest::newRow("a named pipe, black-and-white")
        << 3 << Stands::Pipe << QByteArray() << kNotRegularPipe;
    QTest::newRow("a directory") << 1 << Stands::Directory << QByteArray()
                                 << "Das ist ein Verzeichnis, keine Datei.";
    QTest::newRow("a loop of symbolic links")
        << 1 << Stands::LinkLoop << QByteArray()
        << "Die symbolischen Verknüpfungen auf dem Weg zur Datei bilden eine Schleife.";
}

// Kind 1 (colour pictures) or 3 (black-and-white pictures) over seven flowers, the picture of
// "Gänseblümchen" broken: the player sees the message once, and the run ends without that flower.
// A picture that still decodes plays; one larger than the picture area is shown reduced to fit.
void BadInputTest::badPicture() {
    QFETCH(int, kind);
    QFETCH(Stands, stands);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    const QString file = Qt8(PictureFile("Gänseblümchen", kind == 3 ? kPicGray : kPicColor));
    StartProgram([&](const WorkDir& dir) {
        dir.WriteCatalogue(SevenFlowers());
        WritePictures(dir);
        PutInPlace(dir, file, stands, bytes);
    });
    QCOMPARE(TakeErrors(), QStringList{});
    const int answered = PlayWholeRun(kind, false);
    if (reason.isEmpty()) {
        QCOMPARE(answered, 7);
        QCOMPARE(TakeErrors(), QStringList{});
    } else {
        QCOMPARE(answered, 6);
        QCOMPARE(TakeErrors(),
                 QStringList{"Bild „" + file + "“ kann nicht geladen werden.\n" + reason});
    }
    // Whatever was shown fits the picture area.
    const QSizeF shown = V(*program_.main).imFlower->pixmap().deviceIndependentSize();
    QVERIFY2(shown.width() <= 200 && shown.height() <= 150,
             qPrintable(QStringLiteral("%1 x %2").arg(shown.width()).arg(shown.height())));
    // Kind 5 shows no pictures when they are not wanted: all seven flowers play.
    QCOMPARE(PlayWholeRun(5, true, false), 7);
    QCOMPARE(TakeErrors(), QStringList{});
}

void BadInputTest::missingIcon_data() {
    QTest::addColumn<QString>("icon");
    QTest::addColumn<Stands>("stands");
    QTest::addColumn<QString>("reason");
    QTest::newRow("correct.png") << "correct.png" << Stands::Bytes
                                 << "Die Datei wurde nicht gefunden.";
    QTest::newRow("false.png") << "false.png" << Stands::Bytes
                               << "Die Datei wurde nicht gefunden.";
    QTest::newRow("correct.png a named pipe") << "correct.png" << Stands::Pipe << kNotRegularPipe;
    QTest::newRow("false.png a named pipe") << "false.png" << Stands::Pipe << kNotRegularPipe;
}

// Every answer whose mark is missing or no regular file reports the icon; the answers still count
// and the run ends.
void BadInputTest::missingIcon() {
    QFETCH(QString, icon);
    QFETCH(Stands, stands);
    QFETCH(QString, reason);
    StartProgram([&](const WorkDir& dir) {
        dir.WriteCatalogue(SevenFlowers());
        WritePictures(dir);
        PutInPlace(dir, icon, stands);
    });
    TfPetalix& w = *program_.main;
    QCOMPARE(PlayWholeRun(3), 7);
    const int right = w.Run().State().iCorrect;
    const int marked = icon == "correct.png" ? right : 7 - right;
    QVERIFY(marked > 0);
    const QString message = "Bild „" + icon + "“ kann nicht geladen werden.\n" + reason;
    QCOMPARE(TakeErrors(), QStringList(marked, message));
    QCOMPARE(V(w).sgEval->item(0, 1)->text(), "    7");
    QCOMPARE(V(w).sgEval->item(1, 1)->text(), QString::number(right).rightJustified(5));
}

// The help page is handed to the desktop whether it exists or not; the program says nothing and
// plays on.
void BadInputTest::missingHelpPage() {
    StartProgram([](const WorkDir& dir) {
        dir.WriteCatalogue(SevenFlowers());
        WritePictures(dir);
    });
    QVERIFY(!QFile::exists("help.html"));
    DesktopShowsPages desktop(*help_);
    UrlRecorder recorder;
    QDesktopServices::setUrlHandler("file", &recorder, "open");
    V(*program_.main).mHelpHelp->trigger();
    QDesktopServices::unsetUrlHandler("file");
    QCOMPARE(recorder.urls,
             QList<QUrl>{QUrl::fromLocalFile(QDir::current().absoluteFilePath("help.html"))});
    QCOMPARE(TakeErrors(), QStringList{});
    QCOMPARE(PlayWholeRun(1), 7);
}

void BadInputTest::helpPageNoRegularFile_data() {
    QTest::addColumn<Stands>("stands");
    QTest::addColumn<bool>("desktopShowsPages");
    QTest::addColumn<QString>("reason");
    const QString directory = QStringLiteral("Das ist ein Verzeichnis, keine Datei.");
    QTest::newRow("a named pipe, desktop") << Stands::Pipe << true << kNotRegularPipe;
    QTest::newRow("a named pipe, own window") << Stands::Pipe << false << kNotRegularPipe;
    QTest::newRow("a directory, desktop") << Stands::Directory << true << directory;
    QTest::newRow("a directory, own window") << Stands::Directory << false << directory;
}

// A help page that is there but no regular file is refused with a message, whichever way it would
// have been shown: the desktop is not given it, and no help window opens.
void BadInputTest::helpPageNoRegularFile() {
    QFETCH(Stands, stands);
    QFETCH(bool, desktopShowsPages);
    QFETCH(QString, reason);
    StartProgram([&](const WorkDir& dir) {
        dir.WriteCatalogue(SevenFlowers());
        WritePictures(dir);
        PutInPlace(dir, "help.html", stands);
    });
    TestDesktop desktop(desktopShowsPages, true);
    {
        UseDesktop use(*help_, desktop);
        V(*program_.main).mHelpHelp->trigger();
    }
    // Refused before the desktop is asked.
    QCOMPARE(desktop.asked, 0);
    QCOMPARE(desktop.opened, QList<QUrl>{});
    QCOMPARE(TakeErrors(), QStringList{"Die Hilfeseite „" +
                                       QDir::toNativeSeparators(
                                           QDir::current().absoluteFilePath("help.html")) +
                                       "“ kann nicht geöffnet werden.\n" + reason});
    QVERIFY(!program_.main->findChild<QDialog*>("fHelp"));
    QCOMPARE(PlayWholeRun(1), 7);
}

void BadInputTest::titlePictureOrPicturesFolderNoFile_data() {
    QTest::addColumn<bool>("folderIsAFile");
    QTest::addColumn<QString>("reason");
    QTest::newRow("title picture a named pipe") << false << kNotRegularPipe;
    QTest::newRow("pics a file") << true << "Ein Teil des Pfades ist kein Verzeichnis.";
}

// The title picture is loaded at the start: a pipe in its place, or a file in place of the picture
// folder, is reported then, and the quiz still plays without pictures.
void BadInputTest::titlePictureOrPicturesFolderNoFile() {
    QFETCH(bool, folderIsAFile);
    QFETCH(QString, reason);
    const QString title = Qt8(PictureFile(kTitlePicture, kPicColor));
    StartProgram([&](const WorkDir& dir) {
        dir.WriteCatalogue(SevenFlowers());
        WritePictures(dir);
        if (folderIsAFile) {
            QVERIFY(QDir(dir.Path() + "/pics").removeRecursively());
            dir.WriteBytes("pics", "kein Ordner");
        } else {
            PutInPlace(dir, title, Stands::Pipe);
        }
    });
    const QString message = "Bild „" + title + "“ kann nicht geladen werden.\n" + reason;
    QCOMPARE(TakeErrors(), QStringList{message});
    QVERIFY(V(*program_.main).imFlower->pixmap().isNull());
    // Kind 7 shows the colour title picture and, without pictures wanted, none in its questions.
    QCOMPARE(PlayWholeRun(7, true, false), 7);
    QCOMPARE(TakeErrors(), QStringList{message});
}

void BadInputTest::badNumberOfQuestions_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("message"); // empty: none

    const QString notANumber = "“ ist keine ganze Zahl. Bitte die Anzahl der Fragen in Ziffern "
                               "eingeben. Es bleibt bei 20 Fragen.";
    const QString tooSmall = " ist als Anzahl der Fragen nicht möglich. Es bleibt bei 20 Fragen.";
    const QString outOfRange = "“ liegt außerhalb des zulässigen Bereichs (1 bis 2147483647). Es "
                               "bleibt bei 20 Fragen.";
    QTest::newRow("empty text") << ""
                                << "";
    QTest::newRow("letters") << "zehn"
                             << "„zehn" + notANumber;
    QTest::newRow("0") << "0"
                       << "Ein Quiz braucht mindestens eine Frage; 0" + tooSmall;
    QTest::newRow("-5") << "-5"
                        << "Ein Quiz braucht mindestens eine Frage; -5" + tooSmall;
    QTest::newRow("−5 (minus sign U+2212)") << "−5"
                                            << "„−5" + notANumber;
    QTest::newRow("2147483648") << "2147483648"
                                << "Die Zahl „2147483648" + outOfRange;
    QTest::newRow("99999999999") << "99999999999"
                                 << "Die Zahl „99999999999" + outOfRange;
}

// "Quizfragen ..." with bad text: the message, the number stays 20, and a good number entered
// afterwards rules the next run.
void BadInputTest::badNumberOfQuestions() {
    QFETCH(QString, input);
    QFETCH(QString, message);
    StartProgram([](const WorkDir& dir) {
        dir.WriteCatalogue(SevenFlowers());
        WritePictures(dir);
    });
    TfPetalix& w = *program_.main;
    auto enter = [&](const QString& text) {
        int dialogs = 0;
        ModalResponder responder([&](QWidget* modal) {
            auto* box = qobject_cast<QInputDialog*>(modal);
            QVERIFY(box);
            ++dialogs;
            box->setTextValue(text);
            box->accept();
        });
        V(w).mOptionsQuestions->trigger();
        QCOMPARE(dialogs, 1);
    };
    enter(input);
    QCOMPARE(TakeErrors(), message.isEmpty() ? QStringList{} : QStringList{message});
    QCOMPARE(w.Run().Settings().questionsWanted, 20);
    QCOMPARE(PlayWholeRun(1), 7);

    // The options can be changed once a kind is chosen again.
    V(w).mQuiz2->trigger();
    enter("3");
    QCOMPARE(TakeErrors(), QStringList{});
    QCOMPARE(PlayWholeRun(2), 3);
}

void BadInputTest::listTooSmallForKind_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("list");
    QTest::addColumn<QString>("refusal");

    const char* titles[] = {"Blumen-Bilder (Name)",          "Blumen-Bilder (Auswahl)",
                            "Blütenfarben (Farbe)",          "Blütenfarben (Blumen)",
                            "Blütezeit (Jahreszeit)",        "Blütezeit (Blumen)",
                            "Systematik (wissenschaftlich)", "Systematik (Alternativnamen)"};
    const char* lists[] = {"20 Blumen", "50 Blumen", "Alle Blumen (90)"};
    for (int list = 0; list < 3; ++list) {
        for (int kind = 1; kind <= 8; ++kind) {
            const QString title = QString::fromUtf8(titles[kind - 1]);
            const QString caption = QString::fromUtf8(lists[list]);
            const QString refusal =
                kind == 2 || kind == 4 || kind == 6
                    ? "Für das Quiz „" + title +
                          "“ braucht es 6 Blumen zur Auswahl, die Blumenliste „" + caption +
                          "“ bietet nur 5.\nBitte eine andere Blumenliste oder Quizart wählen."
                    : "In der Blumenliste „" + caption +
                          "“ gibt es keine Blume, die sich für das Quiz „" + title +
                          "“ eignet.\nBitte eine andere Blumenliste oder Quizart wählen.";
            QTest::addRow("kind %d, list %s", kind, lists[list]) << kind << list << refusal;
        }
    }
}

// The list's own flowers lack what the kind needs (or are too few to choose six from); eight
// flowers of the other lists carry every kind. The start in the list is refused and changes
// nothing; the same kind then plays in another list.
void BadInputTest::listTooSmallForKind() {
    QFETCH(int, kind);
    QFETCH(int, list);
    QFETCH(QString, refusal);
    StartProgram([&](const WorkDir& dir) {
        std::string others = "123";
        others[size_t(list)] = ' ';
        std::string only = "   ";
        only[size_t(list)] = char('1' + list);
        InventedFlowers good = Full(8, "Gute Blume #", "0");
        good.vary = [&](int, Record& f) { f.lists = others; };
        // The list holds no flower at all for kind 1, only the first five for kind 2.
        InventedFlowers listed = Full(kind == 1 ? 0 : kind == 2 ? 5 : 8, "Listenblume #", "0");
        listed.vary = [&](int i, Record& f) {
            f.lists = only;
            const bool lacking = i >= 5; // the first five have everything
            switch (kind) {
            case 3:
            case 4:
                if (lacking || kind == 3)
                    f.colors = "-";
                break;
            case 5:
            case 6:
                if (lacking || kind == 5)
                    f.period1 = "";
                break;
            case 7:
                f.sci = i % 2 == 0 ? "Rosa × hybrida" : "Taraxacum sect. Ruderalia";
                break;
            case 8:
                f.alt = "";
                break;
            }
        };
        dir.WriteCatalogue(CatalogueLines(good) + CatalogueLines(listed));
        WritePictures(dir);
    });
    TfPetalix& w = *program_.main;
    QCOMPARE(TakeErrors(), QStringList{});
    QAction* lists[] = {V(w).mOptionsFlowers20, V(w).mOptionsFlowers50, V(w).mOptionsFlowersAll};
    {
        WindowPlayer player(program_, 3);
        lists[list]->trigger();
        QCOMPARE(player.PlayRun(kind), 0);
        QCOMPARE(player.TakeMessages(), QStringList{"Petalix|" + refusal});
    }
    QCOMPARE(V(w).btQuestion->text(), "Start");
    QVERIFY(V(w).btQuestion->isEnabled());
    QVERIFY(V(w).mOptions->menuAction()->isEnabled());
    QCOMPARE(w.Run().Phase(), RunPhase::Ready);

    lists[(list + 1) % 3]->trigger();
    QCOMPARE(PlayWholeRun(kind), 8);
}

QTEST_MAIN(BadInputTest)
#include "tst_bad_input.moc"
