#pragma once

// A check of a start-up from an installation, for the installation test and for anyone who wants
// to know whether an installation works: started with kStartCheckOption, the program reports on
// its standard output where it runs and how many pictures its windows show once the start-up is
// over, and ends by itself. It ends with 0 when the start-up reported no error and showed a
// picture, and the icons and the help page are in the working directory; otherwise it writes what
// failed to the standard error output and ends with 1. An error dialog open during the start-up
// counts as a failure. Without the option the program starts as always.

inline constexpr const char* kStartCheckOption = "--startpruefung";

// Schedules the check for the first turn of an event loop. Needs the QApplication; main calls it
// before the windows are created, so that an error dialog of their start-up is caught.
void ArmStartCheck();
