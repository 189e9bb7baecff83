/*
 * Wires the Debug menu items to the EmulatorWindows methods that open each peripheral window. A
 * table pairs each menu object name with a captureless lambda. Each name is looked up through the
 * caller's menuAction function, and names it cannot resolve are skipped.
 */
#include "emulator/ui/debug_menu.hpp"

#include <QAction>

#include "emulator/ui/emulator_windows.hpp"

namespace emulator::ui {

namespace {

struct PeripheralItem {
    const char* name;
    void (*open)(EmulatorWindows&);
};

// The names must match the menu actions' names exactly, including the accented one, which is
// passed through fromUtf8.
const PeripheralItem kPeripheralItems[] = {
    {"Eeprom", [](EmulatorWindows& w) { w.Eeprom_Click(); }},
    {"Comparador", [](EmulatorWindows& w) { w.Comparador_Click(); }},
    {"ad", [](EmulatorWindows& w) { w.ad_Click(); }},
    {"da", [](EmulatorWindows& w) { w.da_Click(); }},
    {"frmDebugVelocimetro123", [](EmulatorWindows& w) { w.Velocimetro_Click(); }},
    {"Frequencímetro", [](EmulatorWindows& w) { w.Frequencimetro_Click(); }},
    {"ContPulsos", [](EmulatorWindows& w) { w.ContPulsos_Click(); }},
};

} // namespace

void connectPeripheralMenuItems(EmulatorWindows& windows, const std::function<QAction*(const QString&)>& menuAction) {
    for (const PeripheralItem& item : kPeripheralItems) {
        QAction* action = menuAction(QString::fromUtf8(item.name));
        if (!action) continue;
        // The context object is windows, so the connection is dropped when windows is destroyed;
        // open is copied into the lambda because item refers to the loop's table entry.
        QObject::connect(action, &QAction::triggered, &windows, [&windows, open = item.open] { open(windows); });
    }
}

} // namespace emulator::ui
