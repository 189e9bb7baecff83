#pragma once
// The tool and information windows the menus and toolbar open: the ASCII
// table, program memory use, links, the about box, the settings and the
// controller model. Each opener shows its window in the main window's MDI
// area (or as a dialog where the window is modal) and brings an open one to
// the front instead of making a second.
namespace shell {

class MainWindow;

void showAsciiWindow(MainWindow& main);    // frmAscii
void showMemoryWindow(MainWindow& main);   // frmMemProg
void showLinksWindow(MainWindow& main);    // frmLinks
void showAboutWindow(MainWindow& main);    // frmSobre
void showConfigWindow(MainWindow& main);   // frmConfig
void showDeviceWindow(MainWindow& main);   // frmDispositivo

} // namespace shell
