// Main.hex sent straight through the serial port, one byte a line.
#include <gtest/gtest.h>

#include "common/file_io.hpp"
#include "legacy/hex_sender.hpp"
#include "link/fake_link.hpp"
#include "recording_sink.hpp"
#include "support/temp_folder.hpp"

namespace {

using Bytes = std::vector<unsigned char>;

// hexFileBytesToSend turns the text of Main.hex into the bytes to send: one value for each line
// ended by CR LF, rounded to a whole number.
TEST(LegacyHexSender, EveryLineEndSendsTheNumberBeforeIt) {
    struct Case {
        const char* file;
        Bytes bytes;
    };
    const Case cases[] = {
        {"41\r\n3\r\n250\r\n", {41, 3, 250}},
        // Fractions are rounded, halves to the even neighbour.
        {"1.5\r\n2.5\r\n0.4\r\n", {2, 2, 0}},
        // Text after the last line end is not sent; an empty line is a 0.
        {"7\r\n\r\n9", {7, 0}},
        {"", {}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.file);
        EXPECT_EQ(legacy::hexFileBytesToSend(row.file), row.bytes);
    }
    // A value outside 0 to 255 rejects the whole file with nullopt. The optional second argument
    // receives the offending text, here "256". A negative value such as -1 is rejected the same
    // way.
    std::string bad;
    EXPECT_EQ(legacy::hexFileBytesToSend("12\r\n256\r\n", &bad), std::nullopt);
    EXPECT_EQ(bad, "256");
    EXPECT_EQ(legacy::hexFileBytesToSend("-1\r\n"), std::nullopt);
}

// FakePort takes trace and clock, so they are declared before it. Each pause that send hands to
// sendHexFile is counted.
class LegacySendFile : public ::testing::Test {
protected:
    bool send() {
        return legacy::sendHexFile(folder.path(), port, [this] { ++pauses; }, sink);
    }

    testing_support::TempFolder folder;
    testing_support::LinkTrace trace;
    testing_support::FakeClock clock{trace};
    testing_support::FakePort port{trace, clock};
    testing_support::RecordingLegacySink sink;
    int pauses = 0;
};

TEST_F(LegacySendFile, SendsEveryValueWithAPauseAndSaysWhenDone) {
    ASSERT_TRUE(fileio::atomicWriteFile(folder.file("Main.hex"), "54\r\n4\r\n250\r\n"));
    EXPECT_TRUE(send());
    EXPECT_EQ(port.written, (std::vector<std::uint8_t>{54, 4, 250}));
    // One pause per byte sent. The port is opened once and closed again at the end.
    EXPECT_EQ(pauses, 3);
    EXPECT_EQ(port.openCalls, std::vector<int>{1});
    EXPECT_FALSE(port.isOpen());
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "Fim da Gravação!");
    EXPECT_EQ(sink.messages[0].title, "Atenção");
    EXPECT_EQ(sink.messages[0].icon, legacy::MessageIcon::Information);
}

// Each failure returns false, sends nothing or stops at the failing write, and reports its own
// message.
TEST_F(LegacySendFile, FailuresSendNothingAndSaySo) {
    EXPECT_FALSE(send());
    EXPECT_EQ(sink.texts(), std::vector<std::string>{"Não foi possível abrir o arquivo Main.hex."});

    ASSERT_TRUE(fileio::atomicWriteFile(folder.file("Main.hex"), "54\r\n300\r\n250\r\n"));
    EXPECT_FALSE(send());
    EXPECT_EQ(sink.texts().back(), "O arquivo Main.hex tem o valor \"300\", que não cabe em um byte.");

    ASSERT_TRUE(fileio::atomicWriteFile(folder.file("Main.hex"), "54\r\n250\r\n"));
    // The fake port now refuses to open, so nothing is written.
    port.opens = false;
    EXPECT_FALSE(send());
    EXPECT_EQ(sink.texts().back(), "Não foi possível abrir a porta serial COM1.");
    EXPECT_TRUE(port.written.empty());

    port.opens = true;
    // The fake accepts one byte and then fails, so only 54 reaches the port. The port is still
    // closed afterwards.
    port.failWriteAfter = 1;
    EXPECT_FALSE(send());
    EXPECT_EQ(port.written, std::vector<std::uint8_t>{54});
    EXPECT_EQ(sink.texts().back(), "A porta serial não aceitou os dados; a gravação não terminou.");
    EXPECT_FALSE(port.isOpen());
}

} // namespace
