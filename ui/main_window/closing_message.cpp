#include "ui/main_window/closing_message.h"

#include "quiz/run.h"
#include "ui/common/message_box.h"
#include "ui/common/text.h"

#include <QMessageBox>
#include <QPushButton>

ClosingChoice ShowClosingMessage(QWidget* parent, const QuizRun& run) {
    const RunRecord& review = run.Record();
    if (review.Entries().empty()) {
        // Every question was dropped: the run ends without having asked anything.
        QStringList text{QStringLiteral("Es konnte keine Frage gestellt werden, weil diese Bilder "
                                        "nicht geladen werden konnten:")};
        for (const std::string& picture : run.FailedPictures())
            text << QStringLiteral("• ") + Qt8(picture);
        ShowInformation(parent, QStringLiteral("Petalix"), text.join(u'\n'));
        return ClosingChoice::Nothing;
    }
    QMessageBox box(QMessageBox::Information, QStringLiteral("Petalix"),
                    QStringLiteral("Alle Fragen gestellt. Ende des Quizes."), QMessageBox::Ok,
                    parent);
    box.setInformativeText(Qt8(review.ResultLine()));
    QPushButton* reviewButton =
        box.addButton(QStringLiteral("Auswertung…"), QMessageBox::ActionRole);
    reviewButton->setObjectName(QStringLiteral("btReview"));
    QPushButton* newRunButton =
        box.addButton(QStringLiteral("Neuer Durchgang"), QMessageBox::ActionRole);
    newRunButton->setObjectName(QStringLiteral("btNewRun"));
    newRunButton->setToolTip(
        QStringLiteral("Dieselbe Quizart noch einmal, bereit zum Start, wie aus dem Menü gewählt."));
    newRunButton->setAccessibleDescription(newRunButton->toolTip());
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    // The Return that answered the last question, held, does not close the message as well.
    PrepareMessageBox(box);
    box.exec();
    if (box.clickedButton() == reviewButton)
        return ClosingChoice::Review;
    if (box.clickedButton() == newRunButton)
        return ClosingChoice::NewRun;
    return ClosingChoice::Nothing;
}
