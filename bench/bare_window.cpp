// The reference of the start-up measurement (first_paint_bench): a bare Qt Widgets window of the
// main window's size and place, with its title and nothing in it, in a process of its own.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Petalix"));
    window.resize(865, 348);
    window.move(197, 135);
    window.show();
    return app.exec();
}
