// The IDE: the splash measures the machine, then the main window starts up
// with the emulator's windows, the Comunicação menu and the live panels
// plugged in.
#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMenu>

#include "app/unbound_window_opener.hpp"
#include "emulator/ui/emulator_windows.hpp"
#include "legacy/central_window.hpp"
#include "panels/panel_launchers.hpp"
#include "shell/communication_menu.hpp"
#include "shell/main_window.hpp"
#include "shell/message_sink.hpp"
#include "shell/qt_translations.hpp"
#include "shell/splash_window.hpp"
#include "wizards/wizard_menu.hpp"

namespace {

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
    emulator.connectDeviceWindowItems([&window](const QString& name) { return window.menuAction(name); });
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("controller-ide"));
    QApplication::setOrganizationName(QStringLiteral("Orvane"));
    shell::installPortugueseTranslations(app);

    // The TRX7702 editor stands on its own: no command of the IDE opens it.
    if (QCoreApplication::arguments().contains(QStringLiteral("--legacy"))) {
        legacy::ui::CentralWindow legacyEditor;
        legacyEditor.show();
        return QApplication::exec();
    }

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
    devlink::CommMenu* comm = shell::installCommunicationMenu(window);
    panels::installPanelLaunchers(window, *comm);
    auto* wizardMenu = new wizards::WizardMenu(window);
    wizardMenu->setWindowOpener(app::unboundWindowOpener(window, emulator));

    window.showMaximized();
    // The load runs while the splash is still on screen, its messages too.
    window.startUp();
    splash->close();
    delete splash;
    return QApplication::exec();
}
