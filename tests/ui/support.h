#pragma once

// Helpers for the window tests: a temporary working directory with a small catalogue and
// generated pictures, capture of the error dialog, and acting inside modal windows.

#include <QColor>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

#include "errors.h"

class QPixmap;
class QWidget;
class TfFlowers;
class TfPetalix;

// One record line of a fixture catalogue, written in the file's fixed columns.
struct FixtureFlower {
    QString name{};
    QString lists = QStringLiteral("123");
    QString simpleName{};
    QString colors = QStringLiteral("W");
    QString period1 = QStringLiteral("0509");
    QString period2{};
    QString sciName{};
    QString altNames{};
};
QString CatalogueLine(const FixtureFlower& flower);

// Three flowers, all in every list.
QStringList SmallCatalogue();

// The title pictures of the fixture: a red colour picture and a gray one.
inline const QColor kTitleColor{220, 30, 30};
inline const QColor kTitleGray{128, 128, 128};
enum class Shown { Nothing, ColorTitle, GrayTitle, Other };
// Which of the title pictures a label shows, judged by its centre pixel.
Shown WhatIsShown(const QPixmap& pixmap);

// A temporary directory that is the working directory while the object lives.
class WorkDir {
public:
    WorkDir();
    ~WorkDir();
    WorkDir(const WorkDir&) = delete;
    WorkDir& operator=(const WorkDir&) = delete;

    QString Path() const { return dir_.path(); }
    void WriteCatalogue(const QStringList& lines) const;
    void WriteBytes(const QString& relativePath, const QByteArray& bytes) const;
    // A solid picture of 40 x 30 pixels; the format follows the file name's extension.
    void WritePicture(const QString& relativePath, const QColor& color) const;
    // The small catalogue and both title pictures.
    void WriteStandardData() const;

private:
    QString previous_;
    QTemporaryDir dir_;
};

// Collects what would go to the error dialog while the object lives.
class ErrorCapture {
public:
    ErrorCapture();
    ~ErrorCapture();
    ErrorCapture(const ErrorCapture&) = delete;
    ErrorCapture& operator=(const ErrorCapture&) = delete;

    QStringList messages;

private:
    ErrorReporter previous_;
};

// Starts the program's windows in the present working directory as main does: fPetalix first,
// then fFlowers (hidden).
struct Program {
    std::unique_ptr<TfPetalix> main;
    std::unique_ptr<TfFlowers> flowers;
};
Program StartProgram();

// Schedules `act` for the modal window that the next step opens; it runs inside that window's
// event loop. Whatever `act` leaves open is closed afterwards, so a test never hangs on it.
void WhenModalOpens(std::function<void(QWidget* modal)> act);

// Names of the top-level windows still shown; a test leaves none behind.
QStringList OpenWindows();

// Names of the widgets that take the keyboard focus with Tab, in focus-chain order from `first`,
// among the descendants of `area`.
QStringList TabChain(QWidget* first, QWidget* area);
