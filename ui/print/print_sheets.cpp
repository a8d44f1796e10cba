#include "ui/print/print_sheets.h"

#include "catalogue/names.h"
#include "catalogue/reader.h"
#include "quiz/kinds.h"
#include "ui/common/pictures.h"
#include "ui/common/text.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QImage>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace {

// Pictures are read for 10 pixels a millimetre (254 dots an inch): a card's picture of 40
// millimetres takes the 400 pixels of an @2x file.
constexpr double kPicturePixelsPerMm = 10;

constexpr const char* kFont = "DejaVu Sans";

const QColor kPoisonColor{150, 0, 0};
const QColor kProtectedColor{0, 90, 30};
const QColor kFrameColor{120, 120, 120};
const QColor kWrongRow{255, 226, 222};

QString Html(const std::string& text) {
    return Qt8(text).toHtmlEscaped();
}

// Lengths on the device, from millimetres.
class Page {
public:
    explicit Page(QPagedPaintDevice& device)
        : device_(device), perMm_(device.logicalDpiX() / 25.4),
          area_(0, 0, device.width(), device.height()) {}

    double Mm(double mm) const { return mm * perMm_; }
    QRectF Area() const { return area_; }
    QPagedPaintDevice& Device() const { return device_; }

private:
    QPagedPaintDevice& device_;
    double perMm_;
    QRectF area_;
};

QFont SheetFont(double points, bool bold = false) {
    QFont font(QString::fromLatin1(kFont));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// A piece of rich text laid out for the device at a width.
class Text {
public:
    Text(const Page& page, const QString& html, double points, double width)
        : document_(std::make_unique<QTextDocument>()) {
        document_->documentLayout()->setPaintDevice(&page.Device());
        document_->setDocumentMargin(0);
        document_->setDefaultFont(SheetFont(points));
        document_->setHtml(html);
        document_->setTextWidth(width);
    }
    double Height() const { return document_->size().height(); }
    void Draw(QPainter& painter, QPointF at, double maxHeight = -1) {
        painter.save();
        painter.translate(at);
        const QRectF clip(0, 0, document_->textWidth(),
                          maxHeight < 0 ? document_->size().height() : maxHeight);
        document_->drawContents(&painter, clip);
        painter.restore();
    }

private:
    std::unique_ptr<QTextDocument> document_;
};

// `html` in the largest size from `points` down to `least` that fits `height`; the smallest
// where none does.
Text Fitted(const Page& page, const QString& html, double points, double least, double width,
            double height) {
    for (double size = points; size > least; size -= 0.5) {
        Text text(page, html, size, width);
        if (text.Height() <= height)
            return text;
    }
    return Text(page, html, least, width);
}

// The picture in `frame`, drawn from the sharpest file for its size, centred, proportions kept;
// where it cannot be read, the frame stays with a note.
void DrawPicture(QPainter& painter, const Page& page, const std::string& file,
                 const QRectF& frame) {
    const QSize pixels(int(std::lround(frame.width() / page.Mm(1) * kPicturePixelsPerMm)),
                       int(std::lround(frame.height() / page.Mm(1) * kPicturePixelsPerMm)));
    QImage image;
    try {
        image = ReadPictureFor(file, pixels);
    } catch (const std::exception&) {
        image = QImage();
    }
    if (image.isNull()) {
        painter.save();
        painter.setPen(QPen(kFrameColor, page.Mm(0.2)));
        painter.drawRect(frame);
        painter.setFont(SheetFont(7));
        painter.drawText(frame, Qt::AlignCenter | Qt::TextWordWrap, QStringLiteral("Kein Bild"));
        painter.restore();
        return;
    }
    const QSizeF drawn = QSizeF(image.size()).scaled(frame.size(), Qt::KeepAspectRatio);
    const QRectF target(frame.left() + (frame.width() - drawn.width()) / 2,
                        frame.top() + (frame.height() - drawn.height()) / 2, drawn.width(),
                        drawn.height());
    painter.drawImage(target, image);
}

// The head of every page: the sheet's title on the left, the page number on the right, a rule
// below. Returns the top of the page's content.
double DrawHead(QPainter& painter, const Page& page, const QString& title, int number, int pages) {
    const QRectF area = page.Area();
    const QRectF line(area.left(), area.top(), area.width(), page.Mm(7));
    painter.setPen(Qt::black);
    painter.setFont(SheetFont(9));
    painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, title);
    painter.drawText(line, Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("Seite %1 von %2").arg(number).arg(pages));
    painter.setPen(QPen(kFrameColor, page.Mm(0.2)));
    painter.drawLine(line.bottomLeft(), line.bottomRight());
    return line.bottom() + page.Mm(4);
}

void Begin(QPainter& painter, QPagedPaintDevice& device) {
    if (!painter.begin(&device)) {
        QString where;
        if (auto* printer = dynamic_cast<QPrinter*>(&device);
            printer && !printer->outputFileName().isEmpty())
            where = QStringLiteral(" Die Datei „%1“ kann nicht geschrieben werden.")
                        .arg(printer->outputFileName());
        throw std::runtime_error(
            (QStringLiteral("Die Seiten können nicht gedruckt werden.") + where).toStdString());
    }
}

void NextPage(QPagedPaintDevice& device) {
    if (!device.newPage())
        throw std::runtime_error("Die nächste Seite kann nicht begonnen werden.");
}

// ---- Steckbriefe ----

constexpr int kCardColumns = 2;
constexpr int kCardRows = 3;
constexpr int kCardsPerPage = kCardColumns * kCardRows;

// A fact as a row of the card's table: poisonous in red with a warning sign, protected in green
// with a paragraph sign, a note on the picture in italics.
QString FactRow(const TFactLine& fact) {
    const QString label = Html(fact.Label);
    const QString text = Html(fact.Text);
    const QString row = QStringLiteral("<tr><td><b>%1:</b>&nbsp;</td><td>%2</td></tr>");
    switch (fact.Mark) {
    case FactMark::Poisonous:
        return QStringLiteral("<tr style=\"color:%1\"><td><b>⚠ %2:</b>&nbsp;</td>"
                              "<td><b>%3</b></td></tr>")
            .arg(kPoisonColor.name(), label, text);
    case FactMark::Protected:
        return QStringLiteral("<tr style=\"color:%1\"><td><b>§ %2:</b>&nbsp;</td>"
                              "<td><b>%3</b></td></tr>")
            .arg(kProtectedColor.name(), label, text);
    case FactMark::Picture:
        return row.arg(label, QStringLiteral("<i>%1</i>").arg(text));
    case FactMark::None:
        break;
    }
    return row.arg(label, text);
}

void DrawCard(QPainter& painter, const Page& page, const PrintedFlower& flower,
              const QRectF& card) {
    painter.setPen(QPen(kFrameColor, page.Mm(0.3)));
    painter.drawRect(card);
    const double pad = page.Mm(3);
    const QRectF inner = card.adjusted(pad, pad, -pad, -pad);
    const QRectF picture(inner.topLeft(), QSizeF(page.Mm(40), page.Mm(30)));
    DrawPicture(painter, page, flower.picture, picture);

    // Beside the picture the name, below it the scientific name.
    const FlowerProfile& profile = flower.profile;
    QString head = QStringLiteral("<b>%1</b>").arg(Html(profile.name));
    if (profile.hasSciName)
        head +=
            QStringLiteral("<br><i style=\"font-size:small\">%1</i>").arg(Html(profile.sciName));
    const double beside = inner.width() - picture.width() - page.Mm(3);
    Fitted(page, head, 12, 7, beside, picture.height())
        .Draw(painter, {picture.right() + page.Mm(3), inner.top()}, picture.height());

    // Below: the profile's lines, then the facts, in one table.
    QString body = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"1\">");
    for (const ProfileLine& line : profile.Lines())
        body += QStringLiteral("<tr><td><b>%1:</b>&nbsp;</td><td>%2</td></tr>")
                    .arg(Html(line.caption), Html(line.text));
    for (const TFactLine& fact : flower.facts)
        body += FactRow(fact);
    body += QStringLiteral("</table>");
    const double top = picture.bottom() + page.Mm(2.5);
    const double room = inner.bottom() - top;
    Fitted(page, body, 8.5, 5, inner.width(), room).Draw(painter, {inner.left(), top}, room);
}

int PrintProfiles(QPainter& painter, const Page& page, const std::vector<PrintedFlower>& flowers) {
    const int pages = PageCount(FlowerSheet::Profiles, int(flowers.size()));
    const double gap = page.Mm(4);
    for (int number = 1; number <= pages; ++number) {
        if (number > 1)
            NextPage(page.Device());
        const double top =
            DrawHead(painter, page, QStringLiteral("Petalix – Steckbriefe"), number, pages);
        const QRectF area = page.Area();
        const double width = (area.width() - gap * (kCardColumns - 1)) / kCardColumns;
        const double height = (area.bottom() - top - gap * (kCardRows - 1)) / kCardRows;
        for (int place = 0; place < kCardsPerPage; ++place) {
            const size_t index = size_t((number - 1) * kCardsPerPage + place);
            if (index >= flowers.size())
                break;
            const int column = place % kCardColumns;
            const int row = place / kCardColumns;
            const QRectF card(area.left() + column * (width + gap), top + row * (height + gap),
                              width, height);
            DrawCard(painter, page, flowers[index], card);
        }
    }
    return pages;
}

// ---- Arbeitsblatt ----

constexpr int kSheetColumns = 2;
constexpr int kSheetRows = 4;
constexpr int kPicturesPerPage = kSheetColumns * kSheetRows;
constexpr int kKeyLinesPerColumn = 40;
constexpr int kKeyPerPage = 2 * kKeyLinesPerColumn;

int PicturePages(int flowers) {
    return std::max(1, (flowers + kPicturesPerPage - 1) / kPicturesPerPage);
}

int KeyPages(int flowers) {
    return std::max(1, (flowers + kKeyPerPage - 1) / kKeyPerPage);
}

int PrintWorksheet(QPainter& painter, const Page& page, const std::vector<PrintedFlower>& flowers) {
    const int count = int(flowers.size());
    const int pages = PageCount(FlowerSheet::Worksheet, count);
    const int picturePages = PicturePages(count);
    const QRectF area = page.Area();
    const QString title = QStringLiteral("Petalix – Arbeitsblatt");
    for (int number = 1; number <= picturePages; ++number) {
        if (number > 1)
            NextPage(page.Device());
        double top = DrawHead(painter, page, title, number, pages);
        if (number == 1) {
            painter.setPen(Qt::black);
            painter.setFont(SheetFont(13, true));
            const QRectF heading(area.left(), top, area.width(), page.Mm(8));
            painter.drawText(heading, Qt::AlignLeft | Qt::AlignVCenter,
                             QStringLiteral("Wie heißen diese Blumen?"));
            painter.setFont(SheetFont(10));
            painter.drawText(heading, Qt::AlignRight | Qt::AlignVCenter,
                             QStringLiteral("Name: ____________________   Datum: __________"));
            top = heading.bottom() + page.Mm(4);
        }
        const double gap = page.Mm(5);
        const double width = (area.width() - gap * (kSheetColumns - 1)) / kSheetColumns;
        const double height = (area.bottom() - top - gap * (kSheetRows - 1)) / kSheetRows;
        for (int place = 0; place < kPicturesPerPage; ++place) {
            const int index = (number - 1) * kPicturesPerPage + place;
            if (index >= count)
                break;
            const QRectF cell(area.left() + (place % kSheetColumns) * (width + gap),
                              top + (place / kSheetColumns) * (height + gap), width, height);
            // The number, the picture, the line to write the name on.
            const double line = page.Mm(9);
            const double pictureHeight = std::min(cell.height() - line, page.Mm(45));
            const QRectF frame(cell.left() + page.Mm(8), cell.top(), pictureHeight * 4 / 3,
                               pictureHeight);
            painter.setPen(Qt::black);
            painter.setFont(SheetFont(14, true));
            painter.drawText(QRectF(cell.left(), cell.top(), page.Mm(8), page.Mm(8)),
                             Qt::AlignLeft | Qt::AlignTop, QString::number(index + 1));
            DrawPicture(painter, page, flowers[size_t(index)].picture, frame);
            const double y = frame.bottom() + line - page.Mm(2);
            painter.setFont(SheetFont(9));
            painter.drawText(QRectF(frame.left(), y - page.Mm(5), page.Mm(14), page.Mm(5)),
                             Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("Name:"));
            painter.setPen(QPen(Qt::black, page.Mm(0.25)));
            painter.drawLine(QPointF(frame.left() + page.Mm(12), y),
                             QPointF(cell.right() - page.Mm(2), y));
        }
    }
    // The answer key on pages of its own.
    for (int key = 0; key < KeyPages(count); ++key) {
        NextPage(page.Device());
        double top = DrawHead(painter, page, title, picturePages + key + 1, pages);
        painter.setPen(Qt::black);
        painter.setFont(SheetFont(13, true));
        const QRectF heading(area.left(), top, area.width(), page.Mm(8));
        painter.drawText(heading, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Lösungen"));
        top = heading.bottom() + page.Mm(3);
        painter.setFont(SheetFont(10));
        const double lineHeight = (area.bottom() - top) / kKeyLinesPerColumn;
        for (int line = 0; line < kKeyPerPage; ++line) {
            const int index = key * kKeyPerPage + line;
            if (index >= count)
                break;
            const int column = line / kKeyLinesPerColumn;
            const QRectF place(area.left() + column * area.width() / 2,
                               top + (line % kKeyLinesPerColumn) * lineHeight,
                               area.width() / 2 - page.Mm(3), lineHeight);
            painter.drawText(place, Qt::AlignLeft | Qt::AlignVCenter,
                             QStringLiteral("%1. %2").arg(index + 1).arg(
                                 Qt8(flowers[size_t(index)].profile.name)));
        }
    }
    return pages;
}

// ---- Auswertung ----

struct ReviewColumn {
    const char* title;
    double mm;
};
constexpr ReviewColumn kReviewColumns[] = {{"Nr.", 8},           {"Bild", 23},
                                           {"Blume", 30},        {"Frage", 37},
                                           {"Ihre Antwort", 28}, {"Richtige Antwort", 31},
                                           {"Bewertung", 23}};
constexpr int kPictureColumn = 1;
constexpr int kMarkColumn = 6;

// The mark of an answer, for 4 millimetres; none where the icon cannot be read.
QImage MarkIcon(bool right) {
    const int pixels = int(std::lround(4 * kPicturePixelsPerMm));
    try {
        return ReadPictureFor(right ? "correct.png" : "false.png", {pixels, pixels});
    } catch (const std::exception&) {
        return {};
    }
}

int PrintReview(QPainter& painter, const Page& page, const PrintedRun& run) {
    const QRectF area = page.Area();
    double total = 0;
    for (const ReviewColumn& column : kReviewColumns)
        total += column.mm;
    const double stretch = area.width() / page.Mm(total);
    std::vector<double> widths;
    for (const ReviewColumn& column : kReviewColumns)
        widths.push_back(page.Mm(column.mm) * stretch);
    const double pad = page.Mm(1.2);
    const double thumbnail = page.Mm(15); // 20 × 15 millimetres
    const QImage right = MarkIcon(true);
    const QImage wrong = MarkIcon(false);

    // The cells of a row as texts (the picture and the mark drawn besides).
    auto cells = [](const PrintedRun::Row& row) {
        return std::vector<QString>{QString::number(row.number),
                                    QString(),
                                    row.flower.empty() ? QStringLiteral("–") : Qt8(row.flower),
                                    Qt8(row.question),
                                    Qt8(row.answer),
                                    Qt8(row.rightAnswer),
                                    row.right ? QStringLiteral("richtig")
                                              : QStringLiteral("falsch")};
    };
    const bool pictures =
        std::any_of(run.rows.begin(), run.rows.end(),
                    [](const PrintedRun::Row& row) { return !row.picture.empty(); });
    auto rowHeight = [&](const PrintedRun::Row& row) {
        double height = pictures ? thumbnail : 0;
        const std::vector<QString> texts = cells(row);
        for (size_t column = 0; column < texts.size(); ++column) {
            if (column == size_t(kPictureColumn))
                continue;
            double width = widths[column] - 2 * pad;
            if (column == size_t(kMarkColumn))
                width -= page.Mm(5);
            height = std::max(height, Text(page, texts[column].toHtmlEscaped(), 8, width).Height());
        }
        return height + 2 * pad;
    };

    // The rows, page by page; the head of the table on every page.
    const QString title = QStringLiteral("Petalix – Auswertung");
    std::vector<std::vector<size_t>> pages(1);
    {
        const double first = page.Mm(7 + 4) + page.Mm(22); // head, kind and result, table head
        const double later = page.Mm(7 + 4) + page.Mm(8);
        double used = first;
        for (size_t i = 0; i < run.rows.size(); ++i) {
            const double height = rowHeight(run.rows[i]);
            if (used + height > area.height() && !pages.back().empty()) {
                pages.emplace_back();
                used = later;
            }
            pages.back().push_back(i);
            used += height;
        }
    }
    const int count = int(pages.size());
    for (int number = 1; number <= count; ++number) {
        if (number > 1)
            NextPage(page.Device());
        double top = DrawHead(painter, page, title, number, count);
        if (number == 1) {
            const QString heading =
                QStringLiteral("<p style=\"font-size:13pt\"><b>Auswertung: %1</b></p>"
                               "<p style=\"margin-top:4px\">%2</p>")
                    .arg(Html(run.kind), Html(run.result));
            Text text(page, heading, 10, area.width());
            text.Draw(painter, {area.left(), top});
            top += std::max(text.Height(), page.Mm(14)) + page.Mm(4);
        }
        // The table's head.
        double x = area.left();
        painter.setFont(SheetFont(8, true));
        painter.setPen(Qt::black);
        const double headHeight = page.Mm(6);
        for (size_t column = 0; column < widths.size(); ++column) {
            painter.fillRect(QRectF(x, top, widths[column], headHeight), QColor(230, 230, 230));
            painter.drawText(QRectF(x + pad, top, widths[column] - 2 * pad, headHeight),
                             Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                             QString::fromUtf8(kReviewColumns[column].title));
            x += widths[column];
        }
        top += headHeight;
        for (size_t index : pages[size_t(number - 1)]) {
            const PrintedRun::Row& row = run.rows[index];
            const double height = rowHeight(row);
            if (!row.right)
                painter.fillRect(QRectF(area.left(), top, area.width(), height), kWrongRow);
            const std::vector<QString> texts = cells(row);
            x = area.left();
            for (size_t column = 0; column < widths.size(); ++column) {
                const QRectF cell(x + pad, top + pad, widths[column] - 2 * pad, height - 2 * pad);
                if (column == size_t(kPictureColumn)) {
                    if (!row.picture.empty())
                        DrawPicture(painter, page, row.picture,
                                    QRectF(cell.topLeft(), QSizeF(cell.width(), thumbnail)));
                } else if (column == size_t(kMarkColumn)) {
                    const QImage& icon = row.right ? right : wrong;
                    if (!icon.isNull())
                        painter.drawImage(QRectF(cell.left(), cell.top(), page.Mm(4), page.Mm(4)),
                                          icon);
                    QString html = texts[column].toHtmlEscaped();
                    if (!row.right)
                        html = QStringLiteral("<b>%1</b>").arg(html);
                    Text(page, html, 8, cell.width() - page.Mm(5))
                        .Draw(painter, {cell.left() + page.Mm(5), cell.top()});
                } else {
                    Text(page, texts[column].toHtmlEscaped(), 8, cell.width())
                        .Draw(painter, cell.topLeft());
                }
                x += widths[column];
            }
            top += height;
            painter.setPen(QPen(kFrameColor, page.Mm(0.15)));
            painter.drawLine(QPointF(area.left(), top), QPointF(area.right(), top));
        }
    }
    return count;
}

} // namespace

PrintedFlower PrintedFlowerOf(const TFlower& flower, const TFlowerFactsList& facts) {
    PrintedFlower printed;
    printed.picture = PictureFile(flower.Name, PicType::Color);
    printed.profile = ProfileOf(flower);
    if (const TFlowerFacts* found = FindFacts(facts, flower.Name))
        printed.facts = FactLines(*found);
    return printed;
}

PrintedRun PrintedRunOf(const FinishedRun& run, const TFlowers& flowers) {
    PrintedRun printed;
    printed.kind = std::string(RulesOf(run.kind).title);
    printed.result = run.record.ResultLine();
    const bool aboutOne = RulesOf(run.kind).AboutOneFlower();
    for (const RecordEntry& entry : run.record.Entries()) {
        PrintedRun::Row row;
        row.number = entry.number;
        if (aboutOne && entry.flower >= 0 && size_t(entry.flower) < flowers.size()) {
            const TFlower& flower = flowers[size_t(entry.flower)];
            row.flower = TrimUtf8(flower.Name);
            row.picture = PictureFile(flower.Name, PicType::Color);
        }
        row.question = entry.question;
        row.answer = entry.answer;
        row.rightAnswer = entry.rightAnswer;
        row.right = entry.right;
        printed.rows.push_back(std::move(row));
    }
    return printed;
}

void SetUpPrinter(QPrinter& printer, const QString& documentName) {
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
    printer.setDocName(documentName);
    printer.setCreator(QStringLiteral("Petalix"));
}

int PageCount(FlowerSheet sheet, int flowers) {
    if (sheet == FlowerSheet::Profiles)
        return std::max(1, (flowers + kCardsPerPage - 1) / kCardsPerPage);
    return PicturePages(flowers) + KeyPages(flowers);
}

int PrintFlowers(QPagedPaintDevice& device, const std::vector<PrintedFlower>& flowers,
                 FlowerSheet sheet) {
    QPainter painter;
    Begin(painter, device);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const Page page(device);
    const int pages = sheet == FlowerSheet::Profiles ? PrintProfiles(painter, page, flowers)
                                                     : PrintWorksheet(painter, page, flowers);
    painter.end();
    return pages;
}

int PrintRun(QPagedPaintDevice& device, const PrintedRun& run) {
    QPainter painter;
    Begin(painter, device);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const Page page(device);
    const int pages = PrintReview(painter, page, run);
    painter.end();
    return pages;
}
