#include "shell/tool_windows.hpp"

#include "shell/main_window.hpp"

namespace shell {

void showAsciiWindow(MainWindow&) {}
void showMemoryWindow(MainWindow&) {}
void showLinksWindow(MainWindow&) {}
void showAboutWindow(MainWindow&) {}
void showConfigWindow(MainWindow&) {}
void showDeviceWindow(MainWindow&) {}

} // namespace shell
