#pragma once
// The Comunicação menu and the port `com` of the device link, plugged into
// the main window.
namespace devlink {
class CommMenu;
}

namespace shell {

class MainWindow;

// Places the menu between Debug and Dispositivo; it reports to status panel 1
// and the window's message boxes, downloads "Main.hex" from the compiler's
// source_dir, paces the radio by rf_delay_count, answers the toolbar key
// "AbrirCanal" and "EnviarDataHora" and is the download after a compile. Owned by the window.
devlink::CommMenu* installCommunicationMenu(MainWindow& window);

} // namespace shell
