// The program writes nothing: a few runs of every kind through the real windows leave the working
// directory and the home directory (with its configuration, cache, data and state folders, the
// runtime folder and the temporary folder) exactly as they were.
//
// Both directories are made read-only during the runs. The tests may run as root, for whom
// permissions stop no write; therefore the proof is the comparison of two snapshots: every entry's
// name, type, mode, size, modification time and the SHA-256 of every file's content.

#include "autoplay.h"
#include "support.h"

#include "ui/main_window/petalix.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

#include <cstdlib>
#include <memory>

namespace {

// Every entry below a directory (relative path → what it is), the directory itself included.
using Snapshot = QMap<QString, QString>;

QString Describe(const QString& path) {
    struct stat st {};
    const QByteArray native = QFile::encodeName(path);
    if (lstat(native.constData(), &st) != 0)
        return QStringLiteral("unreadable");
    const QString times = QStringLiteral("%1.%2").arg(st.st_mtim.tv_sec).arg(st.st_mtim.tv_nsec);
    const QString mode = QString::number(st.st_mode, 8);
    if (S_ISLNK(st.st_mode))
        return "link " + mode + " " + times + " -> " + QFile::symLinkTarget(path);
    if (S_ISDIR(st.st_mode))
        return "dir " + mode + " " + times;
    QString what = "file " + mode + " " + QString::number(st.st_size) + " " + times;
    if (S_ISREG(st.st_mode)) {
        QFile file(path);
        QCryptographicHash hash(QCryptographicHash::Sha256);
        if (file.open(QIODevice::ReadOnly) && hash.addData(&file))
            what += " " + hash.result().toHex();
        else
            what += " (content unreadable)";
    }
    return what;
}

// A snapshot of `root`, leaving out the subtree `except` (an absolute path) if given.
Snapshot Take(const QString& root, const QString& except = {}) {
    Snapshot snapshot;
    snapshot.insert(QStringLiteral("."), Describe(root));
    QDirIterator entries(root,
                         QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString path = entries.next();
        if (!except.isEmpty() && (path == except || path.startsWith(except + "/")))
            continue;
        snapshot.insert(QDir(root).relativeFilePath(path), Describe(path));
    }
    return snapshot;
}

// The differences between two snapshots, one line each; empty when they are equal.
QStringList Differences(const Snapshot& before, const Snapshot& after) {
    QStringList lines;
    for (auto it = before.begin(); it != before.end(); ++it) {
        if (!after.contains(it.key()))
            lines << "removed " + it.key();
        else if (after.value(it.key()) != it.value())
            lines << "changed " + it.key() + ": " + it.value() + " => " + after.value(it.key());
    }
    for (auto it = after.begin(); it != after.end(); ++it)
        if (!before.contains(it.key()))
            lines << "created " + it.key() + ": " + it.value();
    return lines;
}

// Makes a tree read-only (writable again with `writable`). Files keep their read bits.
void SetWritable(const QString& root, bool writable) {
    QStringList paths{root};
    QDirIterator entries(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext())
        paths << entries.next();
    for (const QString& path : paths) {
        const QByteArray native = QFile::encodeName(path);
        struct stat st {};
        if (lstat(native.constData(), &st) != 0 || S_ISLNK(st.st_mode))
            continue;
        const mode_t write = S_IWUSR | S_IWGRP | S_IWOTH;
        chmod(native.constData(), writable ? (st.st_mode | S_IWUSR) : (st.st_mode & ~write));
    }
}

// The test's own file system: HOME and the folders the desktop conventions name, set up before
// the application object exists, and the snapshot of it taken then.
struct Environment {
    QString root;
    QString home;
    Snapshot atStart;
};
Environment& Env() {
    static Environment environment;
    return environment;
}

// Pictures for every flower of the catalogue, the title pictures, the icons and a help page.
void WriteData(const WorkDir& dir) {
    dir.WriteCatalogue(CatalogueLines({.count = 12,
                                       .firstTag = "A",
                                       .name = "Gemeine Blume #",
                                       .sci = "Flora #",
                                       .alt = "Anderer Name #",
                                       .periods = {"0305", "0609", "0911", "1202"}}));
    dir.WriteCataloguePictures([](int i) { return QColor::fromHsv(i * 29 % 360, 200, 220); });
    dir.WriteBytes("help.html", "<html><body>Hilfe</body></html>\n");
}

} // namespace

class NothingWrittenTest : public QObject {
    Q_OBJECT

private slots:
    void playingWritesNothing();
};

void NothingWrittenTest::playingWritesNothing() {
    QVERIFY(!Env().root.isEmpty());
    QCOMPARE(QDir::homePath(), Env().home);
    {
        WorkDir dir;
        QVERIFY2(dir.Path().startsWith(Env().root + "/"), qPrintable(dir.Path()));
        WriteData(dir);
        SetWritable(dir.Path(), false);
        SetWritable(Env().home, false);
        const Snapshot before = Take(dir.Path());

        {
            ErrorCapture errors;
            HelpOpener help(errors);
            DesktopShowsPages desktop(help);
            UrlRecorder recorder;
            QDesktopServices::setUrlHandler("file", &recorder, "open");
            Program program = CreateProgram(errors, &help);
            TfPetalix& w = *program.main;
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            WindowPlayer player(program, 99);
            QAction* lists[] = {V(w).mOptionsFlowers20, V(w).mOptionsFlowers50,
                                V(w).mOptionsFlowersAll};
            for (int run = 0; run < 16; ++run) {
                const int kind = run % 8 + 1;
                V(w).mQuiz1->trigger();
                lists[run % 3]->trigger();
                if (run == 8)
                    V(w).mOptionsGray->trigger();
                QVERIFY(player.PlayRun(kind, run % 2 == 0, run / 8 == 0) > 0);
            }
            V(w).mHelpHelp->trigger();
            V(w).mHelpAbout->trigger();
            V(w).mQuizExit->trigger();
            QVERIFY(!w.isVisible());
            QDesktopServices::unsetUrlHandler("file");
            QCOMPARE(recorder.urls.size(), 1);
            QCOMPARE(errors.messages, QStringList{});
            QCOMPARE(player.TakeMessages().size(), 16 + 1); // the ends of the runs, the about box
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();

        const Snapshot after = Take(dir.Path());
        SetWritable(dir.Path(), true);
        SetWritable(Env().home, true);
        QVERIFY(before.size() > 20);
        const QStringList changes = Differences(before, after);
        QVERIFY2(changes.isEmpty(), qPrintable("working directory: " + changes.join("\n")));
    }
    // Everything else of the test's file system is as it was before the application started. The
    // temporary folder held the working directory meanwhile, so its own time stamp is left aside;
    // whatever is left in it counts.
    Snapshot atStart = Env().atStart;
    Snapshot atEnd = Take(Env().root);
    atStart.remove(QStringLiteral("tmp"));
    atEnd.remove(QStringLiteral("tmp"));
    const QStringList changes = Differences(atStart, atEnd);
    QVERIFY2(changes.isEmpty(), qPrintable("home and temporary folders: " + changes.join("\n")));
}

int main(int argc, char* argv[]) {
    // Created in the system's temporary folder before TMPDIR is turned to the test's own.
    QTemporaryDir root;
    if (!root.isValid())
        qFatal("no temporary directory");
    Environment& env = Env();
    env.root = QDir(root.path()).canonicalPath();
    env.home = env.root + "/home";
    const QStringList folders = {env.home,
                                 env.home + "/.config",
                                 env.home + "/.cache",
                                 env.home + "/.local/share",
                                 env.home + "/.local/state",
                                 env.root + "/runtime",
                                 env.root + "/tmp"};
    for (const QString& folder : folders)
        QDir().mkpath(folder);
    QFile::setPermissions(env.root + "/runtime",
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // A desktop session sets XDG_RUNTIME_DIR; without it Qt makes itself a runtime folder
    // "runtime-<user>" in the temporary folder at start-up.
    const std::pair<const char*, QString> variables[] = {
        {"HOME", env.home},
        {"XDG_CONFIG_HOME", env.home + "/.config"},
        {"XDG_CACHE_HOME", env.home + "/.cache"},
        {"XDG_DATA_HOME", env.home + "/.local/share"},
        {"XDG_STATE_HOME", env.home + "/.local/state"},
        {"XDG_RUNTIME_DIR", env.root + "/runtime"},
        {"TMPDIR", env.root + "/tmp"},
    };
    for (const auto& [name, value] : variables)
        qputenv(name, QFile::encodeName(value));
    env.atStart = Take(env.root);

    QApplication app(argc, argv);
    NothingWrittenTest test;
    const int result = QTest::qExec(&test, argc, argv);
    SetWritable(env.root, true);
    return result;
}

#include "tst_nothing_written.moc"
