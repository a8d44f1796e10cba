#include "ui/program/start_check.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

void Print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fputc('\n', stream);
    std::fflush(stream);
}

int PicturesShown() {
    int shown = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        for (const QLabel* label : window->findChildren<QLabel*>())
            if (!label->pixmap().isNull())
                ++shown;
    return shown;
}

void RunStartCheck() {
    // The check runs in the first event loop: the start-up's error dialog if one is open, the
    // program's own loop otherwise.
    if (QWidget* modal = QApplication::activeModalWidget()) {
        QString text = modal->windowTitle();
        if (const auto* box = qobject_cast<QMessageBox*>(modal))
            text += QStringLiteral("\n") + box->text();
        Print(stderr, QStringLiteral("Startprüfung: Dialog offen: %1").arg(text));
        std::_Exit(1);
    }
    QStringList failures;
    for (const char* icon : {"correct.png", "false.png"})
        if (QImage(QString::fromUtf8(icon)).isNull())
            failures << QStringLiteral("Symbol %1 nicht lesbar").arg(QString::fromUtf8(icon));
    if (!QFileInfo(QStringLiteral("help.html")).isFile())
        failures << QStringLiteral("Hilfeseite help.html fehlt");
    const int pictures = PicturesShown();
    if (pictures == 0)
        failures << QStringLiteral("kein Bild angezeigt");

    Print(stdout, QStringLiteral("Arbeitsverzeichnis: %1").arg(QDir::currentPath()));
    Print(stdout, QStringLiteral("Bilder angezeigt: %1").arg(pictures));
    for (const QString& failure : failures)
        Print(stderr, QStringLiteral("Startprüfung: %1").arg(failure));
    QCoreApplication::exit(failures.isEmpty() ? 0 : 1);
}

} // namespace

void ArmStartCheck() {
    QTimer::singleShot(0, qApp, &RunStartCheck);
}
