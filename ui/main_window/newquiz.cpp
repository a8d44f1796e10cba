// Setting the main window up for a quiz kind: heading, description, the kind's answer controls and
// the title picture. What the window shows for a kind comes from the kind's description.

#include "catalogue/names.h"
#include "quiz/kinds.h"
#include "ui/common/errors.h"
#include "ui/main_window/petalix.h"
#include "ui/common/pictures.h"
#include "ui/common/text.h"
#include "ui_petalix.h"

#include <QCheckBox>

void TfPetalix::SelectQuiz(QuizKind kind) {
    run_.SelectKind(kind);
    ClearSolution();
    // The kind may have taken the mark off "Vereinfachte Namen" or the tick off " Bilder
    // anzeigen".
    ShowSettings();
    NewQuiz(kind, run_.Settings().picType);
}

// The list check box, then the drop-down list or the typed-name field, emptied.
void TfPetalix::ShowNameAnswer() {
    ui->cbList->show();
    if (ui->cbList->isChecked()) {
        ui->cobNames->clear();
        ui->cobNames->setCurrentIndex(-1);
        ui->cobNames->show();
    } else {
        ui->edName->clear();
        ui->edName->show();
    }
}

// The six flower check boxes, unticked, captioned "Blume 1" to "Blume 6".
void TfPetalix::ShowFlowerBoxes() {
    for (std::size_t p = 0; p < cbFlowers.size(); ++p) {
        cbFlowers[p]->setChecked(false);
        cbFlowers[p]->setText(QStringLiteral("Blume %1").arg(p + 1));
        cbFlowers[p]->show();
    }
}

// The title picture is shown in `picType` unless the kind asks for gray; the caller's setting is
// never changed.
void TfPetalix::NewQuiz(QuizKind kind, PicType picType) {
    const KindRules& quizKind = RulesOf(kind);

    ui->stTitle->setText(QStringLiteral("Petalix: ") + Qt8(quizKind.title) + QStringLiteral("."));

    for (QCheckBox* box : cbSeasons)
        box->hide();
    for (std::size_t p = 0; p < 6; ++p) {
        cbFlowers[p]->hide();
        cbColors[p]->hide();
    }
    ui->cobNames->hide();
    ui->edName->hide();
    ui->cbList->hide();
    ui->imFlower->show();
    ui->cbPicture->hide();

    ui->edQuestion->setText(Qt8(quizKind.description));
    switch (quizKind.answer) {
    case AnswerControl::Name:
        if (quizKind.nameListOffered) {
            ShowNameAnswer();
        } else {
            ui->edName->clear();
            ui->edName->show();
        }
        break;
    case AnswerControl::Flowers:
        // With the six-picture window always in use, the main window shows no answer control.
        if (quizKind.MainWindowFlowerBoxes())
            ShowFlowerBoxes();
        break;
    case AnswerControl::Colors:
        for (QCheckBox* box : cbColors) {
            box->setChecked(false);
            box->show();
        }
        break;
    case AnswerControl::Seasons:
        for (QCheckBox* box : cbSeasons) {
            box->setChecked(false);
            box->show();
        }
        break;
    }
    if (quizKind.picturesOffered)
        ui->cbPicture->show();
    FitCaptions();

    // A title picture that cannot be loaded is reported and the picture stays empty; the set-up
    // goes on, so that the window is ready for the kind in any case.
    try {
        LoadPicture(ui->imFlower,
                    PictureFile(kTitlePicture, PictureTypeFor(quizKind.titlePicture, picType)));
    } catch (const std::exception& error) {
        ui->imFlower->clear();
        errors_.Report(ErrorText(error));
    }

    for (int row = 0; row < ui->sgEval->rowCount(); ++row)
        ui->sgEval->item(row, 1)->setText(QString());
    ui->imEval->hide();
    ui->imEval->setAccessibleName(QStringLiteral("Bewertung")); // no answer is marked
    ui->mOptions->setEnabled(true);
    ShowRunPhase();
    // Return starts the run.
    ui->btQuestion->setFocus(Qt::OtherFocusReason);
}
