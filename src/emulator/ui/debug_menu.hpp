#pragma once
// The main window's Debug menu items that open the emulator's peripheral
// windows, connected by the items' names:
//
//   emulator::ui::connectPeripheralMenuItems(emulatorWindows,
//       [&](const QString& name) { return mainWindow.menuAction(name); });
#include <QString>
#include <functional>

class QAction;

namespace emulator::ui {

class EmulatorWindows;

// Item names with no action in the menu are passed over.
void connectPeripheralMenuItems(EmulatorWindows& windows, const std::function<QAction*(const QString&)>& menuAction);

} // namespace emulator::ui
