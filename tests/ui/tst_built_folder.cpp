// A data folder that the catalogue tool built from a table and photos plays: the quiz started in
// it shows each asked flower's own photo, in colour and in black and white (and the 400 × 300
// pictures on a screen of ratio 2), in the main window and in the six-picture window, and plays
// runs of every kind to their end. The suite runs with QT_SCALE_FACTOR=1 and =2;
// PETALIX_EXPECTED_RATIO says which.

#include "autoplay.h"
#include "support.h"

#include "ui/six_pictures/flowers.h"
#include "ui/main_window/petalix.h"
#include "ui/common/text.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <map>

namespace {

struct Photo {
    QString name;
    QColor color;
};

// Eight flowers, enough for the six choices; names with umlauts, ß and blanks, which the picture
// files transliterate.
const std::vector<Photo>& Photos() {
    static const std::vector<Photo> photos = [] {
        const QStringList names = {"Gänseblümchen", "Große Brennnessel", "Wiesen-Salbei",
                                   "Echte Kamille", "Klatschmohn",       "Sonnenblume",
                                   "Löwenzahn",     "Huflattich"};
        std::vector<Photo> list;
        for (int i = 0; i < names.size(); ++i)
            list.push_back({names[i], QColor::fromHsv(i * 45, 200, 220)});
        return list;
    }();
    return photos;
}

QColor PhotoColor(const std::string& name) {
    for (const Photo& photo : Photos())
        if (photo.name.toStdString() == name)
            return photo.color;
    return {};
}

QColor Centre(const QPixmap& pixmap) {
    const QImage image = pixmap.toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

bool Near(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) < 12 && std::abs(a.green() - b.green()) < 12 &&
           std::abs(a.blue() - b.blue()) < 12;
}

// The gray the tool makes of a colour: Rec. 601 luminance.
QColor GrayOf(const QColor& c) {
    const int v = (299 * c.red() + 587 * c.green() + 114 * c.blue() + 500) / 1000;
    return QColor(v, v, v);
}

} // namespace

class BuiltFolderTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void questionPicturesAreTheFlowersPhotos();
    void sixPicturesAreTheChoicesPhotos();
    void everyKindPlaysARun();

private:
    // The picture of `label` shows `flower`'s photo, in colour or gray, from the file made for
    // the screen's ratio.
    void ExpectPhoto(const QLabel* label, const TFlower& flower, bool gray);

    QTemporaryDir temp_;
    QString previous_;
    qreal ratio_ = 1;
    Program program_;
    std::unique_ptr<ErrorCapture> errors_;
};

void BuiltFolderTest::initTestCase() {
    ratio_ = qEnvironmentVariableIntValue("PETALIX_EXPECTED_RATIO");
    QVERIFY(ratio_ == 1 || ratio_ == 2);
    QVERIFY(temp_.isValid());
    const QDir dir(temp_.path());
    QVERIFY(dir.mkdir(QStringLiteral("Fotos")));
    // Tab-separated, with every column; one photo upright, as a phone takes it, one a PNG.
    QString table = QStringLiteral("Name\tFoto\tFarben\tBlütezeit\tWissenschaftlicher "
                                   "Name\tWeitere Namen\tListe\n");
    const QStringList colors = {"weiß", "gelb", "blau", "violett", "rot", "orange", "W, G", "rosa"};
    for (size_t i = 0; i < Photos().size(); ++i) {
        const Photo& photo = Photos()[i];
        const QString file = QStringLiteral("foto%1.%2").arg(i).arg(i == 5 ? "png" : "jpg");
        QImage image(i == 2 ? QSize(600, 900) : QSize(800, 600), QImage::Format_RGB32);
        image.fill(photo.color);
        QVERIFY(image.save(dir.filePath(QStringLiteral("Fotos/") + file)));
        table += QStringLiteral("%1\t%2\t%3\t%4-%5\tFlora nr%6\tAnderer Name %6\t20\n")
                     .arg(photo.name, file, colors[int(i)])
                     .arg(1 + int(i))
                     .arg(4 + int(i))
                     .arg(i);
    }
    QFile tableFile(dir.filePath(QStringLiteral("blumen.tsv")));
    QVERIFY(tableFile.open(QIODevice::WriteOnly));
    tableFile.write(table.toUtf8());
    tableFile.close();

    QProcess tool;
    tool.setWorkingDirectory(temp_.path());
    tool.start(QStringLiteral(KATALOG_TOOL),
               {"erstellen", "--daten", PETALIX_DATA_DIR, "blumen.tsv", "Fotos", "Klassenblumen"});
    QVERIFY(tool.waitForFinished(60000));
    QVERIFY2(tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0,
             tool.readAllStandardError().constData());
    previous_ = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.filePath(QStringLiteral("Klassenblumen"))));
}

void BuiltFolderTest::cleanupTestCase() {
    QDir::setCurrent(previous_);
}

void BuiltFolderTest::init() {
    errors_ = std::make_unique<ErrorCapture>();
    program_ = CreateProgram(*errors_);
    ShowMainWindow(program_);
    QVERIFY(QTest::qWaitForWindowExposed(program_.main.get()));
}

void BuiltFolderTest::cleanup() {
    program_ = {};
    const QStringList errors = errors_->messages;
    errors_.reset();
    ExpectModalHandlersDone();
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
    QVERIFY2(OpenWindows().isEmpty(), qPrintable(OpenWindows().join(", ")));
}

void BuiltFolderTest::ExpectPhoto(const QLabel* label, const TFlower& flower, bool gray) {
    const QPixmap pixmap = label->pixmap();
    const QColor expected = gray ? GrayOf(PhotoColor(flower.Name)) : PhotoColor(flower.Name);
    QVERIFY2(Near(Centre(pixmap), expected),
             qPrintable(Qt8(flower.Name) + ": " + Centre(pixmap).name() + " instead of " +
                        expected.name()));
    QCOMPARE(pixmap.devicePixelRatio(), ratio_);
    QCOMPARE(pixmap.size(), QSize(200, 150) * ratio_);
}

void BuiltFolderTest::questionPicturesAreTheFlowersPhotos() {
    TfPetalix& w = *program_.main;
    WindowPlayer player(program_, 11);
    // Kind 1 shows the colour picture, kind 3 the black-and-white one; each run asks every flower
    // once.
    for (int kind : {1, 3}) {
        w.findChild<QAction*>(QStringLiteral("mQuiz%1").arg(kind))->trigger();
        int shown = 0;
        for (int step = 0; step < 100 && w.Run().Phase() != RunPhase::Over; ++step) {
            if (w.Run().Phase() == RunPhase::Asking) {
                ExpectPhoto(V(w).imFlower, w.Run().State().Flower(), kind == 3);
                if (QTest::currentTestFailed())
                    return;
                ++shown;
            }
            player.Step();
        }
        QCOMPARE(shown, int(Photos().size()));
        QCOMPARE(player.TakeMessages(),
                 QStringList{"Petalix|Alle Fragen gestellt. Ende des Quizes."});
    }
}

void BuiltFolderTest::sixPicturesAreTheChoicesPhotos() {
    TfPetalix& w = *program_.main;
    WindowPlayer player(program_, 12); // closes the closing message
    w.findChild<QAction*>(QStringLiteral("mQuiz2"))->trigger();
    int answered = 0;
    for (int step = 0; step < 100 && w.Run().Phase() != RunPhase::Over; ++step) {
        WhenModalOpens([&](QWidget* modal) {
            auto* six = qobject_cast<TfFlowers*>(modal);
            QVERIFY(six);
            for (size_t p = 0; p < 6; ++p)
                ExpectPhoto(S(*six).imFlowers[p], w.Run().State().Choice(p), false);
            const std::array<bool, 6> ticks = RightTicks(w);
            for (size_t p = 0; p < 6; ++p)
                S(*six).cbFlowers[p]->setChecked(ticks[p]);
            QTest::mouseClick(S(*six).btAnswer, Qt::LeftButton);
            ++answered;
        });
        QTest::mouseClick(V(w).btQuestion, Qt::LeftButton);
        if (QTest::currentTestFailed())
            return;
    }
    QCOMPARE(answered, int(Photos().size()));
    QCOMPARE(w.Run().State().iCorrect, answered);
    QCOMPARE(player.TakeMessages(), QStringList{"Petalix|Alle Fragen gestellt. Ende des Quizes."});
}

void BuiltFolderTest::everyKindPlaysARun() {
    WindowPlayer player(program_, 13);
    for (int kind = 1; kind <= 8; ++kind) {
        const int answered = player.PlayRun(kind);
        QVERIFY2(answered == int(Photos().size()), qPrintable(QString::number(kind)));
        QCOMPARE(player.TakeMessages(),
                 QStringList{"Petalix|Alle Fragen gestellt. Ende des Quizes."});
    }
}

QTEST_MAIN(BuiltFolderTest)
#include "tst_built_folder.moc"
