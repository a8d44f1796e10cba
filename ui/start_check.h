#pragma once

// A check of a start-up from an installation, for the installation test: with the environment
// variable kStartCheckVariable set, the program reports on its standard output where it runs and
// how many pictures its windows show once the start-up is over, and ends by itself. It ends with
// 0 when the start-up reported no error and showed a picture, and the icons and the help page are
// in the working directory; otherwise it writes what failed to the standard error output and ends
// with 1. An error dialog open during the start-up counts as a failure. Without the variable the
// program starts as always.

inline constexpr const char* kStartCheckVariable = "PETALIX_STARTPRUEFUNG";

// Schedules the check for the first turn of an event loop. Needs the QApplication.
void ArmStartCheck();
