#include "ui/common/flower_details.h"

#include "quiz/profile.h"
#include "ui/common/text.h"

#include <QFormLayout>
#include <QLabel>
#include <QStringList>
#include <QVBoxLayout>

namespace {

// Poisonous: a warning sign and dark red; protected: a paragraph sign and dark green. The sign and
// the bold type tell it where colour is not seen; a screen reader hears the word before it.
const QColor kPoisonColor{170, 0, 0};
const QColor kProtectedColor{0, 105, 40};

QString Sign(FactMark mark) {
    switch (mark) {
    case FactMark::Poisonous:
        return QStringLiteral("⚠ ");
    case FactMark::Protected:
        return QStringLiteral("§ ");
    case FactMark::None:
    case FactMark::Picture:
        break;
    }
    return {};
}

QString Spoken(FactMark mark) {
    switch (mark) {
    case FactMark::Poisonous:
        return QStringLiteral("Warnung – ");
    case FactMark::Protected:
        return QStringLiteral("Hinweis – ");
    case FactMark::None:
    case FactMark::Picture:
        break;
    }
    return {};
}

} // namespace

QString PictureNote(const TFlowerFacts* facts) {
    if (!facts)
        return {};
    for (const TFactLine& line : FactLines(*facts))
        if (line.Mark == FactMark::Picture)
            return Qt8(line.Text);
    return {};
}

FlowerDetails::FlowerDetails(QWidget* parent) : QWidget(parent) {
    setAccessibleName(QStringLiteral("Angaben zur Blume"));
    laName = PlainLabel("laName");
    laName->setWordWrap(true);
    laName->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont heading = laName->font();
    heading.setBold(true);
    heading.setPointSizeF(heading.pointSizeF() * 1.4);
    laName->setFont(heading);

    form_ = new QFormLayout;
    form_->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form_->setRowWrapPolicy(QFormLayout::DontWrapRows);
    form_->setContentsMargins(0, 0, 0, 0);
    profile_ = {AddRow(QStringLiteral("Kurzer Name"), "laShort", "laShortCaption"),
                AddRow(QStringLiteral("Vereinfachter Name"), "laSimple", "laSimpleCaption"),
                AddRow(QStringLiteral("Wissenschaftlich"), "laSci", "laSciCaption"),
                AddRow(QStringLiteral("Andere Namen"), "laAltNames", "laAltNamesCaption"),
                AddRow(QStringLiteral("Farben"), "laColors", "laColorsCaption"),
                AddRow(QStringLiteral("Blütezeit"), "laMonths", "laMonthsCaption"),
                AddRow(QStringLiteral("Jahreszeiten"), "laSeasons", "laSeasonsCaption")};
    facts_ = {AddRow(QStringLiteral("Familie"), "laFamily", "laFamilyCaption"),
              AddRow(QStringLiteral("Herkunft"), "laOrigin", "laOriginCaption"),
              AddRow(QStringLiteral("Standort"), "laHabitat", "laHabitatCaption"),
              AddRow(QStringLiteral("Giftig"), "laPoisonous", "laPoisonousCaption"),
              AddRow(QStringLiteral("Geschützt"), "laProtected", "laProtectedCaption")};

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(laName);
    layout->addLayout(form_);
    layout->addStretch(1);
    Show(nullptr, nullptr);
}

FlowerDetails::Row FlowerDetails::AddRow(const QString& caption, const char* valueName,
                                         const char* captionName) {
    Row row;
    row.text = caption;
    row.caption = PlainLabel(captionName);
    row.caption->setText(caption + u':');
    row.caption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    row.value = PlainLabel(valueName);
    row.value->setWordWrap(true);
    row.value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    form_->addRow(row.caption, row.value);
    return row;
}

void FlowerDetails::SetRow(Row& row, const QString& text, FactMark mark, const QString& source) {
    row.caption->setText(Sign(mark) + row.text + u':');
    row.value->setText(text);
    row.value->setAccessibleName(Spoken(mark) + row.text + QStringLiteral(": ") + text);
    row.value->setToolTip(source.isEmpty() ? QString()
                                           : ToolTipText(QStringLiteral("Quelle: ") + source));
    QFont font = this->font();
    font.setBold(mark == FactMark::Poisonous || mark == FactMark::Protected);
    row.value->setFont(font);
    row.caption->setFont(font);
    QPalette palette;
    if (mark == FactMark::Poisonous || mark == FactMark::Protected) {
        palette = row.value->palette();
        palette.setColor(QPalette::WindowText,
                         mark == FactMark::Poisonous ? kPoisonColor : kProtectedColor);
    }
    row.value->setPalette(palette);
    row.caption->setPalette(palette);
    form_->setRowVisible(row.value, true);
}

void FlowerDetails::HideRow(Row& row) {
    row.value->clear();
    row.value->setAccessibleName(QString());
    row.value->setToolTip(QString());
    form_->setRowVisible(row.value, false);
}

void FlowerDetails::Show(const TFlower* flower, const TFlowerFacts* facts) {
    if (!flower) {
        laName->setText(QStringLiteral("Keine Blume ausgewählt"));
        laName->setAccessibleName(laName->text());
        for (Row& row : profile_)
            SetRow(row, Qt8(kNoFact));
        for (Row& row : facts_)
            HideRow(row);
        return;
    }
    const FlowerProfile profile = ProfileOf(*flower);
    laName->setText(Qt8(profile.name));
    laName->setAccessibleName(QStringLiteral("Name: ") + laName->text());
    const std::vector<ProfileLine> lines = profile.Lines();
    for (size_t i = 0; i < profile_.size() && i < lines.size(); ++i)
        SetRow(profile_[i], Qt8(lines[i].text));
    // Botanical names are set in italics.
    QFont sci = font();
    sci.setItalic(profile.hasSciName);
    profile_[2].value->setFont(sci);

    for (Row& row : facts_)
        HideRow(row);
    if (!facts)
        return;
    for (const TFactLine& line : FactLines(*facts)) {
        const QString label = Qt8(line.Label);
        for (Row& row : facts_)
            if (row.text == label)
                SetRow(row, Qt8(line.Text), line.Mark, Qt8(line.Source));
    }
}

QString FlowerDetails::Text() const {
    QStringList lines{laName->text()};
    for (const Row& row : profile_)
        lines << row.value->accessibleName();
    for (const Row& row : facts_)
        if (!row.value->text().isEmpty())
            lines << row.value->accessibleName();
    return lines.join(u'\n');
}
