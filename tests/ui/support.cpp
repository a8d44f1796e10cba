#include "support.h"

#include "flowers.h"
#include "globals.h"
#include "petalix.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QTimer>
#include <QtTest>

namespace {

QString Padded(const QString& text, int width) {
    return text.leftJustified(width, u' ', true);
}

bool Near(const QColor& a, const QColor& b) {
    constexpr int tolerance = 24;
    return std::abs(a.red() - b.red()) < tolerance && std::abs(a.green() - b.green()) < tolerance &&
           std::abs(a.blue() - b.blue()) < tolerance;
}

} // namespace

QString CatalogueLine(const FixtureFlower& f) {
    QString line = Padded(f.name, 30) + Padded(f.lists, 3) + QString(7, u' ') +
                   Padded(f.simpleName, 20) + Padded(f.colors, 4) + u' ' + Padded(f.period1, 4) +
                   u' ' + Padded(f.period2, 4) + u' ' + Padded(f.sciName, 30);
    if (!f.altNames.isEmpty())
        line += u' ' + f.altNames;
    return line;
}

QStringList SmallCatalogue() {
    return {
        CatalogueLine({.name = "Echte Kamille",
                       .simpleName = "Kamille",
                       .colors = "Wg",
                       .sciName = "Matricaria chamomilla",
                       .altNames = "Feldkamille, Apothekerkamille"}),
        CatalogueLine({.name = "Gänseblümchen", .period1 = "0311", .sciName = "Bellis perennis"}),
        CatalogueLine({.name = "Kleinblütige Königskerze",
                       .simpleName = "Königskerze",
                       .colors = "G",
                       .period1 = "0608",
                       .sciName = "Verbascum thapsus"}),
    };
}

Shown WhatIsShown(const QPixmap& pixmap) {
    if (pixmap.isNull())
        return Shown::Nothing;
    const QImage image = pixmap.toImage();
    const QColor centre = image.pixelColor(image.width() / 2, image.height() / 2);
    if (Near(centre, kTitleColor))
        return Shown::ColorTitle;
    if (Near(centre, kTitleGray))
        return Shown::GrayTitle;
    return Shown::Other;
}

WorkDir::WorkDir() : previous_(QDir::currentPath()) {
    QDir::setCurrent(dir_.path());
}

WorkDir::~WorkDir() {
    QDir::setCurrent(previous_);
}

void WorkDir::WriteCatalogue(const QStringList& lines) const {
    WriteBytes(QStringLiteral("Blumen.txt"), (lines.join(u'\n') + u'\n').toUtf8());
}

void WorkDir::WriteBytes(const QString& relativePath, const QByteArray& bytes) const {
    const QString path = dir_.filePath(relativePath);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write fixture file %s", qPrintable(path));
}

void WorkDir::WritePicture(const QString& relativePath, const QColor& color) const {
    const QString path = dir_.filePath(relativePath);
    QDir().mkpath(QFileInfo(path).path());
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(color);
    if (!image.save(path))
        qFatal("cannot write fixture picture %s", qPrintable(path));
}

void WorkDir::WriteStandardData() const {
    WriteCatalogue(SmallCatalogue());
    WritePicture(QStringLiteral("pics/Blumen.jpg"), kTitleColor);
    WritePicture(QStringLiteral("pics/Blumen2.jpg"), kTitleGray);
}

ErrorCapture::ErrorCapture()
    : previous_(SetErrorReporter([this](const QString& message) { messages << message; })) {}

ErrorCapture::~ErrorCapture() {
    SetErrorReporter(previous_);
}

Program StartProgram() {
    Program program;
    program.main = std::make_unique<TfPetalix>();
    program.flowers = std::make_unique<TfFlowers>();
    fFlowers = program.flowers.get();
    return program;
}

void WhenModalOpens(std::function<void(QWidget* modal)> act) {
    auto* timer = new QTimer;
    auto tries = std::make_shared<int>(0);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, tries, act = std::move(act)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal && ++*tries < 500)
            return;
        timer->stop();
        timer->deleteLater();
        if (!modal)
            return;
        act(modal);
        if (auto* dialog = qobject_cast<QDialog*>(modal); dialog && dialog->isVisible())
            dialog->reject();
    });
    timer->start();
}

QStringList TabChain(QWidget* first, QWidget* area) {
    QStringList names;
    QWidget* widget = first;
    do {
        if ((widget->focusPolicy() & Qt::TabFocus) && area->isAncestorOf(widget))
            names << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget && widget != first);
    return names;
}

QStringList OpenWindows() {
    QStringList names;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            names << w->objectName();
    return names;
}
