// The application's window opener for the unbound procedures: the emulator's
// stopwatch opens even before the emulator made it.
#include <QApplication>

#include "app/unbound_window_opener.hpp"
#include "emulator/fake_services.hpp"
#include "wizards/wizard_fixture.hpp"

namespace {

using testing_support::WizardTest;

// Runs window-opener procedures by name through the wizard menu's runUnbound, using whatever
// opener each test installed beforehand.
class UnboundWindowOpenerTest : public WizardTest {
protected:
    // Every WindowOpener row whose text equals the given name is run; settle() then lets the
    // opened window become visible.
    void runOpener(const char* window) {
        for (const wizards::UnboundProcedure& procedure : wizards::unboundProcedures())
            if (procedure.kind == wizards::UnboundKind::WindowOpener && QString::fromUtf8(procedure.text) == window)
                wizards->runUnbound(procedure);
        settle();
    }
    // Searches each top-level widget and its descendants, and returns a match only if it is
    // visible. A hidden window and a missing window both give null.
    static QWidget* visibleWindow(const QString& name) {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->objectName() == name && top->isVisible()) return top;
            if (auto* child = top->findChild<QWidget*>(name); child && child->isVisible()) return child;
        }
        return nullptr;
    }

    // Receives the emulator windows' messages; the tests only pass it in.
    emulator_testing::RecordedMessages messages;
};

TEST_F(UnboundWindowOpenerTest, TheStopwatchOpensThroughTheEmulatorBeforeItExists) {
    // The emulator windows live in the main window's MDI area. The stopwatch does not exist yet,
    // as the assertion below checks, so the opener must make it through the emulator.
    emulator::ui::EmulatorWindows emulator(window->mdiArea(), {}, &messages);
    wizards->setWindowOpener(app::unboundWindowOpener(*window, emulator));
    ASSERT_EQ(visibleWindow("frmStopwatch"), nullptr);
    runOpener("frmStopwatch");
    EXPECT_NE(visibleWindow("frmStopwatch"), nullptr);
}

TEST_F(UnboundWindowOpenerTest, TheSpeedometerOpensThroughItsDebugMenuItem) {
    emulator::ui::EmulatorWindows emulator(window->mdiArea(), {}, &messages);
    // Device-window menu items are looked up through the main window's menu actions, so the
    // speedometer opener can work by triggering its debug menu item.
    emulator.connectDeviceWindowItems([this](const QString& name) { return window->menuAction(name); });
    wizards->setWindowOpener(app::unboundWindowOpener(*window, emulator));
    ASSERT_EQ(visibleWindow("frmDebugVelocimetro"), nullptr);
    runOpener("frmDebugVelocimetro");
    EXPECT_NE(visibleWindow("frmDebugVelocimetro"), nullptr);
}

TEST_F(UnboundWindowOpenerTest, OtherWindowsStillOpenThroughTheirMenuItems) {
    emulator::ui::EmulatorWindows emulator(window->mdiArea(), {}, &messages);
    wizards->setWindowOpener(app::unboundWindowOpener(*window, emulator));
    int outputPanels = 0;
    QObject::connect(item("ControlSaidas"), &QAction::triggered, window.get(), [&outputPanels] { ++outputPanels; });
    runOpener("frmInOut");
    EXPECT_EQ(outputPanels, 1);
    // Opening "frmInOut" does not create or show the emulator's stopwatch.
    EXPECT_EQ(visibleWindow("frmStopwatch"), nullptr);
}

} // namespace
