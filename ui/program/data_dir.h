#pragma once

#include <QString>
#include <QStringList>

// Where the program finds its files. It reads everything by relative names from its working
// directory. Started from a folder that holds no "Blumen.txt" (from the desktop menu, from the
// home folder), it moves into the data folder of its installation, share/petalix next to the bin/
// folder that holds the program, so an installation works wherever its prefix lies.

// Called by main once, before any window exists. Leaves the working directory as it is when it
// holds "Blumen.txt"; otherwise changes into the installation's data folder when that exists.
void EnterDataDirectory(const QString& applicationDirPath);

// The installation's data folder for a program in `applicationDirPath` (absolute, cleaned).
QString InstalledDataDirectory(const QString& applicationDirPath);

// The folders looked in for "Blumen.txt" by EnterDataDirectory, in the order looked in; empty
// when EnterDataDirectory has not run.
QStringList DataDirectoriesLookedIn();

// For the catalogue error: when the catalogue is missing from the working directory after
// EnterDataDirectory looked for it, a line end and a line listing the folders looked in;
// otherwise empty.
QString DataDirectoriesNote();
