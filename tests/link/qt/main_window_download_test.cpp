// The Comunicação menu plugged into the real main window: a compile with
// "Gravar após compilação" ticked downloads to the controller at once.
#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTimer>
#include <cstdlib>

#include "link/qt/comm_menu.hpp"
#include "link/simulated_controller.hpp"
#include "shell/communication_menu.hpp"
#include "shell/shell_fixture.hpp"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Built on the shell test fixture: the real main window gets the Comunicação menu from
// installCommunicationMenu, with port 1 pointed at the simulated controller.
class MainWindowDownload : public testing_support::ShellTest {
protected:
    // COM1_DEVICE is set after the base setup and before the menu is installed, so any later
    // opening of port 1 reaches the pseudo-terminal.
    void SetUp() override {
        ShellTest::SetUp();
        ::setenv("COM1_DEVICE", controller.deviceName().c_str(), 1);
        comm = shell::installCommunicationMenu(*window);
    }
    // The environment variable is removed before the base teardown runs.
    void TearDown() override {
        ::unsetenv("COM1_DEVICE");
        ShellTest::TearDown();
    }
    // Looks the item up by its object name and triggers it, as choosing it from the menu would.
    void choose(const char* name) { comm->item(QString::fromLatin1(name))->trigger(); }

    testing_support::SimulatedController controller;
    devlink::CommMenu* comm = nullptr;
};

// The window's own lookups must return the very menu and QAction objects the link menu created, so
// toolbar and shell code act on the link items.
TEST_F(MainWindowDownload, MenuSitsBetweenDebugAndDispositivo) {
    QStringList order;
    for (QAction* action : window->menuBar()->actions()) order << action->text();
    const auto at = order.indexOf(QString::fromUtf8("Comunicação"));
    // Requiring a position above 0 guarantees that order[at - 1] exists.
    ASSERT_GT(at, 0);
    EXPECT_EQ(order[at - 1], "Debug");
    EXPECT_EQ(order[at + 1], "Dispositivo");
    EXPECT_EQ(window->menu("Comunica"), comm->menu());
    for (const char* name : {"AbrirCanal", "COM2", "RfCOM", "TxPGM"})
        EXPECT_EQ(window->menuAction(QString::fromLatin1(name)), comm->item(QString::fromLatin1(name))) << name;
}

TEST_F(MainWindowDownload, ToolbarKeyOpensThePort) {
    window->toolbarButtonClicked(14);  // "AbrirCanal"
    EXPECT_TRUE(comm->com().isOpen());
    EXPECT_EQ(panel(1), QString::fromUtf8("COM 1 Aberta para comunicação"));
    window->toolbarButtonClicked(14);  // open already: nothing changes
    EXPECT_TRUE(comm->com().isOpen());
}

TEST_F(MainWindowDownload, CompileWithGravarTickedDownloadsAtOnce) {
    window->state().current_file_path = folder.file("prog.vko");
    window->txtedit()->setPlainText("' só um comentário");
    choose("AbrirCanal");
    choose("GravarCompilar");
    // No waiting follows: the whole transfer is expected to be at the controller once compileProg
    // returns.
    window->compileProg();

    // Expected: eight attention bytes, then 0x01 and 0xFA, then eight attention bytes, 18 in all.
    // The simulated loader keeps 0x01, 0xFA as the stored program, since 0xFA is its end marker.
    const Bytes attention(8, 0x02);
    Bytes expected = attention;
    expected.insert(expected.end(), {0x01, 0xFA});
    expected.insert(expected.end(), attention.begin(), attention.end());
    EXPECT_EQ(controller.received(), expected);
    EXPECT_EQ(panel(1), QString::fromUtf8("Programa gravado com sucesso"));
    EXPECT_TRUE(sink.texts.empty());
}

TEST_F(MainWindowDownload, LinkMessagesGoThroughTheWindowsMessageBoxes) {
    // The controller answers nothing, and the 200 ms acknowledgement timeout keeps the failing
    // transfer short.
    controller.setBehaviour({.answers = false});
    comm->setTimings({.ackTimeout = std::chrono::milliseconds(200)});
    window->state().current_file_path = folder.file("prog.vko");
    window->txtedit()->setPlainText("' só um comentário");
    window->compileProg();  // writes Main.hex; nothing ticked, nothing sent
    EXPECT_TRUE(controller.received().empty());

    choose("AbrirCanal");
    choose("TxPGM");
    // The link's failure message reaches the window's sink exactly once, with the window's title
    // and icon.
    ASSERT_EQ(sink.texts.size(), 1u);
    EXPECT_TRUE(sink.texts[0].startsWith(QString::fromUtf8("Dispositivo não está conectado na rede.")));
    EXPECT_EQ(sink.titles[0], QString::fromUtf8("Atenção"));
    EXPECT_EQ(sink.icons[0], shell::MessageIcon::Information);
    EXPECT_EQ(panel(1), QString::fromUtf8("Erro de comunicação com o dispositivo. Porta de comunicação fechada"));
}

TEST_F(MainWindowDownload, RadioDownloadIsPacedByTheCountTheSplashMeasured) {
    // The count kept in the window state must be taken over by the link as its rfDelayCount.
    window->state().rf_delay_count = 5;
    // The controller stays silent, yet the radio transfer is expected to succeed, so success here
    // does not depend on answers.
    controller.setBehaviour({.answers = false});
    window->state().current_file_path = folder.file("prog.vko");
    window->txtedit()->setPlainText("' só um comentário");
    window->compileProg();
    choose("RfCOM");
    choose("AbrirCanal");
    choose("TxPGM");

    EXPECT_EQ(comm->link().rfDelayCount(), 5);
    const Bytes attention(8, 0x02);
    Bytes expected = attention;
    expected.insert(expected.end(), {0x01, 0xFA});
    expected.insert(expected.end(), attention.begin(), attention.end());
    // Unlike the cable case, the bytes are waited for, since paced writes may still be on their
    // way.
    ASSERT_TRUE(controller.waitForReceived(expected.size(), testing_support::SimulatedController::kBytesDeadline));
    EXPECT_EQ(controller.received(), expected);
    EXPECT_EQ(panel(1), QString::fromUtf8("Programa gravado com sucesso"));
    EXPECT_TRUE(sink.texts.empty());
}

TEST_F(MainWindowDownload, QuittingDuringARadioDownloadStopsItAtOnce) {
    // A count of 1000 makes the paced transfer slow enough to be interrupted partway.
    window->state().rf_delay_count = 1000;
    controller.setBehaviour({.answers = false});
    window->state().current_file_path = folder.file("prog.vko");
    window->txtedit()->setPlainText("\tSET(1)\r\n\tCLR(1)");
    ASSERT_EQ(window->compileProg(), compiler::CompileOutcome::Success);
    choose("RfCOM");
    choose("AbrirCanal");
    // "Sair" chosen while the transfer waits between its bytes.
    QTimer::singleShot(0, window.get(), [this] { window->menuAction("Sair")->trigger(); });
    // The zero-delay timer fires only if the transfer lets the event loop run between bytes; Sair
    // then closes the port mid-transfer.
    choose("TxPGM");

    EXPECT_FALSE(comm->com().isOpen());
    // Bytes a complete transfer would send: eight attention bytes, one more byte, the program, and
    // eight closing attention bytes.
    const std::size_t whole = 8 + 1 + static_cast<std::size_t>(window->state().session.program_size) + 8;
    // No assertion on the result: a timeout is the expected outcome, after which fewer bytes than
    // a whole transfer must have arrived.
    controller.waitForReceived(whole, std::chrono::milliseconds(300));
    EXPECT_LT(controller.received().size(), whole);
}

// COM2 points at a device that does not exist. A settings window named frmConfig stays visible
// while port 1 opens, and is hidden once the COM2 opening fails with its single message.
TEST_F(MainWindowDownload, FailedOpeningHidesTheSettingsWindow) {
    ::setenv("COM2_DEVICE", "/dev/no-such-serial-port", 1);
    auto* settings = new QWidget;
    settings->setObjectName(QStringLiteral("frmConfig"));
    QMdiSubWindow* frame = window->mdiArea()->addSubWindow(settings);
    frame->show();
    choose("AbrirCanal");  // port 1 opens: the window stays
    EXPECT_TRUE(frame->isVisible());
    // Port 1 is closed before switching to COM2 for the failing attempt.
    choose("FechaCanal");

    choose("COM2");
    choose("AbrirCanal");
    ::unsetenv("COM2_DEVICE");
    EXPECT_FALSE(comm->com().isOpen());
    ASSERT_EQ(sink.texts.size(), 1u);
    EXPECT_EQ(sink.texts[0], QString::fromUtf8("Houve um erro na abertura da porta. Por favor, tente outra porta de comunicação."));
    EXPECT_FALSE(frame->isVisible());
}

} // namespace
