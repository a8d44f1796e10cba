#include "autoplay.h"

#include "support/expected_answers.h"

#include "support.h"

#include "catalogue/names.h"
#include "ui/six_pictures/flowers.h"
#include "ui/main_window/petalix.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMessageBox>
#include <QTest>

std::array<bool, 6> RightTicks(const TfPetalix& w) {
    return ExpectedTicks(w.Run().State());
}

QString RightName(const TfPetalix& w) {
    return QString::fromStdString(ExpectedName(w.Run().State()));
}

WindowPlayer::WindowPlayer(Program& program, std::uint32_t seed)
    : program_(program), draws_(seed), responder_([this](QWidget* modal) { Respond(modal); }) {}

QStringList WindowPlayer::TakeMessages() {
    return std::exchange(messages_, {});
}

bool WindowPlayer::AnswerRightly() {
    return draws_.Random(2) == 0;
}

void WindowPlayer::Count() {
    ++answered_;
    if (onAnswered)
        onAnswered(answered_);
}

void WindowPlayer::Respond(QWidget* modal) {
    if (auto* six = qobject_cast<TfFlowers*>(modal)) {
        std::array<bool, 6> ticks = RightTicks(*program_.main);
        if (!AnswerRightly())
            for (bool& tick : ticks)
                tick = draws_.Random(2) == 1;
        for (size_t p = 0; p < 6; ++p)
            S(*six).cbFlowers[p]->setChecked(ticks[p]);
        QTest::mouseClick(S(*six).btAnswer, Qt::LeftButton);
        Count();
        return;
    }
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        messages_ << box->windowTitle() + "|" + box->text();
        box->accept();
        return;
    }
    messages_ << "unexpected window " + modal->objectName();
}

void WindowPlayer::AnswerInMainWindow() {
    TfPetalix& w = *program_.main;
    const MainView v = V(w);
    const bool right = AnswerRightly();
    switch (w.Run().Rules().answer) {
    case AnswerControl::Name: {
        if (v.edName->isHidden()) {
            const int entry = right ? v.cobNames->findText(RightName(w))
                                    : draws_.Random(v.cobNames->count() + 1) - 1;
            v.cobNames->setCurrentIndex(entry);
        } else {
            v.edName->setText(right ? RightName(w) : QStringLiteral("Unsinn"));
        }
        break;
    }
    case AnswerControl::Flowers:
    case AnswerControl::Colors:
    case AnswerControl::Seasons: {
        std::array<bool, 6> ticks = RightTicks(w);
        if (!right)
            for (bool& tick : ticks)
                tick = draws_.Random(2) == 1;
        const auto kind = w.Run().Rules().answer;
        for (size_t p = 0; p < 6; ++p) {
            if (kind == AnswerControl::Flowers)
                v.cbFlowers[p]->setChecked(ticks[p]);
            else if (kind == AnswerControl::Colors)
                v.cbColors[p]->setChecked(ticks[p]);
            else if (p < 4)
                v.cbSeasons[p]->setChecked(ticks[p]);
        }
        break;
    }
    }
}

void WindowPlayer::Step() {
    TfPetalix& w = *program_.main;
    const bool answering = w.Run().Phase() == RunPhase::Asking;
    if (answering)
        AnswerInMainWindow();
    QTest::mouseClick(V(w).btQuestion, Qt::LeftButton);
    if (answering)
        Count();
    // What the program's event loop does between two clicks: posted events and deferred deletes.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

int WindowPlayer::PlayRun(int kind, bool nameList, bool pictures, int maxSteps) {
    TfPetalix& w = *program_.main;
    w.findChild<QAction*>(QStringLiteral("mQuiz%1").arg(kind))->trigger();
    if (!V(w).cbList->isHidden())
        V(w).cbList->setChecked(nameList);
    if (!V(w).cbPicture->isHidden())
        V(w).cbPicture->setChecked(pictures);
    const int before = answered_;
    for (int step = 0; step < maxSteps; ++step) {
        const RunPhase phase = w.Run().Phase();
        if (phase == RunPhase::Over)
            return answered_ - before;
        Step();
        // A refused start leaves the run where it was.
        if (phase == RunPhase::Ready && w.Run().Phase() == RunPhase::Ready)
            return 0;
    }
    return -1;
}
