#pragma once

#include <QString>

// The files the help window may show: the pages and pictures inside the folder of the help page.
// A file counts as inside when its path, with every symbolic link and ".." resolved, lies in the
// folder (also resolved); links such as "../../etc/passwd", "file:///etc/hostname" or a symbolic
// link to a file elsewhere lead outside. Looks at the disk (to resolve links), never opens a file.
class HelpFolder {
public:
    // What a path names, as the help window sees it.
    enum class Kind {
        Page,    // an HTML page (.html, .htm) inside the folder
        Picture, // a picture (.png, .jpg, .jpeg, .gif, .bmp) inside the folder
        Style,   // a style sheet (.css) inside the folder
        Other,   // another file inside the folder
        Missing, // nothing at the path, which would lie inside
        Outside, // a file, or a path, outside the folder
    };

    // `page`: the help page's absolute path.
    explicit HelpFolder(const QString& page);

    // What the absolute path `path` names. The help page itself is always a page.
    Kind Classify(const QString& path) const;

    // The folder (symbolic links resolved).
    const QString& Path() const { return folder_; }

private:
    QString page_;
    QString folder_;
    QString written_; // the folder as the page's path names it, links not resolved
};
