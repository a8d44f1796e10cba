// A soak through the real windows with the shipped data: 1 000 questions of every kind, answered
// by an automated player, while the resident memory stays flat.

#include "autoplay.h"
#include "support.h"

#include "ui/main_window/petalix.h"

#include <QDirIterator>
#include <QFile>
#include <QtTest>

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
    void memoryStaysFlat();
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
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer keeps freed memory in quarantine on purpose: the resident size says nothing
    // about leaks there (LeakSanitizer checks those).
    QSKIP("resident size is not measured under AddressSanitizer");
#endif
    QVERIFY2(growth < 4 * 1024, qPrintable(QStringLiteral("%1 KiB more").arg(growth)));
}

QTEST_MAIN(WindowSoakTest)
#include "tst_window_soak.moc"
