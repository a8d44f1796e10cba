// A soak through the real windows with the shipped data: 1 000 questions of every kind, answered
// by an automated player, while the resident memory stays flat; and the review of a long run
// opened and closed a hundred times, while it stays flat as well.

#include "autoplay.h"
#include "support.h"

#include "ui/main_window/petalix.h"

#include <QDialog>
#include <QDirIterator>
#include <QFile>
#include <QInputDialog>
#include <QtTest>

// AddressSanitizer keeps freed memory in quarantine on purpose: the resident size says nothing
// about leaks there (LeakSanitizer checks those). GCC names it with a macro, clang as a feature.
#if defined(__SANITIZE_ADDRESS__)
#define PETALIX_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PETALIX_ADDRESS_SANITIZER 1
#endif
#endif

namespace {

constexpr int kQuestions = 1000;

// Copies the shipped data (catalogue, pictures, icons, help page) into the working directory.
void CopyShippedData(const WorkDir& dir) {
    const QString from = QStringLiteral(PETALIX_DATA_DIR);
    QDirIterator files(from, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", qPrintable(path));
        dir.WriteBytes(QDir(from).relativeFilePath(path), file.readAll());
    }
}

// The resident set size of this process in KiB, as /proc/self/status states it (0 where the
// system has no such file).
long ResidentKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

} // namespace

class WindowSoakTest : public UiFixture {
    Q_OBJECT

private slots:
    void cleanup() { FinishProgram(); }
    void memoryStaysFlat();
    void reviewMemoryStaysFlat();

private:
    bool OpenAndCloseReview();
};

// Runs of every kind in turn, on every list, with and without pictures and name list, in colour
// and in black and white. The resident size may grow while caches fill in the first questions; from
// question 100 to 1 000 it must stay within a few MiB.
void WindowSoakTest::memoryStaysFlat() {
    StartProgram([](const WorkDir& dir) { CopyShippedData(dir); });
    TfPetalix& w = *program_.main;
    QCOMPARE(w.Run().State().aFlowers.size(), 90u);
    // Shown, so that every question is painted as well.
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    WindowPlayer player(program_, 2026);
    long rss[kQuestions + 1] = {};
    player.onAnswered = [&](int answered) {
        if (answered <= kQuestions)
            rss[answered] = ResidentKiB();
    };
    if (ResidentKiB() == 0)
        QSKIP("/proc/self/status gives no resident size on this system");

    QAction* lists[] = {V(w).mOptionsFlowers20, V(w).mOptionsFlowers50, V(w).mOptionsFlowersAll};
    int runs = 0;
    while (player.Answered() < kQuestions) {
        const int kind = runs % 8 + 1;
        const bool nameList = (runs / 8) % 2 == 0;
        const bool pictures = (runs / 16) % 2 == 0;
        V(w).mQuiz1->trigger(); // options can be changed between runs only
        lists[(runs / 3) % 3]->trigger();
        if (runs % 5 == 0)
            V(w).mOptionsGray->trigger();
        const int answered = player.PlayRun(kind, nameList, pictures);
        QVERIFY2(
            answered > 0,
            qPrintable(
                QStringLiteral("run %1 of kind %2 gave %3").arg(runs).arg(kind).arg(answered)));
        QCOMPARE(player.TakeMessages(),
                 QStringList{"Petalix|Alle Fragen gestellt. Ende des Quizes."});
        ++runs;
    }
    const long growth = rss[kQuestions] - rss[100];
    qInfo("%d runs, %d questions; resident size after question 10: %ld KiB, after 100: %ld KiB, "
          "after 1000: %ld KiB (growth from 100 to 1000: %ld KiB)",
          runs, player.Answered(), rss[10], rss[100], rss[kQuestions], growth);
#if defined(PETALIX_ADDRESS_SANITIZER)
    QSKIP("resident size is not measured under AddressSanitizer");
#endif
    QVERIFY2(growth < 4 * 1024, qPrintable(QStringLiteral("%1 KiB more").arg(growth)));
}

// Opens the review from the menu, waits until it is shown and closes it again (it deletes itself).
bool WindowSoakTest::OpenAndCloseReview() {
    program_.main->findChild<QAction*>(QStringLiteral("mQuizReview"))->trigger();
    QDialog* review = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QStringLiteral("fReview") && window->isVisible())
            review = qobject_cast<QDialog*>(window);
    if (!review || !QTest::qWaitForWindowExposed(review))
        return false;
    const QPointer<QDialog> closed(review);
    review->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return closed.isNull();
}

// A run of 90 questions (every flower once, with its thumbnail in the review), then its review
// opened and closed 100 times. The first openings may fill caches (fonts, Qt's cache of the
// pixmaps it draws); after them the resident size must grow by less than 1 MiB. Measured: 120 to
// 350 KiB over the 100 openings, no more after 200 (the allocator's own reserve), while thumbnails
// decoded anew at every opening, each kept a while by Qt's pixmap cache, grew it by 9 to 11 MiB.
void WindowSoakTest::reviewMemoryStaysFlat() {
    StartProgram([](const WorkDir& dir) { CopyShippedData(dir); });
    TfPetalix& w = *program_.main;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    if (ResidentKiB() == 0)
        QSKIP("/proc/self/status gives no resident size on this system");
    V(w).mOptionsFlowersAll->trigger();
    WhenModalOpens([](QWidget* modal) {
        auto* input = qobject_cast<QInputDialog*>(modal);
        QVERIFY(input);
        input->setTextValue(QStringLiteral("90"));
        input->accept();
    });
    V(w).mOptionsQuestions->trigger();
    WindowPlayer player(program_, 29);
    QCOMPARE(player.PlayRun(1), 90);
    QCOMPARE(player.TakeMessages(), QStringList{"Petalix|Alle Fragen gestellt. Ende des Quizes."});

    constexpr int kWarmUp = 5;
    constexpr int kOpenings = 100;
    for (int i = 0; i < kWarmUp; ++i)
        QVERIFY(OpenAndCloseReview());
#if defined(PETALIX_ADDRESS_SANITIZER)
    // Leaks are checked in the openings above.
    QSKIP("resident size is not measured under AddressSanitizer");
#endif
    const long before = ResidentKiB();
    for (int i = 0; i < kOpenings; ++i)
        QVERIFY2(OpenAndCloseReview(), qPrintable(QStringLiteral("opening %1").arg(i + 1)));
    const long after = ResidentKiB();
    qInfo("review opened %d times: resident size %ld KiB before, %ld KiB after (%ld KiB)",
          kOpenings, before, after, after - before);
    QVERIFY2(after - before < 1024, qPrintable(QStringLiteral("%1 KiB more").arg(after - before)));
}

QTEST_MAIN(WindowSoakTest)
#include "tst_window_soak.moc"
