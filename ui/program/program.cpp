#include "ui/program/program.h"

#include "ui/common/accessibility.h"
#include "ui/common/errors.h"
#include "ui/common/placement.h"
#include "ui/program/program_icon_pixels.h"

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QPixmap>
#include <QTimer>

namespace {

// Asks the icon theme for the program icon once the main window has been painted for the first
// time, and shows the theme's icon where the theme has one, the whole built-in icon otherwise.
// Reading a theme's index (hicolor's has hundreds of folders) takes about as long as building the
// whole window, and every size of an icon goes to the X server with each window that is made
// (about 360 KB for the eight sizes, twice), so the small sizes of the built-in copy stand in until
// the window is on the screen.
class ThemeIconLookup : public QObject {
public:
    ThemeIconLookup(QWidget* window, ErrorReporter& errors) : QObject(window), errors_(errors) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // Queued: the painted window is handed to the screen first.
            QTimer::singleShot(0, this, [this] {
                Guarded(errors_, [] {
                    const QIcon theme = ThemeProgramIcon();
                    QApplication::setWindowIcon(theme.isNull() ? BuiltInProgramIcon() : theme);
                });
                deleteLater();
            });
        }
        return false;
    }

private:
    ErrorReporter& errors_;
};

} // namespace

QIcon BuiltInProgramIcon(int largest) {
    QIcon icon;
    for (const IconPicture& picture : BuiltInIconPictures()) {
        if (picture.width > largest || picture.height > largest)
            continue;
        const QImage image(reinterpret_cast<const uchar*>(picture.pixels), picture.width,
                           picture.height, QImage::Format_ARGB32_Premultiplied);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

QIcon ThemeProgramIcon() {
    const QIcon icon = QIcon::fromTheme(QLatin1String(kProgramId));
    if (icon.isNull() || icon.availableSizes().isEmpty())
        return {};
    return icon;
}

Program CreateProgram(ErrorReporter& errors, HelpOpener* help) {
    // Taskbars and docks match the windows to the launcher and its icon by this name.
    QGuiApplication::setDesktopFileName(QLatin1String(kProgramId));
    QApplication::setWindowIcon(BuiltInProgramIcon(kStartUpIconSize));
    // Before the first window: what screen readers are told beyond Qt's own interfaces.
    InstallAccessibility();

    Program program;
    if (!help) {
        program.ownHelp = std::make_unique<HelpOpener>(errors);
        help = program.ownHelp.get();
    }
    program.main = std::make_unique<TfPetalix>(errors, *help);
    program.flowers = std::make_unique<TfFlowers>(errors, *help);
    program.main->SetAnswerWindow(program.flowers.get());
    program.main->move(kMainWindowPlace);
    // Owned by the main window.
    new ThemeIconLookup(program.main.get(), errors);
    return program;
}

void ShowMainWindow(const Program& program) {
    // The window places itself at showing and once its frame is known, scaled to fit its screen.
    program.main->KeepOnScreen(kMainWindowPlace);
    program.main->show();
}
