#include "ui/common/picture_reads.h"

#include <QThreadPool>

#include <atomic>
#include <latch>
#include <memory>

namespace {

// The requests and what reading them gave, shared by the threads that read them; a thread of the
// pool may come to it after all is read, and finds nothing left.
struct Reading {
    explicit Reading(const std::vector<PictureRequest>& wanted)
        : requests(wanted), reads(wanted.size()), done(static_cast<std::ptrdiff_t>(wanted.size())) {}

    // Reads requests until none is left.
    void Take() {
        for (size_t i = next++; i < requests.size(); i = next++) {
            reads[i].path = requests[i].path;
            try {
                reads[i].picture = ReadPictureForArea(requests[i].path, requests[i].area);
            } catch (...) {
                reads[i].failure = std::current_exception();
            }
            done.count_down();
        }
    }

    const std::vector<PictureRequest> requests;
    std::vector<PictureRead> reads;
    std::atomic<size_t> next{0};
    std::latch done;
};

} // namespace

std::vector<PictureRead> ReadPicturesAtOnce(const std::vector<PictureRequest>& requests,
                                            const std::function<void()>& meanwhile) {
    if (requests.empty())
        return {};
    const auto reading = std::make_shared<Reading>(requests);
    for (size_t i = 1; i < requests.size(); ++i)
        QThreadPool::globalInstance()->start([reading] { reading->Take(); });
    if (meanwhile)
        meanwhile();
    reading->Take();
    reading->done.wait();
    return std::move(reading->reads);
}
