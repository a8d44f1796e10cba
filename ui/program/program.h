#pragma once

#include "ui/help/help_opener.h"
#include "ui/main_window/petalix.h"
#include "ui/six_pictures/flowers.h"

#include <QIcon>
#include <QPoint>

#include <limits>
#include <memory>

// The program's two windows. The main window comes first: its start-up reads the catalogue and
// sets up quiz kind 1. The six-picture window follows, hidden, and is wired to the main window.
struct Program {
    std::unique_ptr<HelpOpener> ownHelp; // the help of the windows, unless one was handed in
    std::unique_ptr<TfPetalix> main;
    std::unique_ptr<TfFlowers> flowers;
};

// Creates and wires both windows in the present working directory and places the main window;
// nothing is shown yet. main and the window tests start the program through this one function.
// The windows report failures to `errors` (the program's ErrorDialog, a test's own collector) and
// show help through `help`; without one, the program's own opener (the desktop, else the help
// window) is made and kept in the Program. Both must outlive the Program. It also gives the
// application its name on the desktop (kProgramId) and its icon, which every window of the
// program shows: the built-in one in the sizes up to kStartUpIconSize at first, once the main
// window has been painted for the first time the icon theme's where the theme has it, else the
// built-in one in all its sizes.
Program CreateProgram(ErrorReporter& errors, HelpOpener* help = nullptr);

// Where the main window stands when it fits on its screen.
inline constexpr QPoint kMainWindowPlace{197, 135};

// Shows the main window at its place, or just inside its screen, counted with the frame the
// window manager puts around it (see ScreenPlacer), scaled down as a whole where it does not fit
// the screen (TfPetalix::KeepOnScreen).
void ShowMainWindow(const Program& program);

// The program's name on the desktop: its launcher, AppStream data and icon carry this name.
inline constexpr const char* kProgramId = "de.petalix.Petalix";

// The program's icon in the icon theme (installed with the program); null where the theme has
// none.
QIcon ThemeProgramIcon();
// The copy of the program icon built into the program, from the same pictures: all of them, or
// those no larger than `largest` pixels each way.
QIcon BuiltInProgramIcon(int largest = std::numeric_limits<int>::max());
// The largest size of the icon shown while the program starts: what title bars and task bars show
// (16 to 48 pixels, and 64 for a screen scale of 2 or a dock).
inline constexpr int kStartUpIconSize = 64;
