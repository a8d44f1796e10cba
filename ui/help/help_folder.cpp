#include "ui/help/help_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace {

bool Within(const QString& path, const QString& folder) {
    return !folder.isEmpty() && path.startsWith(folder.endsWith(u'/') ? folder : folder + u'/');
}

} // namespace

HelpFolder::HelpFolder(const QString& page)
    : page_(QDir::cleanPath(page)), folder_(QFileInfo(page_).absoluteDir().canonicalPath()),
      written_(QFileInfo(page_).absolutePath()) {}

HelpFolder::Kind HelpFolder::Classify(const QString& path) const {
    const QString clean = QDir::cleanPath(path);
    if (clean == page_)
        return Kind::Page;
    // Compared as written ("..") and as it really is (symbolic links): both must be inside.
    if (!Within(clean, written_) && !Within(clean, folder_))
        return Kind::Outside;
    const QFileInfo file(clean);
    const QString real = file.canonicalFilePath();
    if (real.isEmpty())
        return file.isSymLink() ? Kind::Outside : Kind::Missing; // a link to nothing
    if (!Within(real, folder_))
        return Kind::Outside;
    static const QStringList pages = {QStringLiteral("html"), QStringLiteral("htm")};
    static const QStringList pictures = {QStringLiteral("png"), QStringLiteral("jpg"),
                                         QStringLiteral("jpeg"), QStringLiteral("gif"),
                                         QStringLiteral("bmp")};
    const QString suffix = QFileInfo(real).suffix().toLower();
    if (pages.contains(suffix))
        return Kind::Page;
    if (pictures.contains(suffix))
        return Kind::Picture;
    if (suffix == QStringLiteral("css"))
        return Kind::Style;
    return Kind::Other;
}
