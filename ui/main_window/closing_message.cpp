#include "ui/main_window/closing_message.h"

#include "quiz/run.h"
#include "ui/common/text.h"

#include <QMessageBox>
#include <QPushButton>

bool ShowClosingMessage(QWidget* parent, const QuizRun& run) {
    const RunRecord& review = run.Record();
    if (review.Entries().empty()) {
        // Every question was dropped: the run ends without having asked anything.
        QStringList text{QStringLiteral("Es konnte keine Frage gestellt werden, weil diese Bilder "
                                        "nicht geladen werden konnten:")};
        for (const std::string& picture : run.FailedPictures())
            text << QStringLiteral("• ") + Qt8(picture);
        QMessageBox::information(parent, QStringLiteral("Petalix"), text.join(u'\n'));
        return false;
    }
    QMessageBox box(QMessageBox::Information, QStringLiteral("Petalix"),
                    QStringLiteral("Alle Fragen gestellt. Ende des Quizes."), QMessageBox::Ok,
                    parent);
    box.setInformativeText(Qt8(review.ResultLine()));
    QPushButton* reviewButton =
        box.addButton(QStringLiteral("Auswertung…"), QMessageBox::ActionRole);
    reviewButton->setObjectName(QStringLiteral("btReview"));
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
    return box.clickedButton() == reviewButton;
}
