#include "data_dir.h"
#include "flowers.h"
#include "globals.h"
#include "petalix.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // Qt's own dialog texts ("Abbrechen", …) in German, like the rest of the program.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);

    // Started outside a folder with the catalogue, the program reads the installed data.
    EnterDataDirectory(QCoreApplication::applicationDirPath());

    // The main window comes first; its start-up reads the catalogue and sets up quiz kind 1.
    auto mainWindow = std::make_unique<TfPetalix>();
    auto flowersWindow = std::make_unique<TfFlowers>();
    fFlowers = flowersWindow.get();
    mainWindow->move(197, 135);
    mainWindow->show();
    return app.exec();
}
