// The menu commands of the main window: quiz kinds, options, help.

#include "ui/common/errors.h"
#include "ui/help/help_opener.h"
#include "ui/main_window/petalix.h"
#include "ui_petalix.h"

#include <QAction>
#include <QInputDialog>
#include <QMessageBox>
#include <QRegularExpression>

#include <stdexcept>

namespace {

// The number of questions typed into the input box. Throws std::runtime_error with a German
// message for text that is no whole number or a number beyond 32 bits. Whether the number makes a
// quiz is the run's to say.
int ParseQuestionCount(const QString& text, int current) {
    bool converted = false;
    const int count = text.toInt(&converted, 10);
    if (!converted) {
        static const QRegularExpression digits(QStringLiteral(R"(^\s*[+-]?[0-9]+\s*$)"));
        if (digits.match(text).hasMatch())
            throw std::runtime_error(
                QStringLiteral("Die Zahl „%1“ liegt außerhalb des zulässigen Bereichs "
                               "(1 bis 2147483647). Es bleibt bei %2 Fragen.")
                    .arg(text)
                    .arg(current)
                    .toStdString());
        throw std::runtime_error(
            QStringLiteral("„%1“ ist keine ganze Zahl. Bitte die Anzahl der Fragen in Ziffern "
                           "eingeben. Es bleibt bei %2 Fragen.")
                .arg(text)
                .arg(current)
                .toStdString());
    }
    return count;
}

} // namespace

void TfPetalix::mQuizClick(QAction* item) {
    Guarded(errors_, [this, item] { SelectQuiz(KindFromNumber(item->data().toInt())); });
}

void TfPetalix::mQuizExitClick() {
    Guarded(errors_, [this] { close(); });
}

void TfPetalix::mOptionsQuestionsClick() {
    Guarded(errors_, [this] {
        const int current = run_.Settings().questionsWanted;
        bool accepted = false;
        const QString text = QInputDialog::getText(
            this, QStringLiteral("Petalix"), QStringLiteral("Anzahl der Fragen"), QLineEdit::Normal,
            QString::number(current), &accepted);
        if (!accepted || text.isEmpty())
            return;
        if (const auto refusal = run_.SetQuestionsWanted(ParseQuestionCount(text, current)))
            throw std::runtime_error(*refusal);
    });
}

// The marks of the options menu and the ticks of the two check boxes, as the settings are.
void TfPetalix::ShowSettings() {
    const RunSettings& settings = run_.Settings();
    ui->mOptionsFlowers20->setChecked(settings.list == FlowerList::Twenty);
    ui->mOptionsFlowers50->setChecked(settings.list == FlowerList::Fifty);
    ui->mOptionsFlowersAll->setChecked(settings.list == FlowerList::All);
    ui->mOptionsNamesShort->setChecked(settings.shortNames);
    ui->mOptionsNamesSimple->setChecked(settings.simpleNames);
    ui->mOptionsNamesSimple->setEnabled(run_.Rules().simpleNamesApply);
    ui->mOptionsGray->setChecked(settings.picType == PicType::Gray);
    ui->cbList->setChecked(settings.nameList);
    ui->cbPicture->setChecked(settings.pictures);
}

void TfPetalix::mOptionsFlowers20Click() {
    Guarded(errors_, [this] {
        run_.SetFlowerList(FlowerList::Twenty);
        ShowSettings();
    });
}
void TfPetalix::mOptionsFlowers50Click() {
    Guarded(errors_, [this] {
        run_.SetFlowerList(FlowerList::Fifty);
        ShowSettings();
    });
}
void TfPetalix::mOptionsFlowersAllClick() {
    Guarded(errors_, [this] {
        run_.SetFlowerList(FlowerList::All);
        ShowSettings();
    });
}

void TfPetalix::mOptionsNamesShortClick() {
    Guarded(errors_, [this] {
        run_.SetShortNames(!run_.Settings().shortNames);
        ShowSettings();
    });
}

void TfPetalix::mOptionsNamesSimpleClick() {
    Guarded(errors_, [this] {
        run_.SetSimpleNames(!run_.Settings().simpleNames);
        ShowSettings();
    });
}

void TfPetalix::mOptionsGrayClick() {
    Guarded(errors_, [this] {
        // The picture now shown is not reloaded.
        run_.SetPictureType(run_.Settings().picType == PicType::Gray ? PicType::Color
                                                                     : PicType::Gray);
        ShowSettings();
    });
}

void TfPetalix::mHelpHelpClick() {
    Guarded(errors_, [this] {
        // The desktop's application shows the page; where the desktop has none, the program's
        // help window. A page that cannot be shown is not reported.
        help_.Show(this);
    });
}

void TfPetalix::mHelpAboutClick() {
    Guarded(errors_, [this] {
        const QStringList lines = {
            QStringLiteral("Quiz über die bekanntesten europäischen Blumen:"),
            QStringLiteral(
                "Blumen erkennen, Blütenfarbe, Blütezeit, deutsche und wissenschaftliche Namen."),
            QString(),
            QStringLiteral("Version ") + QStringLiteral(PETALIX_VERSION),
        };
        QMessageBox::information(this, QStringLiteral("Über \"Petalix\""),
                                 lines.join(QStringLiteral("\r\n")));
    });
}
