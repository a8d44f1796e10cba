#pragma once

#include <thread>

// Work the toolkit does once, at its first need, on the GUI thread, done on threads of their own
// while the program starts, so that the first window appears sooner:
// - the desktop's font configuration, which Qt reads at the first text it lays out (as long as a
//   fifth to a quarter of the time a bare window needs to appear); read while QApplication is
//   being made, and finished before the windows are built, so that Qt never reads it at the same
//   time;
// - the image plugins, which Qt's image reader loads, every one of them, the first time it reads
//   a PNG or a picture of unnamed format (it asks each plugin before its own readers); the menu
//   bar reads one while the main window is built. Loaded once QApplication stands.
// Both are only done earlier, never differently: what the toolkit loads is the same.
class WarmUp {
public:
    WarmUp() = default;
    ~WarmUp();
    WarmUp(const WarmUp&) = delete;
    WarmUp& operator=(const WarmUp&) = delete;

    // Before QApplication is made.
    void StartFontConfiguration();
    void FinishFontConfiguration();
    // Once QApplication stands.
    void StartImagePlugins();
    // Before QApplication ends.
    void Finish();

private:
    std::thread fonts_;
    std::thread plugins_;
};
