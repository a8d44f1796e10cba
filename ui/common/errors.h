#pragma once

#include <QString>

#include <exception>
#include <functional>

// The error dialog. Every handler runs its body through Guarded, so that no exception crosses
// Qt's event loop: the failure is reported and the program goes on with the state the handler had
// reached.

// Title of the error dialog.
inline constexpr const char* kErrorTitle = "Petalix – Fehler";

// Receives the message of a failure. The default shows the dialog; tests put in their own.
using ErrorReporter = std::function<void(const QString& message)>;

// Replaces the reporter; an empty function restores the dialog. Returns the reporter in force
// before.
ErrorReporter SetErrorReporter(ErrorReporter reporter);

// Hands the message to the reporter in force (by default: shows the error dialog).
void ReportError(const QString& message);

// The dialog itself: a modal critical message box titled kErrorTitle over the active window, with
// "OK" (the program goes on) and "Programm beenden" (the program ends, nothing is saved).
void ShowErrorDialog(const QString& message);

// Caption of the dialog's button that ends the program.
inline constexpr const char* kEndProgramCaption = "Programm beenden";

// What "Programm beenden" does. The default leaves every event loop, the nested ones of modal
// windows included, as soon as control returns to an event loop, so the program ends cleanly
// through main (also when the dialog appears during start-up, before the main loop runs). Tests
// put in their own; an empty function restores the default. Returns the one in force before.
using ProgramEnd = std::function<void()>;
ProgramEnd SetProgramEnd(ProgramEnd end);

// Message for a failure that carries no text of its own.
QString UnknownErrorMessage();

// The message of a failure: our own exceptions carry German texts; the standard library's
// out-of-memory errors get one instead of their English names.
QString ErrorText(const std::exception& error);

// Runs a handler's body and reports whatever escapes it.
template <typename Body> void Guarded(Body&& body) noexcept {
    try {
        try {
            body();
        } catch (const std::exception& error) {
            ReportError(ErrorText(error));
        } catch (...) {
            ReportError(UnknownErrorMessage());
        }
    } catch (...) {
        // Reporting itself failed (out of memory); there is nothing left to show it with.
    }
}
