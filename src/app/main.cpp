// The IDE: the splash measures the machine, then the main window starts up
// with the emulator's windows and the Comunicação menu plugged in.
#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMenu>
#include <functional>
#include <utility>

#include "emulator/ui/emulator_windows.hpp"
#include "shell/communication_menu.hpp"
#include "shell/main_window.hpp"
#include "shell/message_sink.hpp"
#include "shell/splash_window.hpp"

namespace {

// The Debug menu's items of the device windows; "Telefone" shows the
// dialled number, which nothing else shows.
void connectDeviceWindowItems(shell::MainWindow& window, emulator::ui::EmulatorWindows& emulator) {
    const std::pair<const char*, std::function<void()>> items[] = {
        {"Flags", [&emulator] { emulator.Flags_Click(); }},
        {"Leds", [&emulator] { emulator.Leds_Click(); }},
        {"DebugContador", [&emulator] { emulator.DebugContador_Click(); }},
        {"PwmDebug", [&emulator] { emulator.PwmDebug_Click(); }},
        {"Telefone", [&emulator] { emulator.Telefone_Click(); }},
        {"Config", [&emulator] { emulator.Config_Click(); }},
    };
    for (const auto& [name, open] : items)
        QObject::connect(window.menuAction(QString::fromUtf8(name)), &QAction::triggered, &emulator, open);
}

void connectEmulator(shell::MainWindow& window, emulator::ui::EmulatorWindows& emulator) {
    window.setDebugWindowOpener([&emulator] { emulator.Executar1_Click(); });
    window.setCompileAndDebugHandler(
        [&emulator](compiler::CompileOutcome outcome) { emulator.CompilarDebugar(outcome); });
    // The Debug menu's items are the main window's; the toolbar's Debug
    // button chooses "Executar".
    QObject::connect(window.menuAction(QStringLiteral("Executar1")), &QAction::triggered, &emulator,
                     [&emulator] { emulator.Executar1_Click(); });
    QObject::connect(window.menuAction(QStringLiteral("Variáveis")), &QAction::triggered, &emulator,
                     [&emulator] { emulator.Variaveis_Click(); });
    connectDeviceWindowItems(window, emulator);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("controller-ide"));
    QApplication::setOrganizationName(QStringLiteral("Orvane"));

    auto* splash = new shell::SplashWindow;
    splash->show();
    const int rfDelayCount = splash->calibrate();

    shell::MainWindow window;
    window.state().rf_delay_count = rfDelayCount;
    emulator::ui::EmulatorWindows emulator(
        window.mdiArea(), {[&window](const QString& text) { window.setStatusText(text); },
                           // The load arranges the child windows side by side, as
                           // the Janela menu's "Vertical" does (not in a grid).
                           [&window] {
                               if (QAction* sideBySide = window.menuAction(QStringLiteral("Vertical")))
                                   sideBySide->trigger();
                           },
                           [&window] { return window.state().session.source_dir; },
                           shell::kApplicationTitle});
    connectEmulator(window, emulator);
    shell::installCommunicationMenu(window);

    window.showMaximized();
    // The load runs while the splash is still on screen, its messages too.
    window.startUp();
    splash->close();
    delete splash;
    return QApplication::exec();
}
