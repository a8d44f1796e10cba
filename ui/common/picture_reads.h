#pragma once

#include "ui/common/pictures.h"

#include <QImage>

#include <exception>
#include <functional>
#include <string>
#include <vector>

// Several pictures read at once on threads of their own: the six pictures of a question take about
// as long as the slowest of them instead of all six in turn.

// A picture to read: its file and the area it is shown in (AreaOf its label).
struct PictureRequest {
    std::string path;
    PictureArea area;
};

// What reading one gave: its file, and the picture or why it failed (what ReadPictureForArea
// threw).
struct PictureRead {
    std::string path;
    QImage picture;
    std::exception_ptr failure;
};

// Reads every request as ReadPictureForArea does, at the same time: threads of Qt's global thread
// pool and the calling thread take the requests one by one, so that a busy pool costs no more than
// reading them all in turn. The calling thread runs `meanwhile` (when given) first, while the pool
// reads. Returns once all are read, in the order of `requests`.
std::vector<PictureRead> ReadPicturesAtOnce(const std::vector<PictureRequest>& requests,
                                            const std::function<void()>& meanwhile = {});
