#pragma once

#include "ui/common/errors.h"

#include <functional>

// Title of the error dialog.
inline constexpr const char* kErrorTitle = "Petalix – Fehler";

// Caption of the dialog's button that ends the program.
inline constexpr const char* kEndProgramCaption = "Programm beenden";

// The program's error reporter: a modal critical message box titled kErrorTitle over the active
// window, with "OK" (the program goes on) and "Programm beenden" (the program ends, nothing is
// saved).
class ErrorDialog final : public ErrorReporter {
public:
    // What "Programm beenden" does. Without one, every event loop is left, the nested ones of
    // modal windows included, as soon as control returns to an event loop, so the program ends
    // cleanly through main (also when the dialog appears during start-up, before the main loop
    // runs). Tests hand in their own.
    using ProgramEnd = std::function<void()>;
    explicit ErrorDialog(ProgramEnd end = {});

    void Report(const QString& message) override;

private:
    ProgramEnd end_;
};
