#pragma once
// The tool and information windows the menus and toolbar open: the ASCII
// table, program memory use, links, the about box, the settings and the
// controller model. Each opener shows its window modeless in the main
// window's MDI area; a window that is already open comes to the front as it
// is (its load does not run again).
#include <functional>

class QMdiSubWindow;
class QString;
class QUrl;

namespace shell {

class MainWindow;
class ToolWindow;

void showAsciiWindow(MainWindow& main);    // frmAscii, "Tabela ASCII"
void showMemoryWindow(MainWindow& main);   // frmMemProg, "Memória de Programa"
void showLinksWindow(MainWindow& main);    // frmLinks, "Web Links"
void showAboutWindow(MainWindow& main);    // frmSobre, "Sobre"
void showConfigWindow(MainWindow& main);   // frmConfig, "Configurações"
void showDeviceWindow(MainWindow& main);   // frmDispositivo, "Dispositivo"

// For windows that other parts build: the open window of that name brought
// to the front (false when none is open), and a new window shown modeless in
// the MDI area at the size it chose, with its whole caption in view.
bool raiseToolWindow(MainWindow& main, const QString& objectName);
QMdiSubWindow* presentToolWindow(MainWindow& main, ToolWindow* window);

// The maker's page and e-mail address, as the link labels show them.
inline constexpr const char* kMakerWebAddress = "http://www.orvane.example";
inline constexpr const char* kMakerEmailAddress = "contato@orvane.example";

// The link labels hand their page (or "mailto:" address) to the desktop's
// browser; tests put a recorder here. An empty opener restores the desktop.
void setUrlOpener(std::function<void(const QUrl&)> opener);
void openUrl(const QUrl& url);

} // namespace shell
