#include "shell/communication_menu.hpp"

#include <QMenu>
#include <QMdiSubWindow>
#include <QMenuBar>

#include "link/qt/comm_menu.hpp"
#include "shell/main_window.hpp"

namespace shell {

devlink::CommMenu* installCommunicationMenu(MainWindow& window) {
    auto* comm = new devlink::CommMenu(&window);
    // "Dispositivo" may be a menu or a plain item of the menu bar.
    QAction* before = window.menuAction(QStringLiteral("Dispositivo"));
    if (QMenu* device = window.menu(QStringLiteral("Dispositivo"))) before = device->menuAction();
    comm->install(window.menuBar(), before);
    comm->setStatusSink([&window](const QString& text) { window.setStatusText(text); });
    comm->setMessageSink([&window](const QString& text, const QString& title) {
        window.messages().show(text, title, MessageIcon::Information);
    });
    comm->setSourceDirProvider([&window] { return window.state().session.source_dir; });
    comm->setRfDelayCountProvider([&window] { return window.state().rf_delay_count; });
    comm->setSettingsWindowHider([&window] {
        for (QWidget* settings : window.findChildren<QWidget*>(QStringLiteral("frmConfig"))) {
            auto* frame = qobject_cast<QMdiSubWindow*>(settings->parentWidget());
            (frame ? static_cast<QWidget*>(frame) : settings)->hide();
        }
    });
    window.setDownloadHooks([comm] { return comm->downloadAfterCompile(); }, [comm] { comm->downloadProgram(); });
    // A radio download yields to the window between its bytes; when the
    // program ends meanwhile, the closed port stops it at its next byte
    // instead of the program lingering until the whole transfer is sent.
    QObject::connect(&window, &MainWindow::quitting, comm, [comm] { comm->com().close(); });
    window.setToolbarCommand(QStringLiteral("AbrirCanal"), [comm] { comm->AbrirCanal_Click(); });
    window.setToolbarCommand(QStringLiteral("EnviarDataHora"), [comm] { comm->AjustaHora_Click(); });
    return comm;
}

} // namespace shell
