#pragma once
// The window opener the main window's unbound procedures use: the
// emulator's stopwatch opens through the emulator, made when it is not yet
// there; every other window opens as the wizards do by default.
#include <functional>

#include <QString>

#include "emulator/ui/emulator_windows.hpp"
#include "shell/main_window.hpp"
#include "wizards/unbound_procedures.hpp"

namespace app {

inline std::function<void(const QString&)> unboundWindowOpener(shell::MainWindow& main,
                                                               emulator::ui::EmulatorWindows& emulator) {
    return [&main, &emulator](const QString& window) {
        if (window == QStringLiteral("frmStopwatch"))
            emulator.openStopwatchWindow();
        else
            wizards::openWindowByDefault(main, window);
    };
}

} // namespace app
