/*
 * Drives the fixture's link through downloads of Main.hex and checks three records. The fake port
 * keeps the bytes written, the open calls and scripted timed replies. The trace keeps each write,
 * wait, read and yield as a text token. The host keeps statuses, message boxes and menu reports.
 * Cable downloads wait for one acknowledgement byte after each byte, and the acknowledgement wait
 * (recebe_ack) is also tested alone against reply timings. Radio downloads pace bytes with yields
 * and never read. Checks on the program file must refuse a missing, malformed or oversized
 * Main.hex before anything is written, with the same text compiler::incompleteProgramReason gives.
 */
#include <gtest/gtest.h>

#include "compiler/program_file.hpp"
#include "link/link_fixture.hpp"
#include "link/link_texts.hpp"

namespace {

using namespace std::chrono_literals;
using devlink::MenuEvent;
using testing_support::concat;
using testing_support::joined;
using testing_support::kAttentionBytes;
using testing_support::LinkFixture;
using testing_support::times;

// This count appears twice in SilentControllerClosesThePortAndUnticksGravar: 8 + 5000 waits (one
// after each attention byte, then a full timeout), and 1 + 4999 reads (the flush, then every cycle
// but the last).
constexpr int kAckWaitDelays = 5000;  // 5 s of 1 ms waits

// Uses the fixture's default medium. The start state has the cable ticked, and RadioDownload below
// has to switch to radio explicitly.
class CableDownload : public LinkFixture {};

// The fixture's default program is the bytes 0x01, 0x28, 0xFA, as LateAnswersAreWaitedFor spells
// out. After the eight attention bytes only one acknowledgement is read, after the last of them.
// Each program byte and each end-sequence byte is then acknowledged on its own.
TEST_F(CableDownload, AcknowledgedProgramGoesOutByteForByteWithAWaitAfterEach) {
    openPort();
    controllerAnswers();
    download();

    const std::string expected = joined({
        "r",                           // what was waiting is dropped
        times(8, "w02 d"), "d r06",    // attention, acknowledged
        "d d d w01 d r06",             // header
        "d d d w28 d r06",
        "d d d wFA d r06",             // end of program
        times(8, "w02 d r06"),         // end sequence
    });
    // Compares the whole trace, so any extra read, wait or write fails the test.
    EXPECT_EQ(trace.text(), expected);
    EXPECT_EQ(host.statuses, (std::vector<std::string>{devlink::texts::kProgramming, devlink::texts::kProgrammed}));
    EXPECT_TRUE(host.messages.empty());
    EXPECT_TRUE(port.isOpen());
    EXPECT_TRUE(link.menu().comunicaEnabled);
    EXPECT_FALSE(link.exchangeRunning());
}

// The first menu report comes from the exchange starting with Comunica disabled; the last comes
// from its end with Comunica enabled again.
TEST_F(CableDownload, ComunicaMenuIsDisabledWhileTheTransferRuns) {
    openPort();
    controllerAnswers();
    download();
    ASSERT_GE(host.menus.size(), 2u);
    EXPECT_FALSE(host.menus.front().comunicaEnabled);
    EXPECT_TRUE(host.menus.back().comunicaEnabled);
}

TEST_F(CableDownload, LateAnswersAreWaitedFor) {
    openPort();
    // Each answer arrives 3 ms after its byte, so every acknowledgement needs several read cycles,
    // as the trace check below shows.
    controllerAnswers("\x06", 3ms);
    download();
    EXPECT_EQ(port.written, concat({kAttentionBytes, {0x01, 0x28, 0xFA}, kAttentionBytes}));
    EXPECT_EQ(host.status(), devlink::texts::kProgrammed);
    // Each byte's answer took three 1 ms waits: two empty reads, then the acknowledgement.
    EXPECT_NE(trace.text().find("d d d w28 d r d r d r06"), std::string::npos);
}

// Bytes already waiting before the download are moved into rx_buffer by the first flush and are
// not taken as an acknowledgement.
TEST_F(CableDownload, WaitingBytesAreFlushedIntoRxBufferFirst) {
    openPort();
    port.reply("junk");
    controllerAnswers();
    download();
    EXPECT_EQ(link.rx_buffer, "junk");
    EXPECT_EQ(host.status(), devlink::texts::kProgrammed);
}

// Nothing ever answers, so only the attention bytes go out. Gravar is ticked first so the test can
// show that this failure clears it, and this is the one failure in this file that also opens a
// message box.
TEST_F(CableDownload, SilentControllerClosesThePortAndUnticksGravar) {
    openPort();
    link.GravarCompilar_Click();
    ASSERT_TRUE(link.menu().gravarTicked);
    download();

    EXPECT_EQ(port.written, kAttentionBytes);
    EXPECT_EQ(trace.count("d"), 8 + kAckWaitDelays);
    EXPECT_EQ(trace.count("r"), 1 + kAckWaitDelays - 1);  // the flush, then every cycle but the last reads
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, devlink::texts::kNotConnected);
    EXPECT_EQ(host.messages[0].title, "Atenção");
    EXPECT_EQ(host.status(), devlink::texts::kLinkError);
    EXPECT_FALSE(port.isOpen());

    devlink::CommMenuState expected;  // start state, as its row says
    EXPECT_EQ(link.menu(), expected);
}

// The third argument limits the controller to 8 + k answers, so the k-th program byte is written
// but never acknowledged. For example, k = 1 sends only the header. No message box is shown; the
// port closes, Gravar stays enabled, and its tick (toggled on each round) is left as it was.
TEST_F(CableDownload, ControllerThatStopsAtByteKLeavesBytesOneToKSent) {
    const std::vector<std::uint8_t> program{0x01, 0x28, 0xFA};
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE("silent from program byte " + std::to_string(k));
        port.written.clear();
        link.AbrirCanal_Click();
        link.GravarCompilar_Click();  // ticks it on the first round, unticks on the second, ...
        const bool gravarTicked = link.menu().gravarTicked;
        host = {};
        controllerAnswers("\x06", 0ms, 8 + k);
        download();

        EXPECT_EQ(port.written, concat({kAttentionBytes, {program.begin(), program.begin() + k}}));
        EXPECT_TRUE(host.messages.empty());
        EXPECT_EQ(host.status(), devlink::texts::kLinkError);
        EXPECT_FALSE(port.isOpen());
        EXPECT_TRUE(link.menu().abrirEnabled);
        EXPECT_FALSE(link.menu().linkItemsEnabled);
        EXPECT_TRUE(link.menu().gravarEnabled);
        EXPECT_EQ(link.menu().gravarTicked, gravarTicked);
        EXPECT_TRUE(link.menu().comunicaEnabled);
    }
}

// Each unanswered end-sequence byte costs a full acknowledgement wait, hence at least 8 × 5000
// waits. The download still counts as programmed, and the port stays open.
TEST_F(CableDownload, UnansweredEndSequenceStillSucceedsAfterAFullWaitPerByte) {
    openPort();
    controllerAnswers("\x06", 0ms, 8 + 3 + 1);  // answers the program, not the end sequence
    download();
    EXPECT_EQ(port.written, concat({kAttentionBytes, {0x01, 0x28, 0xFA}, kAttentionBytes}));
    EXPECT_EQ(host.status(), devlink::texts::kProgrammed);
    EXPECT_TRUE(port.isOpen());
    EXPECT_GE(trace.count("d"), 8 * kAckWaitDelays);
}

// One read holding two 0x06 bytes is not an acknowledgement, so the download fails right after the
// attention bytes, as if the controller were silent.
TEST_F(CableDownload, TwoAcknowledgementsInOneReadAreNoAcknowledgement) {
    openPort();
    controllerAnswers("\x06\x06");
    download();
    EXPECT_EQ(port.written, kAttentionBytes);
    EXPECT_EQ(host.status(), devlink::texts::kLinkError);
    EXPECT_FALSE(port.isOpen());
}

TEST_F(CableDownload, PortThatRefusesAByteEndsInTheLinkFailure) {
    openPort();
    controllerAnswers();
    // The fake accepts nine writes (eight attention bytes and the header) and refuses the tenth.
    port.failWriteAfter = 9;  // attention and the header go out
    download();
    EXPECT_EQ(port.written.size(), 9u);
    EXPECT_EQ(host.status(), devlink::texts::kLinkError);
    EXPECT_FALSE(port.isOpen());
    EXPECT_TRUE(link.menu().abrirEnabled);
    EXPECT_TRUE(link.menu().comunicaEnabled);
    EXPECT_FALSE(link.exchangeRunning());
}

// The acknowledgement wait on its own: what arrives when, and what it decides.
struct AckCase {
    const char* name;
    std::vector<std::pair<int, std::string>> replies;  // ms after the start, bytes
    // The value recebe_ack must return: 1 when accepted, 0 otherwise.
    int result;
    int reads;
};
void PrintTo(const AckCase& c, std::ostream* out) { *out << c.name; }

class AcknowledgementWait : public LinkFixture, public ::testing::WithParamInterface<AckCase> {};

// Only a read that returns exactly one 0x06 counts. Two together, a 0x06 with another byte, or a
// different byte are ignored, and waiting goes on to 4999 reads. A lone 0x06 at 10 ms after a
// rejected pair is accepted at the tenth read. A reply at 4999 ms is still accepted, but one at
// 5000 ms is not.
TEST_P(AcknowledgementWait, CountsOnlyASingleAcknowledgementInOneRead) {
    openPort();
    for (const auto& [ms, bytes] : GetParam().replies) port.reply(bytes, std::chrono::milliseconds(ms));
    EXPECT_EQ(link.recebe_ack(), GetParam().result);
    EXPECT_EQ(trace.reads(), GetParam().reads);
}

INSTANTIATE_TEST_SUITE_P(
    Replies, AcknowledgementWait,
    ::testing::Values(AckCase{"AloneAtOnce", {{0, "\x06"}}, 1, 1},
                      AckCase{"Nothing", {}, 0, 4999},
                      AckCase{"TwoTogether", {{0, "\x06\x06"}}, 0, 4999},
                      AckCase{"TwoTogetherThenOneAlone", {{0, "\x06\x06"}, {10, "\x06"}}, 1, 10},
                      AckCase{"WithAnotherByte", {{0, std::string("\x06" "A")}}, 0, 4999},
                      AckCase{"WrongByte", {{0, "\x15"}}, 0, 4999},
                      AckCase{"AtTheLastRead", {{4999, "\x06"}}, 1, 4999},
                      AckCase{"AfterTheLastRead", {{5000, "\x06"}}, 0, 4999}),
    [](const auto& info) { return std::string(info.param.name); });

class RadioDownload : public LinkFixture {
protected:
    // Selects the radio medium after the base SetUp, so every RadioDownload test starts on radio.
    void SetUp() override {
        LinkFixture::SetUp();
        link.RfCOM_Click();
    }
};

TEST_F(RadioDownload, SendsTheSameBytesPacedWithoutAcknowledgementWaits) {
    openPort();
    // With a count of 2, each attention byte is followed by two yields and each program byte is
    // preceded by four. Because no acknowledgement is read on radio, the trace holds no reads or
    // waits at all.
    link.setRfDelayCount(2);
    controllerAnswers();  // answers are never read
    download();

    const std::string paced = "y y y y";  // two radio waits of two yields
    const std::string expected = joined({
        times(8, "w02 y y"),
        paced, "w01", paced, "w28", paced, "wFA",
        "y y", times(8, "w02 y y"),
    });
    EXPECT_EQ(trace.text(), expected);
    EXPECT_EQ(host.statuses, (std::vector<std::string>{devlink::texts::kProgramming, devlink::texts::kProgrammed}));
    EXPECT_TRUE(port.isOpen());
    EXPECT_TRUE(link.menu().comunicaEnabled);
}

TEST_F(RadioDownload, ZeroPacingSendsBackToBack) {
    openPort();
    link.setRfDelayCount(0);
    download();
    EXPECT_EQ(trace.text(), joined({times(8, "w02"), "w01 w28 wFA", times(8, "w02")}));
}

TEST_F(RadioDownload, NLinesGiveNBytesBetweenTheAttentionSequences) {
    // Five file lines give five bytes between the two attention sequences. The last line has no CR
    // LF and is still read.
    writeProgram("106\r\n0\r\n255\r\n7\r\n145");  // last line without a line feed
    openPort();
    link.setRfDelayCount(1);
    download();
    EXPECT_EQ(port.written, concat({kAttentionBytes, {0x01, 0x6B, 0x94, 0x6C, 0xFA}, kAttentionBytes}));
}

// The hook runs inside each yield and tries a nested download and a new opening. Exactly 8 + 3 + 8
// bytes and one open call show that both were ignored while the transfer ran.
TEST_F(RadioDownload, WindowEventsDuringTheWaitCannotStartASecondTransfer) {
    openPort();
    link.setRfDelayCount(1);
    int nested = 0;
    yield.during = [&] {
        ++nested;
        download();
        link.AbrirCanal_Click();
    };
    download();
    EXPECT_GT(nested, 0);
    EXPECT_EQ(port.written.size(), 8u + 3u + 8u);
    EXPECT_EQ(port.openCalls.size(), 1u);
}

// The tenth write is refused on radio too, giving the link error and a closed port rather than the
// programmed status.
TEST_F(RadioDownload, PortThatRefusesAByteIsNotReportedAsSuccess) {
    openPort();
    port.failWriteAfter = 10;
    download();
    EXPECT_EQ(host.status(), devlink::texts::kLinkError);
    EXPECT_FALSE(port.isOpen());
    EXPECT_TRUE(link.menu().comunicaEnabled);
}

// Nothing goes on the line unless "Main.hex" is a complete program.
struct BadProgramCase {
    const char* name;
    const char* fileText;  // nullptr: no file at all
    // Only the start of the message is compared, because some messages go on beyond this prefix.
    const char* messageStart;
};
void PrintTo(const BadProgramCase& c, std::ostream* out) { *out << c.name; }

class IncompleteProgram : public LinkFixture, public ::testing::WithParamInterface<BadProgramCase> {};

// The menu is captured after Gravar is ticked. An unchanged menu and an open port show that the
// file is checked before the exchange touches either.
TEST_P(IncompleteProgram, SendsNothingAndSaysWhy) {
    if (GetParam().fileText)
        writeProgram(GetParam().fileText);
    else
        std::filesystem::remove(folder.file("Main.hex"));
    openPort();
    link.GravarCompilar_Click();
    const devlink::CommMenuState before = link.menu();
    controllerAnswers();
    download();

    EXPECT_TRUE(port.written.empty());
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].title, "Atenção");
    // rfind with position 0 tests whether the message starts with the prefix.
    EXPECT_EQ(host.messages[0].text.rfind(GetParam().messageStart, 0), 0u) << host.messages[0].text;
    EXPECT_EQ(link.menu(), before);
    EXPECT_TRUE(port.isOpen());
}

INSTANTIATE_TEST_SUITE_P(
    Files, IncompleteProgram,
    ::testing::Values(BadProgramCase{"Missing", nullptr, "Não foi possível ler o arquivo "},
                      BadProgramCase{"NoHeader", "67\r\n145\r\n", "O arquivo Main.hex não começa"},
                      BadProgramCase{"NoEndMarker", "106\r\n67\r\n", "O arquivo Main.hex não termina"},
                      BadProgramCase{"ValueNotAByte", "106\r\n300\r\n145\r\n", "O arquivo Main.hex contém um valor"},
                      BadProgramCase{"Empty", "", "O arquivo Main.hex não começa"}),
    [](const auto& info) { return std::string(info.param.name); });

// The largest program the controller holds goes out whole; one byte more
// and nothing is sent.
TEST_F(LinkFixture, ProgramOfTwoKilobytesGoesOutAndALargerOneDoesNot) {
    // The program count leaves out the header. For 2047 the file holds the header, 2046 zeros and
    // the end marker, so 8 + 1 + 2047 + 8 bytes go out, while 2048 is refused. Radio avoids
    // acknowledgement waits, and the port is opened only in the first round.
    for (int programBytes : {2047, 2048}) {
        SCOPED_TRACE(programBytes);
        std::string text = "106\r\n";                                          // header 1
        for (int i = 1; i < programBytes; ++i) text += "107\r\n";              // 0
        text += "145\r\n";                                                     // 250
        writeProgram(text);
        if (!port.isOpen()) link.AbrirCanal_Click();
        link.RfCOM_Click();
        port.written.clear();
        host = {};
        download();
        if (programBytes == 2047) {
            EXPECT_EQ(port.written.size(), 8u + 1u + 2047u + 8u);
            EXPECT_EQ(host.status(), devlink::texts::kProgrammed);
            EXPECT_TRUE(host.messages.empty());
        } else {
            EXPECT_TRUE(port.written.empty());
            ASSERT_EQ(host.messages.size(), 1u);
            EXPECT_EQ(host.messages[0].title, "Atenção");
            EXPECT_TRUE(link.menu().comunicaEnabled);
        }
    }
}

// Files around and far beyond the largest program: sent or refused with the
// same message as a check of every line gives.
std::string repeated(std::size_t count, const std::string& line) {
    std::string text;
    // Reserving once keeps the million-line files below from growing repeatedly.
    text.reserve(count * line.size());
    for (std::size_t k = 0; k < count; ++k) text += line;
    return text;
}

// The same 2047-byte program that the previous test accepts.
const std::string kLargestProgram = "106\r\n" + repeated(2046, "107\r\n") + "145\r\n";  // 1, 2046 zeros, 250
constexpr std::size_t kFarMoreLines = 1000000;

struct LongFileCase {
    const char* name;
    std::string fileText;
    const char* message;  // nullptr: the program goes out
};
void PrintTo(const LongFileCase& c, std::ostream* out) { *out << c.name; }

class LongProgramFile : public LinkFixture, public ::testing::WithParamInterface<LongFileCase> {};

// The link's message must equal the text compiler::incompleteProgramReason returns for the parsed
// file, so both take the same decision. On success, the header sits at index 8 and the end marker
// at index 8 + 2047.
TEST_P(LongProgramFile, IsSentOrRefusedAsByItsEveryLine) {
    writeProgram(GetParam().fileText);
    openPort();
    link.RfCOM_Click();
    link.setRfDelayCount(0);
    download();

    if (!GetParam().message) {
        ASSERT_EQ(port.written.size(), 8u + 1u + 2047u + 8u);
        EXPECT_EQ(port.written[8], 0x01);
        EXPECT_EQ(port.written[8 + 2047], 0xFA);
        EXPECT_EQ(host.status(), devlink::texts::kProgrammed);
        EXPECT_TRUE(host.messages.empty());
        return;
    }
    EXPECT_TRUE(port.written.empty());
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].title, "Atenção");
    EXPECT_EQ(host.messages[0].text, GetParam().message);
    EXPECT_EQ(compiler::incompleteProgramReason(compiler::parseProgramFile(GetParam().fileText)), GetParam().message);
    EXPECT_TRUE(port.isOpen());
    EXPECT_TRUE(link.menu().comunicaEnabled);
}

// Trailing "\r\r" is still accepted, but one extra "\n" leaves an empty last line and fails the
// end-marker check. Far too many values give the 2K message even when a value of 300 sits among
// them. A file without a header gets the header message, even though it is also far too long.
INSTANTIATE_TEST_SUITE_P(
    Files, LongProgramFile,
    ::testing::Values(
        LongFileCase{"LargestProgram", kLargestProgram, nullptr},
        LongFileCase{"LargestProgramThenCarriageReturns", kLargestProgram + "\r\r", nullptr},
        LongFileCase{"OneByteMore", "106\r\n" + repeated(2047, "107\r\n") + "145\r\n", "O programa em Main.hex passa de 2K."},
        LongFileCase{"OneEmptyLineMore", kLargestProgram + "\n", "O arquivo Main.hex não termina com o fim de programa (250)."},
        LongFileCase{"FarMoreLineFeeds", kLargestProgram + std::string(kFarMoreLines, '\n'),
                     "O arquivo Main.hex não termina com o fim de programa (250)."},
        LongFileCase{"FarMoreValuesThenTheEndMarker", "106\r\n" + repeated(kFarMoreLines, "107\r\n") + "145",
                     "O programa em Main.hex passa de 2K."},
        LongFileCase{"FarMoreValuesOneNoByte", "106\r\n300\r\n" + repeated(kFarMoreLines, "107\r\n") + "145\r\n",
                     "O programa em Main.hex passa de 2K."},
        LongFileCase{"FarMoreValuesWithoutHeader", repeated(kFarMoreLines, "107\r\n") + "145\r\n",
                     "O arquivo Main.hex não começa com o cabeçalho de um programa compilado."}),
    [](const auto& info) { return std::string(info.param.name); });

// The port is never opened. For both media, download must write, read, wait and report nothing.
// The host is reset each round so that the menu report from the medium click is not counted.
TEST_F(LinkFixture, ClosedPortDownloadDoesNothingAtAll) {
    controllerAnswers();
    for (bool cable : {true, false}) {
        cable ? link.Cabo_Click() : link.RfCOM_Click();
        host = {};
        download();
        EXPECT_TRUE(trace.events.empty());
        EXPECT_TRUE(host.statuses.empty());
        EXPECT_TRUE(host.messages.empty());
        EXPECT_TRUE(host.menus.empty());
    }
}

} // namespace
