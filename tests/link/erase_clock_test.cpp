// "Apagar Programa" and "Ajustar Data e  Hora" at the byte level, against the
// scripted controller of the fakes.
#include <gtest/gtest.h>

#include "link/clock_texts.hpp"
#include "link/link_fixture.hpp"
#include "link/link_texts.hpp"

namespace {

using namespace std::chrono_literals;
using Bytes = std::vector<std::uint8_t>;
using devlink::ClockTexts;
using testing_support::concat;
using testing_support::joined;
using testing_support::kAttentionBytes;
using testing_support::LinkFixture;
using testing_support::times;

// Fixture for erase and clock-set tests. It reuses LinkFixture's fakes and adds two helpers: one
// scripts answers by wire byte number, the other checks the state that every failure leaves.
class ControllerCommands : public LinkFixture {
protected:
    // The controller answers only the bytes numbered here (counted on the
    // wire from 1), each answer `latency` after its byte.
    void answerBytes(std::vector<int> numbers, std::string answer = "\x06", devlink::Duration latency = {}) {
        // FakePort calls this on every written byte with its 1-based count. reply() queues bytes
        // that become readable once the fake clock reaches now plus latency. For example,
        // answerBytes({8}) answers only the eighth 0x02 of the attention sequence, and nothing
        // else.
        port.controller = [this, numbers, answer, latency](std::uint8_t, int byteNumber) {
            for (int n : numbers)
                if (n == byteNumber) port.reply(answer, latency);
        };
    }

    // What every failure of the two commands leaves behind.
    void expectFailureStep() {
        // ASSERT leaves the helper before messages[0] is read when no message was shown.
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].text, devlink::texts::kNotConnected);
        EXPECT_EQ(host.messages[0].title, "Atenção");
        // A failure closes the port, enables Abrir again, disables the link items, leaves
        // comunicaEnabled on and ends the exchange.
        EXPECT_EQ(host.status(), devlink::texts::kLinkError);
        EXPECT_FALSE(port.isOpen());
        EXPECT_TRUE(link.menu().abrirEnabled);
        EXPECT_FALSE(link.menu().linkItemsEnabled);
        EXPECT_TRUE(link.menu().comunicaEnabled);
        EXPECT_FALSE(link.exchangeRunning());
    }

    // clockValues turns these texts into 14, 5, 9, 5, 3, 6, which go on the wire as 0x0E, 0x05,
    // 0x09, 0x05, 0x03, 0x06.
    const ClockTexts kMarch5th{"14:05:09", "05/03/2006"};
};

// ---- Erase -------------------------------------------------------------

TEST_F(ControllerCommands, EraseWithASingleAcknowledgementSendsTheEraseByteAndASecondAttention) {
    // Only the last attention byte is answered. The trace shows a read before the attention, a
    // wait after each byte, one extra wait before the 0x06 is read, then the erase byte 0x03 with
    // two waits and no read. The closing attention gets no answer and needs none.
    openPort();
    answerBytes({8});
    link.ApagaPrograma_Click();

    EXPECT_EQ(port.written, concat({kAttentionBytes, {0x03}, kAttentionBytes}));
    const std::string expected = joined({
        "r",                  // what was waiting is dropped
        times(8, "w02 d"),    // attention
        "d r06",              // one more wait, then the reply
        "w03 d d",            // erase, two waits
        times(8, "w02 d"),    // attention again
    });
    EXPECT_EQ(trace.text(), expected);
    EXPECT_EQ(host.statuses, (std::vector<std::string>{"Memória de Programa apagada com êxito"}));
    EXPECT_TRUE(host.messages.empty());
    EXPECT_TRUE(port.isOpen());
    EXPECT_TRUE(link.menu().linkItemsEnabled);
    // The first menu change disables the Comunicação menu while the exchange runs, and the last
    // one enables it again. ASSERT_GE makes sure both records exist.
    ASSERT_GE(host.menus.size(), 2u);
    EXPECT_FALSE(host.menus.front().comunicaEnabled);
    EXPECT_TRUE(host.menus.back().comunicaEnabled);
}

TEST_F(ControllerCommands, EraseUsesTheCableExchangeAlsoWhenRadioIsTicked) {
    openPort();
    // Radio is ticked, but the trace has no event yield ("y"), so the erase still ran the cable
    // exchange.
    link.RfCOM_Click();
    answerBytes({8});
    link.ApagaPrograma_Click();
    EXPECT_EQ(trace.count("y"), 0);
    EXPECT_EQ(port.written, concat({kAttentionBytes, {0x03}, kAttentionBytes}));
    EXPECT_EQ(host.status(), devlink::texts::kErased);
}

TEST_F(ControllerCommands, EraseDropsWhatWasWaitingBeforeItsAttention) {
    openPort();
    // "junk" is queued with no delay, so the opening read drains it (hex 6A756E6B). The
    // acknowledgement to byte 8 is then read on its own.
    port.reply("junk");
    answerBytes({8});
    link.ApagaPrograma_Click();
    EXPECT_EQ(trace.events.front(), "r6A756E6B");
    EXPECT_EQ(host.status(), devlink::texts::kErased);
}

TEST_F(ControllerCommands, SilentControllerGivesTheEraseFailureAndKeepsGravar) {
    openPort();
    // No controller is scripted, so byte 8 gets no answer. Only the attention goes out, and the
    // ticked Gravar item stays enabled and ticked.
    link.GravarCompilar_Click();
    link.ApagaPrograma_Click();

    EXPECT_EQ(port.written, kAttentionBytes);
    expectFailureStep();
    EXPECT_TRUE(link.menu().gravarEnabled);
    EXPECT_TRUE(link.menu().gravarTicked);
    EXPECT_NE(host.status(), devlink::texts::kErased);
}

// The poll lasts the acknowledgement time, however many reads that takes.
TEST_F(ControllerCommands, ErasePollWaitsTheAcknowledgementTime) {
    // An answer 4900 ms after byte 8 is read and one at 5200 ms is not, so the acknowledgement
    // time lies between the two. On success, 17 bytes are written (8 attention, the erase byte, 8
    // attention); on failure, only the 8 attention bytes.
    struct Case {
        devlink::Duration answerAfter;
        bool erased;
    };
    for (const Case& c : {Case{4900ms, true}, Case{5200ms, false}}) {
        SCOPED_TRACE(c.answerAfter.count());
        // One fixture serves both passes, so trace, host and written bytes are reset by hand. The
        // port is reopened only when the previous pass closed it.
        trace.events.clear();
        host = {};
        port.written.clear();
        if (!port.isOpen()) link.AbrirCanal_Click();
        answerBytes({8}, "\x06", c.answerAfter);
        link.ApagaPrograma_Click();
        EXPECT_EQ(host.status() == devlink::texts::kErased, c.erased);
        EXPECT_EQ(port.isOpen(), c.erased);
        EXPECT_EQ(port.written.size(), c.erased ? 17u : 8u);
        port.controller = nullptr;
    }
}

TEST_F(ControllerCommands, AnyReplyButOneAcknowledgementIsAnEraseFailure) {
    // Two acknowledgements together, a lone 0x15, and a byte before the 0x06 each fail, because
    // the answer must be exactly one 0x06. rx_buffer keeps the raw answer.
    for (const std::string& reply : {std::string("\x06\x06"), std::string("\x15"), std::string("?\x06")}) {
        SCOPED_TRACE(testing_support::hexBytes(reply));
        trace.events.clear();
        host = {};
        port.written.clear();
        link.AbrirCanal_Click();
        answerBytes({8}, reply);
        link.ApagaPrograma_Click();

        EXPECT_EQ(port.written, kAttentionBytes) << "no erase byte, no second attention";
        EXPECT_EQ(link.rx_buffer, reply);
        expectFailureStep();
    }
}

// The port was never opened, so the click writes nothing and reports nothing.
TEST_F(ControllerCommands, EraseOnAClosedPortDoesNothing) {
    link.ApagaPrograma_Click();
    EXPECT_TRUE(port.written.empty());
    EXPECT_TRUE(host.statuses.empty());
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(ControllerCommands, PortRefusingABytePutsTheEraseInTheFailureStep) {
    openPort();
    // writeByte refuses once three bytes are out, so the fourth attention byte fails and the erase
    // goes to the failure step.
    port.failWriteAfter = 3;
    link.ApagaPrograma_Click();
    EXPECT_EQ(port.written, Bytes(3, 0x02));
    expectFailureStep();
}

// ---- Clock set ---------------------------------------------------------

TEST_F(ControllerCommands, ClockSetSendsTheCommandThenSixPlainValues) {
    // Byte 1 (the 0x01 command) and byte 7 (the last value) are answered. No attention sequence is
    // sent. The six values are separated by single waits with no reads, and one acknowledgement
    // covers them all.
    openPort();
    answerBytes({1, 7});
    link.AjustaHora_Click(kMarch5th);

    EXPECT_EQ(port.written, (Bytes{0x01, 0x0E, 0x05, 0x09, 0x05, 0x03, 0x06}));
    const std::string expected = joined({
        "w01 d r06",                                  // command, acknowledged
        "w0E d w05 d w09 d w05 d w03 d w06",          // one wait between two values
        "d r06",                                      // values acknowledged
    });
    EXPECT_EQ(trace.text(), expected);
    EXPECT_EQ(host.statuses, (std::vector<std::string>{"Concluído o Ajuste de Hora"}));
    EXPECT_TRUE(host.messages.empty());
    EXPECT_TRUE(port.isOpen());
    EXPECT_TRUE(link.menu().comunicaEnabled);
}

TEST_F(ControllerCommands, ClockSetUsesTheCableExchangeAlsoWhenRadioIsTicked) {
    openPort();
    link.RfCOM_Click();
    answerBytes({1, 7});
    link.AjustaHora_Click(kMarch5th);
    EXPECT_EQ(trace.count("y"), 0);
    EXPECT_EQ(host.status(), devlink::texts::kClockSet);
}

TEST_F(ControllerCommands, SilentControllerGivesTheClockSetFailureAfterTheCommand) {
    openPort();
    // The command byte gets no answer, so no value is sent. Gravar stays enabled and ticked.
    link.GravarCompilar_Click();
    link.AjustaHora_Click(kMarch5th);

    EXPECT_EQ(port.written, (Bytes{0x01}));
    expectFailureStep();
    EXPECT_TRUE(link.menu().gravarEnabled);
    EXPECT_TRUE(link.menu().gravarTicked);
}

TEST_F(ControllerCommands, UnacknowledgedClockValuesGiveTheFailureStep) {
    openPort();
    // Only the command is acknowledged. All seven bytes go out, and the missing final
    // acknowledgement gives the failure.
    answerBytes({1});
    link.AjustaHora_Click(kMarch5th);
    EXPECT_EQ(port.written.size(), 7u);
    expectFailureStep();
}

// The receive buffer is not emptied before the command: a byte left there
// arrives with the acknowledgement and spoils it.
TEST_F(ControllerCommands, ByteLeftInTheBufferSpoilsTheClockSetAcknowledgement) {
    openPort();
    // The waiting "x" is read together with the 0x06 that answers the command. The read is then
    // not a single acknowledgement, so the values are never sent.
    port.reply("x");
    port.controller = [this](std::uint8_t, int byteNumber) {
        if (byteNumber == 1) port.reply("\x06");
    };
    link.AjustaHora_Click(kMarch5th);
    EXPECT_EQ(port.written, (Bytes{0x01}));
    expectFailureStep();
}

// Each value is the number in its two characters. The year uses its last two digits, so "2006" and
// "06" both give 6, 1999 gives 99 and 2000 gives 0.
TEST(ClockValues, EachValueIsItsTwoCharactersAndTheYearItsLastTwoDigits) {
    struct Case {
        ClockTexts texts;
        std::array<std::uint8_t, 6> values;
    };
    const Case cases[] = {
        {{"14:05:09", "05/03/2006"}, {14, 5, 9, 5, 3, 6}},
        {{"14:05:09", "05/03/06"}, {14, 5, 9, 5, 3, 6}},
        {{"23:59:58", "31/12/1999"}, {23, 59, 58, 31, 12, 99}},
        {{"00:00:00", "01/01/2000"}, {0, 0, 0, 1, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.texts.time + " " + c.texts.date);
        EXPECT_EQ(devlink::clockValues(c.texts), c.values);
    }
}

TEST(ClockValues, TextsOfALocalTimeHaveTheFixedLayout) {
    // std::tm counts months from 0 and years from 1900, so tm_mon 2 and tm_year 106 mean March
    // 2006. clockTextsOf writes the year with two digits.
    std::tm local{};
    local.tm_hour = 14;
    local.tm_min = 5;
    local.tm_sec = 9;
    local.tm_mday = 5;
    local.tm_mon = 2;
    local.tm_year = 106;
    const ClockTexts texts = devlink::clockTextsOf(local);
    EXPECT_EQ(texts.time, "14:05:09");
    EXPECT_EQ(texts.date, "05/03/06");

    // localClockTexts reads the real clock, so only the layout is checked: eight characters each,
    // ':' at index 2, '/' at index 5.
    const ClockTexts now = devlink::localClockTexts();
    ASSERT_EQ(now.time.size(), 8u);
    ASSERT_EQ(now.date.size(), 8u);
    EXPECT_EQ(now.time[2], ':');
    EXPECT_EQ(now.date[5], '/');
}

} // namespace
