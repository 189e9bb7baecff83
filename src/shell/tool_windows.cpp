#include "shell/tool_windows.hpp"

#include <QDesktopServices>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>
#include <QUrl>
#include <algorithm>

#include "shell/ascii_window.hpp"
#include "shell/info_windows.hpp"
#include "shell/main_window.hpp"
#include "shell/memory_window.hpp"
#include "shell/settings_windows.hpp"

namespace shell {

namespace {

std::function<void(const QUrl&)>& urlOpener() {
    static std::function<void(const QUrl&)> opener;
    return opener;
}

// The open window of that name, brought to the front; null when there is none.
bool raiseExisting(MainWindow& main, const QString& objectName) {
    for (QMdiSubWindow* frame : main.mdiArea()->subWindowList()) {
        QWidget* window = frame->widget();
        if (!window || window->objectName() != objectName) continue;
        frame->show();
        main.mdiArea()->setActiveSubWindow(frame);
        return true;
    }
    return false;
}

// Shows a new window modeless in the MDI area: at the size it chose for
// itself, else at its natural size, and wide enough for its whole caption.
QMdiSubWindow* present(MainWindow& main, ToolWindow* window) {
    const QSize wanted = window->testAttribute(Qt::WA_Resized) ? window->size() : window->sizeHint();
    QMdiSubWindow* frame = main.mdiArea()->addSubWindow(window);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    QSize size = wanted + (frame->sizeHint() - window->sizeHint());
    // The caption, the icon and the three title buttons, each a square of
    // the title bar's height.
    const int titleBar = frame->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, frame);
    size.setWidth(std::max(size.width(), frame->fontMetrics().horizontalAdvance(window->windowTitle()) + 5 * titleBar));
    frame->resize(size);
    frame->show();
    // Where the area placed it, pushed back inside, so that its buttons stay
    // in reach.
    const QRect space = main.mdiArea()->viewport()->rect();
    frame->move(std::max(0, std::min(frame->x(), space.width() - frame->width())),
                std::max(0, std::min(frame->y(), space.height() - frame->height())));
    main.mdiArea()->setActiveSubWindow(frame);
    return frame;
}

// ascii.txt lives in the program's own folder, beside the default program.
QString asciiPath(const MainWindow& main) {
    return QFileInfo(main.defaultCaption()).absolutePath() + QStringLiteral("/ascii.txt");
}

} // namespace

bool raiseToolWindow(MainWindow& main, const QString& objectName) { return raiseExisting(main, objectName); }

QMdiSubWindow* presentToolWindow(MainWindow& main, ToolWindow* window) { return present(main, window); }

void setUrlOpener(std::function<void(const QUrl&)> opener) { urlOpener() = std::move(opener); }

void openUrl(const QUrl& url) {
    if (urlOpener()) {
        urlOpener()(url);
        return;
    }
    QDesktopServices::openUrl(url);
}

void showAsciiWindow(MainWindow& main) {
    if (raiseExisting(main, QStringLiteral("frmAscii"))) return;
    present(main, new AsciiWindow(asciiPath(main)));
}

void showMemoryWindow(MainWindow& main) {
    if (raiseExisting(main, QStringLiteral("frmMemProg"))) return;
    present(main, new MemoryWindow(main.state().session.program_size));
}

void showLinksWindow(MainWindow& main) {
    if (raiseExisting(main, QStringLiteral("frmLinks"))) return;
    present(main, new LinksWindow);
}

void showAboutWindow(MainWindow& main) {
    if (raiseExisting(main, QStringLiteral("frmSobre"))) return;
    QMdiSubWindow* frame = present(main, new AboutWindow);
    // An eighth of the main window's height down, a quarter of its width in.
    frame->move(main.width() / 4, main.height() / 8);
}

void showConfigWindow(MainWindow& main) {
    if (raiseExisting(main, QStringLiteral("frmConfig"))) return;
    present(main, new ConfigWindow([&main](const QString& text) { main.messages().show(text); }));
}

void showDeviceWindow(MainWindow& main) {
    if (raiseExisting(main, QStringLiteral("frmDispositivo"))) return;
    present(main, new DeviceWindow([&main](const QString& model) {
        if (QLabel* panel = main.statusPanel(2)) panel->setText(model);
    }));
}

} // namespace shell
