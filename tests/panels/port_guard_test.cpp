/*
 * Checks the port guards that each serial panel consults on load and on activation: which message
 * is shown, whether Enviar is disabled, whether the port is reported open and whether the panel
 * closes. With the port closed, every panel closes on activation; with it open, every guard is
 * silent.
 */
#include "panels/protocol/port_guard.hpp"

#include <gtest/gtest.h>

#include "panels/panel_fakes.hpp"

namespace {

using panels::SerialPanel;

TEST(PortGuard, MessagesAndClosingWithThePortClosed) {
    struct Case {
        SerialPanel panel;
        const char* loadMessage;
        bool disablesEnviar;
        const char* activationMessage;
    };
    // Three groups: InOut, Cancela and Sema warn on load; Display and Terminal warn on load with
    // other words and disable Enviar; ConPwm and Osciloscopio warn only on activation.
    const Case cases[] = {
        {SerialPanel::InOut, "Abra a porta de comunicação!", false, ""},
        {SerialPanel::Cancela, "Abra a porta de comunicação!", false, ""},
        {SerialPanel::Sema, "Abra a porta de comunicação!", false, ""},
        {SerialPanel::Display, "A porta de comunicação deve estar aberta!", true, ""},
        {SerialPanel::Terminal, "A porta de comunicação deve estar aberta!", true, ""},
        {SerialPanel::ConPwm, "", false, "Abra a porta de comunicação para utilizar este módulo!"},
        {SerialPanel::Osciloscopio, "", false, "Abra a porta de comunicação para utilizar este módulo!"},
    };
    for (const Case& c : cases) {
        testing_support::FakePanelLink link;
        link.port.close();
        const panels::LoadGuard load = panels::loadGuard(c.panel, link);
        EXPECT_EQ(load.message, c.loadMessage);
        EXPECT_EQ(load.disableEnviar, c.disablesEnviar);
        EXPECT_FALSE(load.portOpen);
        const panels::ActivationGuard activation = panels::activationGuard(c.panel, link);
        EXPECT_EQ(activation.message, c.activationMessage);
        EXPECT_TRUE(activation.close);
    }
}

TEST(PortGuard, SilentWithThePortOpen) {
    for (SerialPanel panel : {SerialPanel::InOut, SerialPanel::ConPwm, SerialPanel::Display, SerialPanel::Cancela,
                              SerialPanel::Sema, SerialPanel::Terminal, SerialPanel::Osciloscopio}) {
        testing_support::FakePanelLink link;
        // A freshly built FakePanelLink has its port open, so no close is needed to test the open
        // case.
        const panels::LoadGuard load = panels::loadGuard(panel, link);
        EXPECT_EQ(load.message, "");
        EXPECT_TRUE(load.portOpen);
        EXPECT_FALSE(panels::activationGuard(panel, link).close);
    }
}

} // namespace
