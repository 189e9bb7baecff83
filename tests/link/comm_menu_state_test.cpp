/*
 * Checks the pure menu function devlink::afterEvent: first the start state, then every event row,
 * applied both to an all-on state and to an all-off state. The rest of the file drives the
 * fixture's link through its click handlers. It checks what the fake port records (open calls,
 * open or closed), what the host records (status texts, message boxes, menu reports) and what
 * link.menu() returns. Together these show how opening, closing, failed opening and port or medium
 * choices move the menu through the same table.
 */
#include <gtest/gtest.h>

#include "link/link_fixture.hpp"
#include "link/link_texts.hpp"

namespace {

using devlink::CommMenuState;
using devlink::MenuEvent;
using testing_support::LinkFixture;

// Starts from a value-initialized state, so every flag read here is set by the Start event itself.
TEST(CommMenuStateTable, StartState) {
    const CommMenuState start = devlink::afterEvent(CommMenuState{}, MenuEvent::Start);
    EXPECT_TRUE(start.comunicaEnabled);
    EXPECT_TRUE(start.com1Ticked);
    EXPECT_TRUE(start.caboTicked);
    EXPECT_TRUE(start.abrirEnabled);
    EXPECT_FALSE(start.linkItemsEnabled);
    EXPECT_FALSE(start.gravarEnabled);
    EXPECT_FALSE(start.gravarTicked);
}

// Every row of the table from a state where each item is the opposite of
// what the row sets, so that "kept" and "set" cannot be mistaken.
struct RowCase {
    MenuEvent event;
    // Reading the two columns together: true in both means the row sets the item, false in both
    // means it clears it, and true then false means it keeps it. For example, OpeningFails keeps
    // abrir, linkItems, gravarEnabled and comunica but clears gravarTicked, while ExchangeStarts
    // only clears comunica.
    bool abrir, linkItems, gravarEnabled, gravarTicked, comunica;  // expected from an all-on state
    bool abrirOff, linkItemsOff, gravarEnabledOff, gravarTickedOff, comunicaOff;  // from an all-off state
};

TEST(CommMenuStateTable, EveryRowSetsOrKeepsEachItem) {
    const RowCase rows[] = {
        {MenuEvent::OpeningSucceeds, false, true, true, true, true, false, true, true, false, false},
        {MenuEvent::OpeningFails, true, true, true, false, true, false, false, false, false, false},
        {MenuEvent::Closing, true, false, false, true, true, true, false, false, false, false},
        {MenuEvent::NoAnswerToAttention, true, false, false, false, true, true, false, false, false, true},
        {MenuEvent::NoAnswerToProgramByte, true, false, true, true, true, true, false, false, false, true},
        {MenuEvent::NoAnswerDuringEraseOrClock, true, false, true, true, true, true, false, false, false, true},
        {MenuEvent::ExchangeStarts, true, true, true, true, false, false, false, false, false, false},
        {MenuEvent::ExchangeEnds, true, true, true, true, true, false, false, false, false, true},
    };
    // Positional initializers in CommMenuState's member order. The comparison below shows that
    // order as comunica, two tick members, abrir, linkItems, gravarEnabled, gravarTicked.
    const CommMenuState allOn{true, true, true, true, true, true, true};
    const CommMenuState allOff{false, false, false, false, false, false, false};
    for (const RowCase& row : rows) {
        // The event is traced as its integer value so that a failure names the row.
        SCOPED_TRACE(static_cast<int>(row.event));
        const CommMenuState fromOn = devlink::afterEvent(allOn, row.event);
        // The second and third members are passed straight through from the input in both
        // comparisons, so no row may change them.
        EXPECT_EQ(fromOn, (CommMenuState{row.comunica, true, true, row.abrir, row.linkItems, row.gravarEnabled, row.gravarTicked}));
        const CommMenuState fromOff = devlink::afterEvent(allOff, row.event);
        EXPECT_EQ(fromOff, (CommMenuState{row.comunicaOff, false, false, row.abrirOff, row.linkItemsOff, row.gravarEnabledOff,
                                          row.gravarTickedOff}));
    }
}

using OpenAndClose = LinkFixture;

TEST_F(OpenAndClose, OpensTheTickedPortAndSaysSo) {
    for (int portNumber : {1, 2}) {
        SCOPED_TRACE(portNumber);
        // The conditional expression only picks which port handler runs, which decides the number
        // that reaches the port's open call.
        portNumber == 1 ? link.COM1_Click() : link.COM2_Click();
        link.AbrirCanal_Click();
        EXPECT_EQ(port.openCalls.back(), portNumber);
        EXPECT_EQ(host.status(), "COM " + std::to_string(portNumber) + " Aberta para comunicação");
        EXPECT_FALSE(link.menu().abrirEnabled);
        EXPECT_TRUE(link.menu().linkItemsEnabled);
        EXPECT_TRUE(link.menu().gravarEnabled);
        link.FechaCanal_Click();
        EXPECT_EQ(host.status(), "Porta de comunicação fechada");
        EXPECT_FALSE(port.isOpen());
        EXPECT_TRUE(link.menu().abrirEnabled);
        EXPECT_FALSE(link.menu().linkItemsEnabled);
        EXPECT_FALSE(link.menu().gravarEnabled);
    }
}

// Closing a port that was never opened must produce no status. The host is then reset after the
// first opening, so empty statuses and menus prove that the second opening reported nothing and
// did not call open again.
TEST_F(OpenAndClose, OpeningAnOpenPortOrClosingAClosedOneChangesNothing) {
    link.FechaCanal_Click();
    EXPECT_TRUE(host.statuses.empty());
    link.AbrirCanal_Click();
    host = {};
    link.AbrirCanal_Click();
    EXPECT_EQ(port.openCalls.size(), 1u);
    EXPECT_TRUE(host.statuses.empty());
    EXPECT_TRUE(host.menus.empty());
}

// Choosing COM2 while COM1 is open neither closes nor reopens the port; the choice is used only by
// the next AbrirCanal.
TEST_F(OpenAndClose, ChangingThePortWhileOpenActsAtTheNextOpening) {
    link.AbrirCanal_Click();
    link.COM2_Click();
    EXPECT_TRUE(port.isOpen());
    EXPECT_EQ(port.openCalls, std::vector<int>{1});
    link.FechaCanal_Click();
    link.AbrirCanal_Click();
    EXPECT_EQ(port.openCalls, (std::vector<int>{1, 2}));
}

// Gravar is first ticked and the port closed, so the failed opening has a tick to clear. The fake
// is then told to refuse opening, and the only expected menu change is gravarTicked, as in the
// OpeningFails row.
TEST_F(OpenAndClose, FailedOpeningShowsTheMessageAndUnticksGravarOnly) {
    link.AbrirCanal_Click();
    link.GravarCompilar_Click();
    link.FechaCanal_Click();
    ASSERT_TRUE(link.menu().gravarTicked);
    const CommMenuState before = link.menu();
    host = {};
    port.opens = false;
    link.AbrirCanal_Click();

    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "Houve um erro na abertura da porta. Por favor, tente outra porta de comunicação.");
    EXPECT_EQ(host.messages[0].title, "Atenção");
    EXPECT_TRUE(host.statuses.empty());
    EXPECT_FALSE(port.isOpen());
    CommMenuState expected = before;
    expected.gravarTicked = false;
    EXPECT_EQ(link.menu(), expected);
}

// Closing disables Gravar but keeps its tick. Reopening re-enables it, and downloadAfterCompile
// then reports true.
TEST_F(OpenAndClose, ClosingKeepsGravarTickedForTheNextOpening) {
    link.AbrirCanal_Click();
    link.GravarCompilar_Click();
    link.FechaCanal_Click();
    EXPECT_TRUE(link.menu().gravarTicked);
    EXPECT_FALSE(link.menu().gravarEnabled);
    link.AbrirCanal_Click();
    EXPECT_TRUE(link.menu().gravarTicked);
    EXPECT_TRUE(link.menu().gravarEnabled);
    EXPECT_TRUE(link.downloadAfterCompile());
}

// COM2 clears com1Ticked and RfCOM clears caboTicked; the other two clicks restore both. The
// host's last menu report must equal the current menu.
TEST_F(OpenAndClose, PortAndMediumChoicesAreExclusiveTicks) {
    link.COM2_Click();
    link.RfCOM_Click();
    EXPECT_FALSE(link.menu().com1Ticked);
    EXPECT_FALSE(link.menu().caboTicked);
    link.COM1_Click();
    link.Cabo_Click();
    EXPECT_TRUE(link.menu().com1Ticked);
    EXPECT_TRUE(link.menu().caboTicked);
    EXPECT_EQ(host.menus.back(), link.menu());
}

} // namespace
