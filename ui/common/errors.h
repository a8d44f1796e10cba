#pragma once

#include <QString>

#include <exception>

// Failures in the windows. Every handler runs its body through Guarded, so that no exception
// crosses Qt's event loop: the failure goes to the window's error reporter and the program goes on
// with the state the handler had reached. The windows are handed their reporter when they are
// made: the program's is the error dialog (error_dialog.h), a test's collects the messages.

// Where the windows tell the player about a failure.
class ErrorReporter {
public:
    virtual ~ErrorReporter() = default;
    virtual void Report(const QString& message) = 0;
};

// Message for a failure that carries no text of its own.
QString UnknownErrorMessage();

// The message of a failure: our own exceptions carry German texts; the standard library's
// out-of-memory errors get one instead of their English names.
QString ErrorText(const std::exception& error);

// Runs a handler's body and reports whatever escapes it to `errors`.
template <typename Body> void Guarded(ErrorReporter& errors, Body&& body) noexcept {
    try {
        try {
            body();
        } catch (const std::exception& error) {
            errors.Report(ErrorText(error));
        } catch (...) {
            errors.Report(UnknownErrorMessage());
        }
    } catch (...) {
        // Reporting itself failed (out of memory); there is nothing left to show it with.
    }
}
