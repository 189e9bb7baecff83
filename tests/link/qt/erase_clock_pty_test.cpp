// "Apagar Programa" and "Ajustar Data e  Hora" chosen from the Comunicação
// menu, with the real QSerialPort on a pseudo-terminal whose far side is the
// simulated controller.
#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <cstdlib>
#include <gtest/gtest.h>

#include "link/fake_link.hpp"
#include "link/qt/comm_menu.hpp"
#include "link/simulated_controller.hpp"

namespace {

using namespace std::chrono_literals;
using Bytes = std::vector<std::uint8_t>;
using testing_support::concat;
using testing_support::kAttentionBytes;
using testing_support::SimulatedController;

// Message the link reports when the controller never answers; expectFailureStep requires it to be
// the only message box shown.
const QString kNotConnected = QString::fromUtf8(
    "Dispositivo não está conectado na rede. Verifique o cabo de comunicação ou a alimentação do mesmo");
// Status text left after a failed exchange, compared with the last entry the status sink received.
const QString kLinkError = QString::fromUtf8("Erro de comunicação com o dispositivo. Porta de comunicação fechada");

// Each test gets a real CommMenu installed in a bare QMainWindow, with its status and message
// output captured into vectors and port 1 pointed at the simulated controller's pseudo-terminal.
class EraseAndClockOverPty : public ::testing::Test {
protected:
    // COM1_DEVICE is set before any opening. The fixed local clock makes the clock-set bytes
    // predictable, and the 300 ms acknowledgement timeout bounds how long the silent-controller
    // tests wait.
    void SetUp() override {
        ::setenv("COM1_DEVICE", controller.deviceName().c_str(), 1);
        menu.install(window.menuBar());
        menu.setStatusSink([this](const QString& text) { statuses.push_back(text); });
        menu.setMessageSink([this](const QString& text, const QString&) { messages.push_back(text); });
        menu.setLocalClockProvider([] { return devlink::ClockTexts{"14:05:09", "05/03/2006"}; });
        menu.setTimings({.ackTimeout = 300ms});
    }
    void TearDown() override { ::unsetenv("COM1_DEVICE"); }

    QAction* item(const char* name) { return menu.item(QString::fromLatin1(name)); }
    // Clearing the statuses after the opening means status() reports only what the next menu
    // choice produced.
    void openPort() {
        item("AbrirCanal")->trigger();
        ASSERT_TRUE(menu.com().isOpen());
        statuses.clear();
    }
    QString status() const { return statuses.empty() ? QString() : statuses.back(); }
    // EXPECT rather than ASSERT: on timeout it still returns whatever arrived, so the comparison
    // that follows shows the partial bytes.
    Bytes receivedOnceComplete(std::size_t count) {
        EXPECT_TRUE(controller.waitForReceived(count, SimulatedController::kBytesDeadline));
        return controller.received();
    }
    // The state every failed exchange must leave: exactly one message box, the port closed,
    // AbrirCanal the only enabled link item, and the Comunicação menu itself still usable.
    void expectFailureStep() {
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], kNotConnected);
        EXPECT_EQ(status(), kLinkError);
        EXPECT_FALSE(menu.com().isOpen());
        EXPECT_TRUE(item("AbrirCanal")->isEnabled());
        for (const char* name : {"FechaCanal", "AjustaHora", "ApagaPrograma", "TxPGM"})
            EXPECT_FALSE(item(name)->isEnabled()) << name;
        EXPECT_TRUE(menu.menu()->menuAction()->isEnabled());
    }

    // Declared first so that it is destroyed last, after the menu and its port have let go of the
    // device.
    SimulatedController controller;
    QMainWindow window;
    devlink::CommMenu menu{&window};
    std::vector<QString> statuses;
    std::vector<QString> messages;
};

TEST_F(EraseAndClockOverPty, ItemsAreEnabledOnlyWhileThePortIsOpen) {
    EXPECT_FALSE(item("ApagaPrograma")->isEnabled());
    EXPECT_FALSE(item("AjustaHora")->isEnabled());
    openPort();
    EXPECT_TRUE(item("ApagaPrograma")->isEnabled());
    EXPECT_TRUE(item("AjustaHora")->isEnabled());
}

TEST_F(EraseAndClockOverPty, EraseAcknowledgedByTheControllerErasesIt) {
    openPort();
    item("ApagaPrograma")->trigger();
    // 17 bytes: eight attention bytes, the erase byte 0x03, then eight more attention bytes that
    // close the session.
    EXPECT_EQ(receivedOnceComplete(17), concat({kAttentionBytes, {0x03}, kAttentionBytes}));
    EXPECT_TRUE(controller.erased());
    EXPECT_EQ(status(), QString::fromUtf8("Memória de Programa apagada com êxito"));
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(menu.com().isOpen());
    EXPECT_TRUE(menu.menu()->menuAction()->isEnabled());
}

TEST_F(EraseAndClockOverPty, ClockSetSendsTheTimeAndTheYearWithinItsCentury) {
    openPort();
    item("AjustaHora")->trigger();
    // From the provided 14:05:09 and 05/03/2006: the command byte 0x01, then hour 14 as 0x0E, 5,
    // 9, 5, 3, and the year 2006 reduced to 6.
    EXPECT_EQ(receivedOnceComplete(7), (Bytes{0x01, 0x0E, 0x05, 0x09, 0x05, 0x03, 0x06}));
    EXPECT_EQ(controller.clockValues(), (Bytes{14, 5, 9, 5, 3, 6}));
    EXPECT_EQ(status(), QString::fromUtf8("Concluído o Ajuste de Hora"));
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(menu.com().isOpen());
}

TEST_F(EraseAndClockOverPty, SilentControllerFailsTheEraseAndClosesThePort) {
    controller.setBehaviour({.answers = false});
    openPort();
    // GravarCompilar is ticked first so the test can check that a failed erase leaves that option
    // enabled and ticked.
    item("GravarCompilar")->trigger();
    item("ApagaPrograma")->trigger();
    // Only the attention bytes arrive: with no answer to them, the erase byte is never sent.
    EXPECT_EQ(receivedOnceComplete(8), kAttentionBytes);
    EXPECT_FALSE(controller.erased());
    expectFailureStep();
    EXPECT_TRUE(item("GravarCompilar")->isEnabled());
    EXPECT_TRUE(item("GravarCompilar")->isChecked());
}

TEST_F(EraseAndClockOverPty, SilentControllerFailsTheClockSetAndClosesThePort) {
    controller.setBehaviour({.answers = false});
    openPort();
    item("AjustaHora")->trigger();
    // Only the clock-set byte goes out; without an answer, none of the six values follow.
    EXPECT_EQ(receivedOnceComplete(1), (Bytes{0x01}));
    expectFailureStep();
}

TEST_F(EraseAndClockOverPty, TwoAcknowledgementsAtOnceAreNotAnEraseAnswer) {
    // Both bytes come in a single write, and the link must not take that as the erase answer.
    controller.setBehaviour({.answer = "\x06\x06"});
    openPort();
    item("ApagaPrograma")->trigger();
    EXPECT_EQ(receivedOnceComplete(8), kAttentionBytes);
    EXPECT_FALSE(controller.erased());
    expectFailureStep();
    EXPECT_NE(status(), QString::fromUtf8("Memória de Programa apagada com êxito"));
}

} // namespace
