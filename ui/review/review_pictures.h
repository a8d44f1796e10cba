#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>

#include <map>
#include <string>
#include <utility>
#include <vector>

// The pictures the review shows, read once: each flower's thumbnail (its colour picture scaled to
// fit `thumbnail` logical pixels) and the marks of right and wrong answers. The opener keeps them
// for the next opening, so that the review of a run decodes each picture once, however often it
// is opened; thumbnails that the last opening did not show are forgotten.
class ReviewPictures {
public:
    explicit ReviewPictures(QSize thumbnail) : thumbnail_(thumbnail) {}

    // The thumbnails of the flowers named `names`, in their order, at device pixel ratio `ratio`;
    // a null pixmap where the picture cannot be read (the run reported it while it was asked).
    // Those of the last call are taken as they are, the others read; only these are kept.
    std::vector<QPixmap> Thumbnails(const std::vector<std::string>& names, qreal ratio);

    // The mark of a right or a wrong answer ("correct.png", "false.png").
    const QIcon& Mark(bool right);

private:
    QSize thumbnail_;
    std::map<std::pair<std::string, qreal>, QPixmap> kept_; // by flower name and ratio
    QIcon marks_[2];
    bool marksRead_ = false;
};
