#include "newquiz.h"

#include "globals.h"
#include "kinds.h"
#include "names.h"
#include "petalix.h"
#include "pictures.h"

#include <QCheckBox>

namespace {

QString Qt8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Kinds 1 and 7: the list check box, then the drop-down list or the typed-name field, emptied.
void ShowNameAnswer(TfPetalix& w) {
    w.cbList->show();
    if (w.cbList->isChecked()) {
        w.cobNames->clear();
        w.cobNames->setCurrentIndex(-1);
        w.cobNames->show();
    } else {
        w.edName->clear();
        w.edName->show();
    }
}

// Kinds 4 and 6: the six flower check boxes, unticked, captioned "Blume 1" to "Blume 6".
void ShowFlowerBoxes(const std::array<QCheckBox*, 6>& flowerBoxes) {
    for (std::size_t p = 0; p < flowerBoxes.size(); ++p) {
        flowerBoxes[p]->setChecked(false);
        flowerBoxes[p]->setText(QStringLiteral("Blume %1").arg(p + 1));
        flowerBoxes[p]->show();
    }
}

} // namespace

void NewQuiz(int kind, std::string picType, const std::array<QCheckBox*, 4>& seasonBoxes,
             const std::array<QCheckBox*, 6>& colorBoxes,
             const std::array<QCheckBox*, 6>& flowerBoxes) {
    TfPetalix& w = *fPetalix;
    const QuizKind& quizKind = QuizKindOf(kind);

    w.stTitle->setText(QStringLiteral("Petalix: ") + Qt8(quizKind.title) + QStringLiteral("."));

    for (QCheckBox* box : seasonBoxes)
        box->hide();
    for (std::size_t p = 0; p < 6; ++p) {
        flowerBoxes[p]->hide();
        colorBoxes[p]->hide();
    }
    w.cobNames->hide();
    w.edName->hide();
    w.cbList->hide();
    w.imFlower->show();
    w.cbPicture->hide();

    w.edQuestion->setText(Qt8(quizKind.description));
    switch (kind) {
    case 1:
        ShowNameAnswer(w);
        break;
    case 2:
        // The answer is given in the six-picture window.
        break;
    case 3:
        for (QCheckBox* box : colorBoxes) {
            box->setChecked(false);
            box->show();
        }
        w.cbPicture->show();
        picType = kPicGray;
        break;
    case 4:
        ShowFlowerBoxes(flowerBoxes);
        w.cbPicture->show();
        picType = kPicGray;
        break;
    case 5:
        for (QCheckBox* box : seasonBoxes) {
            box->setChecked(false);
            box->show();
        }
        w.cbPicture->show();
        break;
    case 6:
        ShowFlowerBoxes(flowerBoxes);
        w.cbPicture->show();
        break;
    case 7:
        ShowNameAnswer(w);
        w.cbPicture->show();
        break;
    case 8:
        w.edName->clear();
        w.edName->show();
        w.cbPicture->setChecked(false);
        w.cbPicture->show();
        break;
    }
    w.FitCaptions();

    LoadPicture(w.imFlower, PictureFile(kTitlePicture, picType));

    for (int row = 0; row < w.sgEval->rowCount(); ++row)
        w.sgEval->item(row, 1)->setText(QString());
    w.imEval->hide();
    w.imEval->setAccessibleName(QStringLiteral("Bewertung")); // no answer is marked
    w.mOptions->setEnabled(true);
    w.btQuestion->setText(QStringLiteral("Start"));
    w.btQuestion->setEnabled(true);
}
