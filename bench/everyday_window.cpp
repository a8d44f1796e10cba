// The second reference of the start-up measurement (first_paint_bench): a Qt Widgets window as
// anyone would write it, of the main window's size and place, with its title, a menu bar with the
// main window's menus and a label with a line of text, in the default style and font, in a
// process of its own. Unlike the bare window (bare_window), which draws no text and so never
// loads a font, it pays for what every window with text pays for: the desktop's font
// configuration, a font engine and the glyphs it draws.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Petalix"));

    QMenu* quiz = window.menuBar()->addMenu(QStringLiteral("Quiz"));
    for (const char* item :
         {"Blumen-Bilder Quiz (Name)", "Blumen-Bilder Quiz (Blumen)", "Blütenfarben Quiz (Farbe)",
          "Blütenfarben Quiz (Blumen)", "Blütezeit Quiz (Jahreszeit)", "Blütezeit Quiz (Blumen)",
          "Systematik Quiz (wissenschaftlich)", "Systematik Quiz (Alternativnamen)", "Verlassen"})
        quiz->addAction(QString::fromUtf8(item));
    QMenu* options = window.menuBar()->addMenu(QStringLiteral("Einstellungen"));
    options->addAction(QStringLiteral("Quizfragen ..."));
    QMenu* flowers = options->addMenu(QStringLiteral("Blumenliste"));
    for (const char* item : {"20 Blumen", "50 Blumen", "Alle Blumen (90)"})
        flowers->addAction(QString::fromUtf8(item));
    for (const char* item : {"Kurze Namen", "Vereinfachte Namen", "S/w Bilder"})
        options->addAction(QString::fromUtf8(item));
    QMenu* help = window.menuBar()->addMenu(QStringLiteral("Hilfe"));
    help->addAction(QStringLiteral("Hilfe"));
    help->addAction(QString::fromUtf8("Über"));

    window.setCentralWidget(
        new QLabel(QString::fromUtf8("Raten, wie eine bestimmte Blume heißt."), &window));
    window.resize(865, 348);
    window.move(197, 135);
    window.show();
    return app.exec();
}
