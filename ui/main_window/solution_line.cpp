#include "ui/main_window/solution_line.h"

#include "quiz/run.h"
#include "ui/big_picture/shown_picture.h"
#include "ui/common/errors.h"
#include "ui/common/pictures.h"
#include "ui/common/text.h"

#include <QCheckBox>
#include <QLabel>

namespace {

// The solution line: below the tallest answer group (the flower boxes end at 232), left of the
// picture, above the bottom of the window.
constexpr QRect kSolutionArea{8, 240, 456, 76};

const QColor kRightColor{0, 110, 0};

} // namespace

SolutionLine::SolutionLine(QWidget* area, QLabel* mark, QLabel* picture, ErrorReporter& errors)
    : mark_(mark), picture_(picture), errors_(errors), laSolution(new QLabel(area)) {
    laSolution->setObjectName(QStringLiteral("laSolution"));
    laSolution->setAccessibleName(QStringLiteral("Lösung"));
    laSolution->setGeometry(kSolutionArea);
    laSolution->setWordWrap(true);
    laSolution->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    laSolution->setTextFormat(Qt::PlainText);
    QPalette palette = laSolution->palette();
    palette.setColor(QPalette::WindowText, kRightColor);
    laSolution->setPalette(palette);
    laSolution->hide();
}

void SolutionLine::Show(const Verdict& verdict, bool onScreen,
                        const std::vector<QCheckBox*>& boxes) {
    if (verdict.right && verdict.spellingForgiven) {
        // Right, but written otherwise: how the name is written, with or without "Lösung zeigen".
        const QString spelling = Qt8(verdict.spellingNote);
        mark_->setToolTip(ToolTipText(spelling));
        mark_->setAccessibleDescription(spelling);
        laSolution->setText(spelling);
        laSolution->show();
        return;
    }
    const QString solution =
        verdict.right ? QString() : QStringLiteral("Richtige Antwort: ") + Qt8(verdict.rightAnswer);
    mark_->setToolTip(ToolTipText(solution));
    mark_->setAccessibleDescription(solution);
    if (verdict.right || !onScreen)
        return;

    laSolution->setText(solution);
    laSolution->show();

    for (size_t i = 0; i < boxes.size(); ++i) {
        if (!verdict.rightTicks[i])
            continue;
        QPalette palette = boxes[i]->palette();
        palette.setColor(QPalette::WindowText, kRightColor);
        boxes[i]->setPalette(palette);
        markedBoxes_.push_back(boxes[i]);
    }

    // The six pictures have closed: the main window shows the flower that was asked for.
    if (!verdict.rightPicture.empty()) {
        const QPixmap before = picture_->pixmap();
        try {
            LoadPicture(picture_, verdict.rightPicture);
            NoteShownPicture(picture_, verdict.rightPicture);
            if (!pictureReplaced_)
                savedPicture_ = before;
            pictureReplaced_ = true;
        } catch (const std::exception& error) {
            errors_.Report(ErrorText(error));
        }
    }
}

void SolutionLine::Clear() {
    mark_->setToolTip(QString());
    mark_->setAccessibleDescription(QString());
    laSolution->hide();
    laSolution->clear();
    for (QCheckBox* box : markedBoxes_)
        box->setPalette(QPalette());
    markedBoxes_.clear();
    if (pictureReplaced_) {
        picture_->setPixmap(savedPicture_);
        NoteShownPicture(picture_, savedFile_);
        savedPicture_ = QPixmap();
        pictureReplaced_ = false;
    }
}
