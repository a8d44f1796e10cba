#include "ui/program/warm_up.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

#include <system_error>
#include <utility>

#include <dlfcn.h>

namespace {

// A thread running `work`, or none where no thread can be had: the toolkit then does the work
// itself when it needs it.
template <typename Work> std::thread Started(Work work) {
    try {
        return std::thread(std::move(work));
    } catch (const std::system_error&) {
        return {};
    }
}

void Join(std::thread& thread) {
    if (thread.joinable())
        thread.join();
}

} // namespace

WarmUp::~WarmUp() {
    Finish();
}

void WarmUp::StartFontConfiguration() {
    // fontconfig, which Qt's GUI library uses for fonts on Linux and so has loaded already; where
    // it is not there, nothing is read early.
    using Init = int (*)();
    if (const auto init = reinterpret_cast<Init>(dlsym(RTLD_DEFAULT, "FcInit")))
        fonts_ = Started([init] { init(); });
}

void WarmUp::FinishFontConfiguration() {
    Join(fonts_);
}

void WarmUp::StartImagePlugins() {
    plugins_ = Started([] {
        // Bytes no reader knows: the reader asks every plugin, which loads them all.
        QByteArray nothing(16, '\0');
        QBuffer buffer(&nothing);
        buffer.open(QIODevice::ReadOnly);
        QImageReader(&buffer).canRead();
    });
}

void WarmUp::Finish() {
    Join(fonts_);
    Join(plugins_);
}
