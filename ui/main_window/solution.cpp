// Learning from every answer. After a wrong answer the mark of the last answer tells the right one
// (as tooltip and to screen readers); with "Lösung zeigen" marked the window also shows it until
// the next question: a line below the answer controls, the right boxes' captions in green, and in
// kind 2 the asked flower's picture. The closing message of a run repeats the result and lists
// every question.

#include "catalogue/names.h"
#include "quiz/kinds.h"
#include "ui/common/errors.h"
#include "ui/main_window/petalix.h"
#include "ui/common/pictures.h"
#include "ui/common/text.h"
#include "ui_petalix.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace {

// The solution line: below the tallest answer group (the flower boxes end at 232), left of the
// picture, above the bottom of the window.
constexpr QRect kSolutionArea{8, 240, 456, 76};

const QColor kRightColor{0, 110, 0};

} // namespace

void TfPetalix::SetUpSolution() {
    laSolution = new QLabel(ui->centralwidget);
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

void TfPetalix::mOptionsSolutionClick() {
    Guarded(errors_, [this] { ui->mOptionsSolution->setChecked(!ui->mOptionsSolution->isChecked()); });
}

void TfPetalix::ShowRightAnswer(const Verdict& verdict) {
    const QString solution =
        verdict.right ? QString() : QStringLiteral("Richtige Antwort: ") + Qt8(verdict.rightAnswer);
    ui->imEval->setToolTip(solution);
    ui->imEval->setAccessibleDescription(solution);
    if (verdict.right || !ui->mOptionsSolution->isChecked())
        return;

    laSolution->setText(solution);
    laSolution->show();

    // The right boxes of the answer group on show.
    const KindRules& kind = run_.Rules();
    std::vector<QCheckBox*> group;
    if (kind.answer == AnswerControl::Colors)
        group.assign(cbColors.begin(), cbColors.end());
    else if (kind.answer == AnswerControl::Seasons)
        group.assign(cbSeasons.begin(), cbSeasons.end());
    else if (kind.MainWindowFlowerBoxes())
        group.assign(cbFlowers.begin(), cbFlowers.end());
    for (size_t i = 0; i < group.size(); ++i) {
        if (!verdict.rightTicks[i])
            continue;
        QPalette palette = group[i]->palette();
        palette.setColor(QPalette::WindowText, kRightColor);
        group[i]->setPalette(palette);
        markedBoxes_.push_back(group[i]);
    }

    // The six pictures have closed: the main window shows the flower that was asked for.
    if (!verdict.rightPicture.empty()) {
        const QPixmap before = ui->imFlower->pixmap();
        try {
            LoadPicture(ui->imFlower, verdict.rightPicture);
            if (!pictureReplaced_)
                savedPicture_ = before;
            pictureReplaced_ = true;
        } catch (const std::exception& error) {
            errors_.Report(ErrorText(error));
        }
    }
}

void TfPetalix::ClearSolution() {
    ui->imEval->setToolTip(QString());
    ui->imEval->setAccessibleDescription(QString());
    laSolution->hide();
    laSolution->clear();
    for (QCheckBox* box : markedBoxes_)
        box->setPalette(QPalette());
    markedBoxes_.clear();
    if (pictureReplaced_) {
        ui->imFlower->setPixmap(savedPicture_);
        savedPicture_ = QPixmap();
        pictureReplaced_ = false;
    }
}

void TfPetalix::ShowClosingMessage() {
    const RunReview& review = run_.Review();
    if (review.Entries().empty()) {
        // Every question was dropped: the run ends without having asked anything.
        QStringList text{QStringLiteral("Es konnte keine Frage gestellt werden, weil diese Bilder "
                                        "nicht geladen werden konnten:")};
        for (const std::string& picture : run_.FailedPictures())
            text << QStringLiteral("• ") + Qt8(picture);
        QMessageBox::information(this, QStringLiteral("Petalix"), text.join(u'\n'));
        return;
    }
    QMessageBox box(QMessageBox::Information, QStringLiteral("Petalix"),
                    QStringLiteral("Alle Fragen gestellt. Ende des Quizes."), QMessageBox::Ok,
                    this);
    box.setInformativeText(Qt8(review.ResultLine()));
    // The review opens once the message has closed, so that the message stays as it is.
    QPushButton* reviewButton =
        box.addButton(QStringLiteral("Auswertung…"), QMessageBox::ActionRole);
    reviewButton->setObjectName(QStringLiteral("btReview"));
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
    if (box.clickedButton() == reviewButton)
        QTimer::singleShot(0, this, [this] { Guarded(errors_, [this] { OpenReview(); }); });
}
