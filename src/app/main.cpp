// The IDE: the splash measures the machine, then the main window starts up.
#include <QApplication>

#include "shell/communication_menu.hpp"
#include "shell/main_window.hpp"
#include "shell/splash_window.hpp"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("controller-ide"));
    QApplication::setOrganizationName(QStringLiteral("Orvane"));

    auto* splash = new shell::SplashWindow;
    splash->show();
    const int rfDelayCount = splash->calibrate();

    shell::MainWindow mainWindow;
    mainWindow.state().rf_delay_count = rfDelayCount;
    shell::installCommunicationMenu(mainWindow);
    mainWindow.showMaximized();
    // The load runs while the splash is still on screen, its messages too.
    mainWindow.startUp();
    splash->close();
    delete splash;
    return QApplication::exec();
}
