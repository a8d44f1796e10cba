#include "ui/big_picture/big_picture.h"

#include "ui/common/errors.h"
#include "ui/common/placement.h"
#include "ui/common/sized_pictures.h"
#include "ui/common/text.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The note wraps at this width at most while the room is worked out (the picture's width later).
constexpr int kNoteWidth = 800;

} // namespace

QSize BigPictureRoom(const QRect& available, const QMargins& frame, QSize chrome) {
    const QSize room = available.size().shrunkBy(frame) - chrome;
    return room.expandedTo(QSize(1, 1));
}

TfBigPicture::TfBigPicture(const BigPictureRequest& request, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("fBigPicture"));
    setWindowTitle(QStringLiteral("Großes Bild – ") + request.caption);
    setAttribute(Qt::WA_DeleteOnClose);

    laBigCaption = PlainLabel("laBigCaption");
    laBigCaption->setText(request.caption);
    laBigCaption->setAccessibleName(laBigCaption->text());
    QFont heading = laBigCaption->font();
    heading.setBold(true);
    heading.setPointSizeF(heading.pointSizeF() * 1.3);
    laBigCaption->setFont(heading);

    imBigPicture = new QLabel;
    imBigPicture->setObjectName(QStringLiteral("imBigPicture"));
    imBigPicture->setAlignment(Qt::AlignCenter);
    imBigPicture->setAccessibleName(QStringLiteral("Großes Bild: ") + request.caption);
    imBigPicture->setAccessibleDescription(request.note);

    laBigNote = PlainLabel("laBigNote");
    laBigNote->setWordWrap(true);
    laBigNote->setText(request.note);
    laBigNote->setAccessibleName(request.note);
    laBigNote->setVisible(!request.note.isEmpty());

    btClose = new QPushButton(QStringLiteral("Schließen"));
    btClose->setObjectName(QStringLiteral("btClose"));
    btClose->setAccessibleName(QStringLiteral("Schließen"));
    connect(btClose, &QPushButton::clicked, this, &QDialog::close);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(laBigCaption);
    layout->addWidget(imBigPicture, 1, Qt::AlignCenter);
    layout->addWidget(laBigNote);
    layout->addLayout(buttons);

    // The room on the screen of the window it opens over, less the frame the window manager gave
    // that window and this window's own controls.
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
    const QMargins frame = parent ? WindowFrameMargins(parent->window()) : QMargins();
    const QMargins margins = layout->contentsMargins();
    const int spacing = std::max(0, layout->spacing());
    int chromeHeight = margins.top() + margins.bottom() + laBigCaption->sizeHint().height() +
                       btClose->sizeHint().height() + 2 * spacing;
    if (!request.note.isEmpty())
        chromeHeight += laBigNote->heightForWidth(std::min(kNoteWidth, available.width())) + spacing;
    const QSize chrome(margins.left() + margins.right(), chromeHeight);

    const qreal ratio = parent ? parent->devicePixelRatioF() : devicePixelRatioF();
    const SizedPicture picture =
        ReadLargestPicture(request.file, BigPictureRoom(available, frame, chrome), ratio);
    shownFile_ = picture.file;
    shownSize_ = picture.logical;
    imBigPicture->setFixedSize(picture.logical);
    imBigPicture->setPixmap(QPixmap::fromImage(picture.image));
    // The note wraps at the picture's width.
    laBigNote->setMaximumWidth(std::max(picture.logical.width(), 300));

    btClose->setFocus(Qt::OtherFocusReason);
    adjustSize();
    // In the middle of the screen the window it comes from is on. The client area is placed, as
    // ScreenPlacer does: a window manager keeps a client position, whether it has told its frame
    // yet or not.
    const QSize framed = size().grownBy(frame);
    const QPoint corner = available.center() - QPoint(framed.width() / 2, framed.height() / 2);
    const QPoint client = PlaceInside(corner, framed, available) + QPoint(frame.left(), frame.top());
    setGeometry(QRect(client, size()));
}

TfBigPicture* OpenBigPicture(QWidget* from, const BigPictureRequest& request,
                             ErrorReporter& errors) {
    TfBigPicture* window = nullptr;
    Guarded(errors, [&] {
        window = new TfBigPicture(request, from ? from->window() : nullptr);
        window->open();
    });
    return window;
}
