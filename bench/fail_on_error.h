#pragma once

#include "ui/common/errors.h"

#include <QString>

#include <stdexcept>

// Failures would end a measurement: the windows report none on the data the benchmarks give them.
class FailOnError : public ErrorReporter {
public:
    void Report(const QString& message) override {
        throw std::runtime_error("unexpected error: " + message.toStdString());
    }
};
