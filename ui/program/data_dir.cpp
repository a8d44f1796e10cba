#include "ui/program/data_dir.h"

#include "catalogue/reader.h"

#include <QDir>
#include <QFileInfo>

#ifndef PETALIX_DATA_FROM_BIN
#define PETALIX_DATA_FROM_BIN "../share/petalix"
#endif

namespace {

QStringList& LookedIn() {
    static QStringList folders;
    return folders;
}

bool HoldsCatalogue(const QString& folder) {
    return QFileInfo(QDir(folder), QString::fromUtf8(kCatalogueFile)).isFile();
}

} // namespace

QString InstalledDataDirectory(const QString& applicationDirPath) {
    return QDir::cleanPath(
        QDir(applicationDirPath).absoluteFilePath(QStringLiteral(PETALIX_DATA_FROM_BIN)));
}

void EnterDataDirectory(const QString& applicationDirPath) {
    QStringList& folders = LookedIn();
    folders.clear();
    const QString start = QDir::currentPath();
    folders << start;
    if (!HoldsCatalogue(start)) {
        const QString installed = InstalledDataDirectory(applicationDirPath);
        if (installed != start) {
            folders << installed;
            if (QFileInfo(installed).isDir())
                QDir::setCurrent(installed);
        }
    }
}

QStringList DataDirectoriesLookedIn() {
    return LookedIn();
}

QString DataDirectoriesNote() {
    const QStringList& folders = LookedIn();
    if (folders.isEmpty() || HoldsCatalogue(QDir::currentPath()))
        return {};
    QStringList shown;
    for (const QString& folder : folders)
        shown << QDir::toNativeSeparators(folder);
    return QStringLiteral("\nGesucht in: %1").arg(shown.join(QStringLiteral(" und ")));
}
