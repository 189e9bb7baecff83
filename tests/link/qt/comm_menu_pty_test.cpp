// The Comunicação menu in a main window, with the real QSerialPort on a
// pseudo-terminal whose far side is the simulated controller.
#include "link/qt/comm_menu.hpp"
#include "link/qt/radio_link_window.hpp"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <cstdlib>
#include <gtest/gtest.h>

#include "common/file_io.hpp"
#include "compiler/compile_driver.hpp"
#include "compiler/fake_compile_host.hpp"
#include "link/fake_link.hpp"
#include "link/simulated_controller.hpp"
#include "support/temp_folder.hpp"

namespace {

using namespace std::chrono_literals;
using Bytes = std::vector<std::uint8_t>;
using testing_support::concat;
using testing_support::kAttentionBytes;
using testing_support::SimulatedController;
using testing_support::times;

// COM 1 is mapped to this path so that opening it fails.
const char* kMissingDevice = "/dev/no-such-serial-port";

struct Shown {
    QString text;
    QString title;
};

class CommMenuOverPty : public ::testing::Test {
protected:
    // COM 2 is mapped to the controller's pseudo-terminal. The sinks record statuses and messages,
    // and the source folder holds a Main.hex of three program bytes.
    void SetUp() override {
        ::setenv("COM1_DEVICE", kMissingDevice, 1);
        ::setenv("COM2_DEVICE", controller.deviceName().c_str(), 1);
        menu.install(window.menuBar());
        menu.setStatusSink([this](const QString& text) { statuses.push_back(text); });
        menu.setMessageSink([this](const QString& text, const QString& title) { messages.push_back({text, title}); });
        menu.setSourceDirProvider([this] { return folder.path(); });
        ASSERT_TRUE(fileio::atomicWriteFile(folder.file("Main.hex"), "106\r\n67\r\n145\r\n"));  // 1, 0x28, 250
    }
    void TearDown() override {
        ::unsetenv("COM1_DEVICE");
        ::unsetenv("COM2_DEVICE");
    }

    QAction* item(const char* name) { return menu.item(QString::fromLatin1(name)); }
    // ASSERT stops here when the named item is missing. trigger() runs the item's handler as a
    // click would.
    void choose(const char* name) {
        QAction* action = item(name);
        ASSERT_NE(action, nullptr) << name;
        action->trigger();
    }
    // The opening status is cleared so tests see only what follows.
    void openPortTwo() {
        choose("COM2");
        choose("AbrirCanal");
        ASSERT_TRUE(menu.com().isOpen());
        statuses.clear();
    }
    QString status() const { return statuses.empty() ? QString() : statuses.back(); }

    // The menu states that every link failure shares.
    void expectPortClosedMenus() {
        EXPECT_FALSE(menu.com().isOpen());
        EXPECT_TRUE(menu.portClosed());
        EXPECT_TRUE(item("AbrirCanal")->isEnabled());
        for (const char* name : {"FechaCanal", "AjustaHora", "ApagaPrograma", "TxPGM"})
            EXPECT_FALSE(item(name)->isEnabled()) << name;
        EXPECT_TRUE(menu.menu()->menuAction()->isEnabled());
    }

    SimulatedController controller;
    testing_support::TempFolder folder;
    QMainWindow window;
    devlink::CommMenu menu{&window};
    std::vector<QString> statuses;
    std::vector<Shown> messages;
};

// Each row gives an item's caption, enabled, checkable and checked state at start. "Ajustar Data e
// Hora" is matched with its two spaces.
TEST_F(CommMenuOverPty, MenuHasEveryItemWithItsCaptionAndStartState) {
    struct Row {
        const char* name;
        const char* caption;
        bool enabled;
        bool checkable;
        bool checked;
    };
    const Row rows[] = {
        {"Porta", "Porta", true, false, false},
        {"COM1", "COM 1", true, true, true},
        {"COM2", "COM 2", true, true, false},
        {"Meio", "Meio de Gravação", true, false, false},
        {"Cabo", "Cabo", true, true, true},
        {"RfCOM", "RF", true, true, false},
        {"AbrirCanal", "Abrir Canal", true, false, false},
        {"FechaCanal", "Fechar Canal", false, false, false},
        {"AjustaHora", "Ajustar Data e  Hora", false, false, false},
        {"ApagaPrograma", "Apagar Programa", false, false, false},
        {"GravarCompilar", "Gravar após compilação", false, true, false},
        {"TxPGM", "Transmite Programa", false, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QAction* action = item(row.name);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->text(), QString::fromUtf8(row.caption));
        EXPECT_EQ(action->isEnabled(), row.enabled);
        EXPECT_EQ(action->isCheckable(), row.checkable);
        EXPECT_EQ(action->isChecked(), row.checked);
    }
    EXPECT_EQ(menu.menu()->title(), QString::fromUtf8("Comunicação"));
    EXPECT_TRUE(window.menuBar()->actions().contains(menu.menu()->menuAction()));

    // Top level: Porta, Meio, Abrir, Fechar, a separator, then the rest.
    const QList<QAction*> top = menu.menu()->actions();
    // The nine top-level entries are the Porta and Meio submenus, Abrir, Fechar, a separator and
    // four command items.
    ASSERT_EQ(top.size(), 9);
    EXPECT_EQ(top[3]->objectName(), "FechaCanal");
    EXPECT_TRUE(top[4]->isSeparator());
    EXPECT_EQ(top[5]->objectName(), "AjustaHora");
    EXPECT_EQ(top[8]->objectName(), "TxPGM");
}

TEST_F(CommMenuOverPty, RadioLinkWindowExistsWithItsShapesAndStaysHiddenThroughARadioDownload) {
    devlink::RadioLinkWindow* radio = menu.radioLinkWindow();
    ASSERT_NE(radio, nullptr);
    EXPECT_EQ(radio->objectName(), "frmRMQ6620");
    EXPECT_EQ(radio->windowTitle(), QString::fromUtf8("Comunicação via RF com a RMQ6620"));
    for (int number = 1; number <= 4; ++number) EXPECT_NE(radio->shape(number), nullptr) << number;
    EXPECT_EQ(radio->shape(5), nullptr);

    window.show();
    // Only the four shapes exist. A radio download to a silent controller, with an RF delay count
    // of 1, still succeeds, and the radio window stays hidden even with the main window shown.
    controller.setBehaviour({.answers = false});
    menu.setRfDelayCountProvider([] { return 1; });
    choose("RfCOM");
    openPortTwo();
    choose("TxPGM");
    EXPECT_EQ(status(), QString::fromUtf8("Programa gravado com sucesso"));
    EXPECT_FALSE(radio->isVisible());
}

TEST_F(CommMenuOverPty, Com2OpensPortTwoAndClosing) {
    choose("COM2");
    EXPECT_TRUE(item("COM2")->isChecked());
    EXPECT_FALSE(item("COM1")->isChecked());
    choose("AbrirCanal");
    EXPECT_TRUE(menu.com().isOpen());
    EXPECT_EQ(status(), QString::fromUtf8("COM 2 Aberta para comunicação"));
    // Opening disables Abrir and enables every link item, Gravar included. Closing gives its
    // status and no message.
    EXPECT_FALSE(item("AbrirCanal")->isEnabled());
    for (const char* name : {"FechaCanal", "AjustaHora", "ApagaPrograma", "TxPGM", "GravarCompilar"})
        EXPECT_TRUE(item(name)->isEnabled()) << name;

    choose("FechaCanal");
    EXPECT_EQ(status(), QString::fromUtf8("Porta de comunicação fechada"));
    EXPECT_FALSE(menu.com().isOpen());
    EXPECT_TRUE(menu.portClosed());
    EXPECT_TRUE(messages.empty());
}

TEST_F(CommMenuOverPty, MissingDeviceShowsTheMessageAndUnticksGravar) {
    openPortTwo();
    choose("GravarCompilar");
    ASSERT_TRUE(item("GravarCompilar")->isChecked());
    choose("FechaCanal");
    statuses.clear();
    // Opening the missing device shows the message, unticks Gravar and sets no status.
    choose("COM1");  // COM 1 stands for a device that does not exist
    choose("AbrirCanal");

    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, QString::fromUtf8("Houve um erro na abertura da porta. Por favor, tente outra porta de comunicação."));
    EXPECT_EQ(messages[0].title, QString::fromUtf8("Atenção"));
    EXPECT_FALSE(item("GravarCompilar")->isChecked());
    EXPECT_TRUE(item("AbrirCanal")->isEnabled());
    EXPECT_FALSE(menu.com().isOpen());
    EXPECT_TRUE(statuses.empty());
}

TEST_F(CommMenuOverPty, CableDownloadToAnAcknowledgingController) {
    openPortTwo();
    choose("TxPGM");
    EXPECT_EQ(controller.received(), concat({kAttentionBytes, {0x01, 0x28, 0xFA}, kAttentionBytes}));
    // Each byte after the attention sequence waits for the answer to the one before.
    EXPECT_EQ(controller.transcript(), times(8, "02") + " >06 01 >06 28 >06 FA >06 " + times(8, "02 >06"));
    EXPECT_EQ(controller.storedProgram(), (Bytes{0x01, 0x28, 0xFA}));
    EXPECT_EQ(status(), QString::fromUtf8("Programa gravado com sucesso"));
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(menu.com().isOpen());
    EXPECT_TRUE(menu.menu()->menuAction()->isEnabled());
}

TEST_F(CommMenuOverPty, LateAnswersStillProgramTheController) {
    // A 40 ms answer still comes within the wait that setTimings leaves as it is.
    controller.setBehaviour({.latency = 40ms});
    openPortTwo();
    choose("TxPGM");
    EXPECT_EQ(controller.storedProgram(), (Bytes{0x01, 0x28, 0xFA}));
    EXPECT_EQ(status(), QString::fromUtf8("Programa gravado com sucesso"));
}

TEST_F(CommMenuOverPty, AnAnswerAfterTheWaitHasEndedIsNoAnswer) {
    // The 600 ms answer misses the 200 ms wait, so no program byte follows the attention.
    // waitForReceived lets the far side finish reading before the comparison.
    controller.setBehaviour({.latency = 600ms});
    menu.setTimings({.ackTimeout = 200ms});
    openPortTwo();
    choose("TxPGM");
    ASSERT_TRUE(controller.waitForReceived(8, SimulatedController::kBytesDeadline));
    EXPECT_EQ(controller.received(), kAttentionBytes);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.startsWith(QString::fromUtf8("Dispositivo não está conectado na rede.")));
    EXPECT_EQ(status(), QString::fromUtf8("Erro de comunicação com o dispositivo. Porta de comunicação fechada"));
    expectPortClosedMenus();
}

// A silent controller fails right after the attention. The message is shown, and Gravar is
// disabled and unticked.
TEST_F(CommMenuOverPty, SilentControllerClosesThePort) {
    controller.setBehaviour({.answers = false});
    menu.setTimings({.ackTimeout = 300ms});
    openPortTwo();
    choose("GravarCompilar");
    choose("TxPGM");

    ASSERT_TRUE(controller.waitForReceived(8, SimulatedController::kBytesDeadline));  // the far side may still be reading
    EXPECT_EQ(controller.transcript(), times(8, "02"));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, QString::fromUtf8("Dispositivo não está conectado na rede. Verifique o cabo de "
                                                  "comunicação ou a alimentação do mesmo"));
    EXPECT_EQ(messages[0].title, QString::fromUtf8("Atenção"));
    EXPECT_EQ(status(), QString::fromUtf8("Erro de comunicação com o dispositivo. Porta de comunicação fechada"));
    expectPortClosedMenus();
    EXPECT_FALSE(item("GravarCompilar")->isEnabled());
    EXPECT_FALSE(item("GravarCompilar")->isChecked());
}

TEST_F(CommMenuOverPty, ControllerThatStopsAtByteTwoKeepsBytesOneAndTwo) {
    // Program byte 1 is answered and byte 2 (0x28) is not: 8 attention bytes plus 2 make 10. This
    // failure shows no message, and Gravar stays enabled and ticked.
    controller.setBehaviour({.silentFromProgramByte = 2});
    menu.setTimings({.ackTimeout = 300ms});
    openPortTwo();
    choose("GravarCompilar");
    choose("TxPGM");

    ASSERT_TRUE(controller.waitForReceived(10, SimulatedController::kBytesDeadline));  // the far side may still be reading
    EXPECT_EQ(controller.transcript(), times(8, "02") + " >06 01 >06 28");
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(status(), QString::fromUtf8("Erro de comunicação com o dispositivo. Porta de comunicação fechada"));
    expectPortClosedMenus();
    EXPECT_TRUE(item("GravarCompilar")->isEnabled());
    EXPECT_TRUE(item("GravarCompilar")->isChecked());
}

TEST_F(CommMenuOverPty, TwoAcknowledgementsInOneAnswerAreNotAnAcknowledgement) {
    // Two 0x06 bytes in one answer to the attention count as no acknowledgement.
    controller.setBehaviour({.answer = "\x06\x06"});
    menu.setTimings({.ackTimeout = 300ms});
    openPortTwo();
    choose("TxPGM");
    ASSERT_TRUE(controller.waitForReceived(8, SimulatedController::kBytesDeadline));  // the far side may still be reading
    EXPECT_EQ(controller.transcript(), times(8, "02") + " >0606");
    EXPECT_TRUE(messages.size() == 1u && messages[0].text.startsWith(QString::fromUtf8("Dispositivo não está conectado")));
    EXPECT_EQ(status(), QString::fromUtf8("Erro de comunicação com o dispositivo. Porta de comunicação fechada"));
    EXPECT_FALSE(menu.com().isOpen());
}

TEST_F(CommMenuOverPty, RadioSendsTheSameBytesUnacknowledgedAndKeepsTheWindowAlive) {
    controller.setBehaviour({.answers = false});
    menu.setRfDelayCountProvider([] { return 3; });
    choose("RfCOM");
    EXPECT_TRUE(item("RfCOM")->isChecked());
    EXPECT_FALSE(item("Cabo")->isChecked());
    openPortTwo();

    // A zero-interval timer counts ticks during the download, which proves the event loop ran. A
    // second slot records whether the menu was disabled at any tick. The silent controller still
    // receives the same 19 bytes (8 + 3 + 8).
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(0);
    bool menuDisabledMeanwhile = false;
    QObject::connect(&timer, &QTimer::timeout, [&] { menuDisabledMeanwhile |= !menu.menu()->menuAction()->isEnabled(); });
    choose("TxPGM");
    timer.stop();

    ASSERT_TRUE(controller.waitForReceived(19, SimulatedController::kBytesDeadline));
    EXPECT_EQ(controller.received(), concat({kAttentionBytes, {0x01, 0x28, 0xFA}, kAttentionBytes}));
    EXPECT_EQ(status(), QString::fromUtf8("Programa gravado com sucesso"));
    EXPECT_GT(ticks, 0);
    EXPECT_TRUE(menuDisabledMeanwhile);
    EXPECT_TRUE(menu.menu()->menuAction()->isEnabled());
    EXPECT_TRUE(menu.com().isOpen());
}

// A compile host whose download is the menu's, as the main window wires it.
class DownloadingCompileHost : public testing_support::FakeCompileHost {
public:
    explicit DownloadingCompileHost(devlink::CommMenu& menu) : menu_(menu) {}
    // Both calls go to the menu, so CompileProg's download decision follows the Gravar tick and
    // the open port.
    bool downloadAfterCompile() override { return menu_.downloadAfterCompile(); }
    void downloadProgram() override { menu_.downloadProgram(); }

private:
    devlink::CommMenu& menu_;
};

TEST_F(CommMenuOverPty, SuccessfulCompileWithGravarTickedDownloadsAtOnce) {
    compiler::CompilerSession session;
    DownloadingCompileHost host(menu);
    // The download now reads from the session's folder, not the fixture's. The stored program
    // 0x01, 0xFA then differs from the fixture's three bytes.
    menu.setSourceDirProvider([&session] { return session.source_dir; });
    const compiler::HandlerTable noStatements;

    // Not ticked: the compile leaves the controller alone.
    openPortTwo();
    ASSERT_EQ(compiler::CompileProg(session, host, "'comments only\r\n", folder.file("p.vko"), noStatements),
              compiler::CompileOutcome::Success);
    EXPECT_TRUE(controller.received().empty());

    choose("GravarCompilar");
    ASSERT_EQ(compiler::CompileProg(session, host, "'comments only\r\n", folder.file("p.vko"), noStatements),
              compiler::CompileOutcome::Success);
    EXPECT_EQ(controller.storedProgram(), (Bytes{0x01, 0xFA}));
    EXPECT_EQ(status(), QString::fromUtf8("Programa gravado com sucesso"));

    // With the port closed the automatic download does nothing at all.
    choose("FechaCanal");
    // The controller and statuses are reset, so a compile with the port closed is shown to send
    // and report nothing.
    controller.reset();
    statuses.clear();
    ASSERT_EQ(compiler::CompileProg(session, host, "'comments only\r\n", folder.file("p.vko"), noStatements),
              compiler::CompileOutcome::Success);
    EXPECT_TRUE(controller.received().empty());
    EXPECT_TRUE(statuses.empty());
    EXPECT_TRUE(messages.empty());
}

} // namespace
