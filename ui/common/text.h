#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QString>
#include <QTextDocument>
#include <QWidget>

#include <string_view>

// The engine's texts are UTF-8; the windows show them as QString.
inline QString Qt8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A tooltip that shows `text` as it stands. Qt reads a tooltip as HTML where it looks like HTML
// (Qt::mightBeRichText: a tag such as "<b>" or "<img" before the first line break), so a name from
// a file could be set in bold or make Qt load an "image". The text is therefore always handed over
// as HTML, escaped; an empty text stays empty (no tooltip).
inline QString ToolTipText(const QString& text) {
    return text.isEmpty() ? QString() : Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal);
}

// The caption of a check box or button showing `text` as it stands: Qt takes "&" in a caption as
// the mark of an access key (hidden, the next letter underlined and bound to Alt), so every "&"
// is doubled. CaptionText gives the text back.
inline QString ButtonCaption(QString text) {
    return text.replace(u'&', QStringLiteral("&&"));
}
inline QString CaptionText(QString caption) {
    return caption.replace(QStringLiteral("&&"), QStringLiteral("&"));
}

// Captions `button` with `text` as it stands (ButtonCaption) and names it for screen readers with
// the text without the blanks around it: " Weiß" stays the caption, "Weiß" is what is read.
inline void SetButtonCaption(QAbstractButton* button, const QString& text) {
    button->setText(ButtonCaption(text));
    button->setAccessibleName(text.trimmed());
}

// Names every button and check box under `root` whose caption has blanks around it (" Weiß",
// " Blume 1") with its caption without them, for screen readers; the captions stay as they are.
// A caption changed later is set with SetButtonCaption.
inline void NameButtonsWithoutPadding(QWidget* root) {
    for (QAbstractButton* button : root->findChildren<QAbstractButton*>()) {
        const QString text = CaptionText(button->text());
        if (button->accessibleName().isEmpty() && text != text.trimmed())
            button->setAccessibleName(text.trimmed());
    }
}

// A label named `objectName` that shows its text as it stands: a text from a file is never read as
// HTML (Qt's automatic format would, and would load the "images" it names).
inline QLabel* PlainLabel(const char* objectName, const QString& text = {}) {
    auto* label = new QLabel(text);
    label->setObjectName(QLatin1String(objectName));
    label->setTextFormat(Qt::PlainText);
    return label;
}
