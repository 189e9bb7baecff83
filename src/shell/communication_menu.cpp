#include "shell/communication_menu.hpp"

#include <QMenu>
#include <QMenuBar>

#include "link/qt/comm_menu.hpp"
#include "shell/main_window.hpp"

namespace shell {

devlink::CommMenu* installCommunicationMenu(MainWindow& window) {
    auto* comm = new devlink::CommMenu(&window);
    comm->install(window.menuBar(), window.menu(QStringLiteral("Dispositivo"))->menuAction());
    comm->setStatusSink([&window](const QString& text) { window.setStatusText(text); });
    comm->setMessageSink([&window](const QString& text, const QString& title) {
        window.messages().show(text, title, MessageIcon::Information);
    });
    comm->setSourceDirProvider([&window] { return window.state().session.source_dir; });
    comm->setRfDelayCountProvider([&window] { return window.state().rf_delay_count; });
    window.setDownloadHooks([comm] { return comm->downloadAfterCompile(); }, [comm] { comm->downloadProgram(); });
    window.setToolbarCommand(QStringLiteral("AbrirCanal"), [comm] { comm->AbrirCanal_Click(); });
    return comm;
}

} // namespace shell
