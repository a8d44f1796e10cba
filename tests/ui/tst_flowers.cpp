// The six-picture window: layout, frame, tab order, closing with "Antwort", and captions that
// grow with long flower names.

#include "support.h"

#include "ui/six_pictures/flowers.h"
#include "ui/main_window/petalix.h"

#include <QApplication>
#include <QWindow>
#include <QtTest>

class FlowersWindowTest : public UiFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void layout_data();
    void layout();
    void windowHasNoTitleButtons();
    void minimisedWhileOpenComesBack();
    void arraysInPlaceOrder();
    void opensWithFocusOnAnswerThenBoxesInOrder();
    void answerClosesWithTicksKept_data();
    void answerClosesWithTicksKept();
    void longCaptionsGrowWithinColumn_data();
    void longCaptionsGrowWithinColumn();
    void captionChangedWhileShownIsFitted();

private:
};

void FlowersWindowTest::init() {
    StartProgram();
}

void FlowersWindowTest::cleanup() {
    FinishProgram();
}

void FlowersWindowTest::layout_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place"); // width is the least width of a caption
    QTest::addColumn<QString>("text");

    QTest::newRow("laQuestion") << "laQuestion" << QRect(10, 10, 42, 23) << "Frage";
    const int columns[] = {10, 249, 488};
    for (int p = 0; p < 6; ++p) {
        const int left = columns[p % 3];
        const int top = p < 3 ? 48 : 248;
        const QString n = QString::number(p + 1);
        QTest::addRow("imFlower%d", p + 1) << "imFlower" + n << QRect(left, top, 200, 150) << "";
        QTest::addRow("cbFlower%d", p + 1)
            << "cbFlower" + n << QRect(left, top + 160, 82, 24) << " Blume " + n;
    }
    QTest::newRow("btAnswer") << "btAnswer" << QRect(712, 401, 94, 31) << "Antwort";
}

void FlowersWindowTest::layout() {
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(QString, text);
    TfFlowers& f = *program_.flowers;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));

    auto* control = f.findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(control->pos(), place.topLeft());
    QCOMPARE(control->height(), place.height());
    QVERIFY(control->width() >= place.width());
    QVERIFY(!control->isHidden());
    QVERIFY(f.rect().contains(control->geometry()));
    if (auto* label = qobject_cast<QLabel*>(control)) {
        QCOMPARE(label->text(), text);
        QVERIFY(label->width() >= label->sizeHint().width());
    }
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        QCOMPARE(button->text(), text);
        QVERIFY(button->width() >= button->sizeHint().width());
    }
    if (name.startsWith("imFlower")) {
        // Drawn at its own size from the top-left corner.
        QCOMPARE(static_cast<QLabel*>(control)->alignment(), Qt::AlignLeft | Qt::AlignTop);
        QVERIFY(!static_cast<QLabel*>(control)->hasScaledContents());
    }
    if (name.startsWith("cbFlower"))
        QCOMPARE(control->font().pixelSize(), 15);
    else
        QCOMPARE(control->font().pixelSize(), 17);
    f.hide();
}

void FlowersWindowTest::windowHasNoTitleButtons() {
    TfFlowers& f = *program_.flowers;
    QCOMPARE(f.objectName(), "fFlowers");
    QCOMPARE(f.windowTitle(), "Petalix");
    QCOMPARE(f.size(), QSize(810, 440));
    QCOMPARE(f.pos(), QPoint(386, 277));
    QVERIFY(!f.isVisible());
    const Qt::WindowFlags flags = f.windowFlags();
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
    QVERIFY(flags & Qt::CustomizeWindowHint);
    QVERIFY(flags & Qt::WindowTitleHint);
    for (Qt::WindowType button :
         {Qt::WindowSystemMenuHint, Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint,
          Qt::WindowCloseButtonHint, Qt::WindowContextHelpButtonHint})
        QVERIFY(!(flags & button));
    // For window managers that read the buttons from the window type alone, the window asks to be
    // a torn-off menu first (Qt's X11 plugin writes _NET_WM_WINDOW_TYPE_MENU before _DIALOG).
    QVERIFY(f.windowHandle());
    QCOMPARE(f.windowHandle()->property("_q_xcb_wm_window_type").toInt(), 0x10);
}

// Minimised anyway while the player chooses (from the window manager's menu or a key), the window
// shows itself again: the blocked main window could not bring it back.
void FlowersWindowTest::minimisedWhileOpenComesBack() {
    TfFlowers& f = *program_.flowers;
    bool minimised = false;
    bool back = false;
    WhenModalOpens([&](QWidget* modal) {
        if (modal != &f)
            return;
        f.setWindowState(f.windowState() | Qt::WindowMinimized);
        minimised = f.isMinimized();
        back = QTest::qWaitFor([&] { return f.isVisible() && !f.isMinimized(); });
        QTest::mouseClick(S(f).btAnswer, Qt::LeftButton);
    });
    f.exec();

    QVERIFY(minimised);
    QVERIFY(back);
    QVERIFY(!f.isVisible()); // answered as always
}

void FlowersWindowTest::arraysInPlaceOrder() {
    TfFlowers& f = *program_.flowers;
    for (int p = 0; p < 6; ++p) {
        QCOMPARE(S(f).imFlowers[p]->objectName(), QString("imFlower%1").arg(p + 1));
        QCOMPARE(S(f).cbFlowers[p]->objectName(), QString("cbFlower%1").arg(p + 1));
        QCOMPARE(S(f).cbFlowers[p]->parentWidget(), &f);
        // The main window's boxes are other controls.
        QVERIFY(S(f).cbFlowers[p] != V(*program_.main).cbFlowers[p]);
    }
}

void FlowersWindowTest::opensWithFocusOnAnswerThenBoxesInOrder() {
    TfFlowers& f = *program_.flowers;
    QWidget* focusAtOpening = nullptr;
    QStringList reached;
    WhenModalOpens([&](QWidget* modal) {
        if (modal != &f)
            return;
        focusAtOpening = f.focusWidget();
        for (int i = 0; i < 7; ++i) {
            QTest::keyClick(f.focusWidget(), Qt::Key_Tab);
            reached << f.focusWidget()->objectName();
        }
        QTest::mouseClick(S(f).btAnswer, Qt::LeftButton);
    });
    f.exec();

    QCOMPARE(focusAtOpening, S(f).btAnswer);
    QCOMPARE(reached, (QStringList{"cbFlower1", "cbFlower2", "cbFlower3", "cbFlower4", "cbFlower5",
                                   "cbFlower6", "btAnswer"}));
}

void FlowersWindowTest::answerClosesWithTicksKept_data() {
    QTest::addColumn<QList<bool>>("ticks");
    QTest::newRow("none") << QList<bool>{false, false, false, false, false, false};
    QTest::newRow("one") << QList<bool>{false, false, false, false, true, false};
    QTest::newRow("two") << QList<bool>{true, false, true, false, false, false};
    QTest::newRow("all six") << QList<bool>{true, true, true, true, true, true};
}

void FlowersWindowTest::answerClosesWithTicksKept() {
    QFETCH(QList<bool>, ticks);
    TfFlowers& f = *program_.flowers;
    bool clicked = false;
    WhenModalOpens([&](QWidget* modal) {
        if (modal != &f)
            return;
        for (int p = 0; p < 6; ++p)
            if (ticks[p])
                QTest::mouseClick(S(f).cbFlowers[p], Qt::LeftButton, {}, QPoint(8, 12));
        QTest::mouseClick(S(f).btAnswer, Qt::LeftButton);
        clicked = !f.isVisible();
    });
    const int result = f.exec();

    QVERIFY(clicked); // closed by "Antwort", not by the test's clean-up
    QCOMPARE(result, int(QDialog::Rejected));
    QVERIFY(!f.isVisible());
    for (int p = 0; p < 6; ++p)
        QCOMPARE(S(f).cbFlowers[p]->isChecked(), ticks[p]);
}

void FlowersWindowTest::longCaptionsGrowWithinColumn_data() {
    QTest::addColumn<int>("place");
    QTest::addColumn<QString>("caption");

    // The longest a name can be fills the 30 columns of the catalogue's name field.
    const QString names[] = {" Kleinblütige Königskerze", " Gewöhnliches Hirtentäschel",
                             " Kleinblütige Königskerze Blume"};
    for (int place = 0; place < 6; ++place)
        for (const QString& name : names)
            QTest::addRow("place %d, %d characters", place, int(name.size())) << place << name;
}

void FlowersWindowTest::longCaptionsGrowWithinColumn() {
    QFETCH(int, place);
    QFETCH(QString, caption);
    TfFlowers& f = *program_.flowers;
    for (QCheckBox* box : S(f).cbFlowers)
        box->setText(caption);
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));

    QCheckBox* box = S(f).cbFlowers[place];
    QCOMPARE(box->text(), caption);
    QVERIFY2(box->width() >= box->sizeHint().width(), "caption clipped");
    QVERIFY(box->width() > 82);
    QCOMPARE(box->x(), S(f).imFlowers[place]->x());
    // It stays out of the next column, off the button and inside the window.
    const int limit = place == 2   ? f.width()
                      : place == 5 ? S(f).btAnswer->x()
                                   : S(f).imFlowers[place + 1]->x();
    QVERIFY2(box->geometry().right() < limit, qPrintable(QString::number(box->width())));
    QVERIFY(!box->geometry().intersects(S(f).btAnswer->geometry()));
    f.hide();
}

void FlowersWindowTest::captionChangedWhileShownIsFitted() {
    TfFlowers& f = *program_.flowers;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    S(f).laQuestion->setText("Welche dieser Blumen heißt \"Gewöhnliches Hirtentäschel\"?");
    S(f).cbFlower4->setText(" Gewöhnliches Hirtentäschel");
    QTRY_VERIFY(S(f).cbFlower4->width() >= S(f).cbFlower4->sizeHint().width());
    QVERIFY(S(f).laQuestion->width() >= S(f).laQuestion->sizeHint().width());
    f.hide();
}

QTEST_MAIN(FlowersWindowTest)
#include "tst_flowers.moc"
