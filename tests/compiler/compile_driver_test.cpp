/*
 * Runs CompileProg end to end with a fake host and a temporary folder, using three test handlers
 * registered in the Display, EnglishKeywords and Label slots. Through the global seen pointer, the
 * handlers record each line they are offered and move the program counter and block balances on
 * chosen words, so each test can steer an outcome with plain source text. The tests then check the
 * outcome, the files in the folder, the status, message boxes, icons and the order of host events.
 * The fixture points seen at its own record in its constructor and clears it in its destructor, so
 * the handlers may only run while a fixture lives.
 */
#include "compiler/compile_driver.hpp"

#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <unistd.h>

#include "common/conversions.hpp"
#include "common/file_io.hpp"
#include "compiler/program_file.hpp"
#include "fake_compile_host.hpp"
#include "support/temp_folder.hpp"

namespace {

using compiler::CompileOutcome;

// What the test handlers saw, for the assertions.
struct Seen {
    std::vector<std::string> rawLines;          // first group, pass 2
    std::vector<std::string> normalisedLines;   // second group, pass 2
    // Pass-2 current_line_cased as the Label handler saw it: blanks removed like normalisedLines,
    // but the letters keep their typed case.
    std::vector<std::string> casedLines;
    // Every line the Label handler saw in pass 1, in order, in the upper-case, blank-free form.
    std::vector<std::string> pass1Lines;
    // Program counter the KEY handler found in pass 2, before it adds its own byte.
    std::vector<int> countersBeforeKeywords;
    // When true, the Label handler takes any line it does not know instead of leaving it
    // unidentified.
    bool acceptEveryLine = false;
};
// The free handler functions cannot reach the fixture, so they write through this pointer; it is
// null outside a test.
Seen* seen = nullptr;

// Records only: it sets line_handled and clears it again, so the line always goes on to later
// handlers and this handler never changes an outcome. Its pass-2 lines show the form offered in
// the Display slot, which keeps the typed case and the space between words.
void rawGroupHandler(compiler::CompileContext& ctx) {
    ctx.line_handled = 1;
    if (!ctx.first_pass) seen->rawLines.push_back(ctx.current_line);
    ctx.line_handled = 0;
}

// "B" writes one byte; "W" writes one byte and then rejects the line;
// "BAD" writes a line that is no number; "DO"/"WHILE"/"IF"/"ENDIF"/"REPEAT"/"LOOP" move counters;
// "OVERFLOW" and "INTERNAL" fail inside the handler; "BIG" counts 30000 bytes;
// "PASS1ONLY" is a statement in pass 1 only.
void normalisedGroupHandler(compiler::CompileContext& ctx) {
    // The line is taken by default; only an unknown word with acceptEveryLine off clears the flag
    // at the end, which leaves the line unidentified.
    ctx.line_handled = 1;
    if (ctx.first_pass)
        seen->pass1Lines.push_back(ctx.current_line);
    else {
        seen->normalisedLines.push_back(ctx.current_line);
        seen->casedLines.push_back(ctx.current_line_cased);
    }
    const std::string& line = ctx.current_line;
    if (line == "B") {
        // One listing line and one counted byte, so each B adds exactly one to the program size.
        ctx.write("7");
        ctx.program_counter += 1;
    } else if (line == "BAD") {
        // A listing line that is no number. The driver only meets it when it turns the listing
        // into the program, so both passes finish before the compile fails.
        ctx.write("A%");
        ctx.program_counter += 1;
    } else if (line == "DO") {
        // These words move only the balance counters; the driver compares them after pass 2.
        ++ctx.blocks.do_while_balance;
    } else if (line == "WHILE") {
        --ctx.blocks.do_while_balance;
    } else if (line == "IF") {
        ++ctx.blocks.if_balance;
    } else if (line == "ENDIF") {
        --ctx.blocks.if_balance;
    } else if (line == "REPEAT") {
        ++ctx.blocks.repeat_balance;
    } else if (line == "LOOPFORREPEAT") {
        --ctx.blocks.repeat_balance;
    } else if (line == "WHILEX") {
        ++ctx.blocks.while_loop_balance;
    } else if (line == "LOOP") {
        --ctx.blocks.while_loop_balance;
    } else if (line == "OWNERROR") {
        // Sets its own status text; the driver ends with HandlerError, shows no message box and
        // leaves compile_error_flag at 0.
        ctx.reportError("Erro de Sintaxe");
    } else if (line == "OVERFLOW") {
        // 184 is listed before conv::hexText gets a value too large for it, so the pass-1 listing
        // ends in 184 and the compile fails with kNumericOverflowMessage.
        ctx.write("184");
        ctx.write(conv::hexText(1e12));
    } else if (line == "INTERNAL") {
        // at(7) on a three-character string throws std::out_of_range inside the handler, and the
        // driver reports it with a message that begins with kInternalErrorMessage.
        ctx.write(std::string("184").at(7));
    } else if (line == "BIG") {
        // Counts 30000 bytes without writing any, so the size limit is reached by the counter
        // alone.
        ctx.program_counter += 30000;
    } else if (line == "PASS1ONLY") {
        // Taken in pass 1 only, so pass 1 succeeds and pass 2 then finds the line unidentified.
        ctx.line_handled = ctx.first_pass;
    } else if (!seen->acceptEveryLine) {
        ctx.line_handled = 0;
    }
}

// A whole-line keyword: "KEY" writes two bytes and adds one, the driver the other.
void keywordTableHandler(compiler::CompileContext& ctx) {
    // Claims the line first and gives it back unless it is exactly KEY.
    ctx.line_handled = 1;
    if (ctx.current_line == "KEY") {
        // Recorded before this handler's own +1, so the value already includes the byte the driver
        // added for this keyword.
        if (!ctx.first_pass) seen->countersBeforeKeywords.push_back(ctx.program_counter);
        ctx.write("184");
        ctx.write("30");
        // Only one of the two written bytes is counted here; the driver counts the other.
        ctx.program_counter += 1;
        return;
    }
    ctx.line_handled = 0;
}

class CompileDriver : public ::testing::Test {
protected:
    CompileDriver() {
        // Set first so that a handler called during any compile in this test finds the record.
        seen = &record;
        compiler::addHandler(handlers, {compiler::HandlerSlot::Display, 0, "raw", &rawGroupHandler});
        compiler::addHandler(handlers, {compiler::HandlerSlot::EnglishKeywords, 0, "keywords", &keywordTableHandler});
        compiler::addHandler(handlers, {compiler::HandlerSlot::Label, 0, "normalised", &normalisedGroupHandler});
    }
    // Cleared so that no later test writes into this test's record.
    ~CompileDriver() override { seen = nullptr; }

    // Most tests compile as prog1.vko in the fixture's folder, and the other output files land
    // beside it.
    CompileOutcome compile(std::string_view text) { return compile(text, folder.file("prog1.vko")); }
    CompileOutcome compile(std::string_view text, const std::string& path) {
        return compiler::CompileProg(session, host, text, path, handlers);
    }
    // A missing file reads as <missing>, so a test can tell no file from an empty one.
    std::string read(const char* name) const { return fileio::readFile(folder.file(name)).value_or("<missing>"); }

    testing_support::TempFolder folder;
    testing_support::FakeCompileHost host;
    compiler::CompilerSession session;
    compiler::HandlerTable handlers;
    Seen record;
};

// Only blanks and line ends, so no statement reaches a handler, yet the program still gets its
// header and end marker. 106 is 1 XOR 0x6B and 145 is 250 XOR 0x6B, 0x6B being the value pinned
// for file_mask. After a success both listings read " 0 ", and the plain copy keeps the text as
// typed.
TEST_F(CompileDriver, BlanksAndLineEndsCompileToHeaderAndEndMarker) {
    ASSERT_EQ(compile("   \r\n\r\n  \r\n"), CompileOutcome::Success);
    EXPECT_EQ(read("Main.hex"), "106\r\n145\r\n");  // 1 and 250, masked
    EXPECT_EQ(read("Main1.hex"), " 0 \r\n");
    EXPECT_EQ(read("Auxiliar.hex"), " 0 \r\n");
    EXPECT_EQ(host.status(), "Gerado  1 bytes de código de programa.");
    EXPECT_TRUE(host.successIcon);
    EXPECT_TRUE(host.runMenuEnabled);
    EXPECT_FALSE(host.progressVisible);
    // program_size 1 counts the header only; the end marker is not counted.
    EXPECT_EQ(session.program_size, 1);
    // source_dir is the folder part of the path given.
    EXPECT_EQ(session.source_dir, folder.path());
    EXPECT_EQ(read("prog1.mac"), "   \r\n\r\n  \r\n");
    // The rich copy is saved through the host to the .vko path itself, and nothing is downloaded
    // unless the host asks for it.
    EXPECT_EQ(host.savedRichPath, folder.file("prog1.vko"));
    EXPECT_EQ(host.downloads, 0);
}

// A pass-1 failure. The error line drops the tab and trims the outer blanks, so the second line
// becomes "Foo bar", and the host's find is called once to select it. Main.hex keeps the last good
// program, while Auxiliar.hex shows the pass-1 listing up to the failed line.
TEST_F(CompileDriver, UnidentifiedStatementSelectsTheLineAndKeepsTheLastProgram) {
    ASSERT_EQ(compile("B\r\n"), CompileOutcome::Success);
    const std::string previous = read("Main.hex");
    ASSERT_EQ(compile("B\r\n  Foo \tbar\r\nB\r\n"), CompileOutcome::UnidentifiedStatement);
    EXPECT_EQ(host.status(), "Erro de Compilação. Comando não indentificado!");
    EXPECT_EQ(session.compile_error_flag, 1);
    EXPECT_EQ(session.compile_error_line, "Foo bar");
    EXPECT_EQ(host.procurarCalls, 1);
    EXPECT_FALSE(host.successIcon);
    EXPECT_TRUE(host.runMenuEnabled);
    // On this ending the progress window is closed, not just hidden.
    EXPECT_TRUE(host.progressClosed);
    EXPECT_EQ(read("Main.hex"), previous);
    EXPECT_EQ(read("Auxiliar.hex"), "1\r\n7\r\n");  // pass 1 as far as it went
    // The next compile clears the flag.
    ASSERT_EQ(compile("B\r\n"), CompileOutcome::Success);
    EXPECT_EQ(session.compile_error_flag, 0);
}

// Both checks end before anything is written. An empty editor gives a message box and a status but
// sets no icons. An empty path opens save-as, re-enables the run menu and leaves the folder empty.
TEST_F(CompileDriver, EmptyTextAndMissingPathEndBeforeAnyFile) {
    EXPECT_EQ(compile(""), CompileOutcome::EmptyEditor);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "Não há arquivo a compilar! ");
    EXPECT_EQ(host.messages[0].title, "Atenção!");
    EXPECT_EQ(host.messages[0].icon, compiler::MessageIcon::Exclamation);
    EXPECT_EQ(host.status(), "Sem arquivo para compilar");
    EXPECT_FALSE(host.iconsSet);

    EXPECT_EQ(compile("B\r\n", ""), CompileOutcome::NoFilePath);
    EXPECT_EQ(host.saveAsShown, 1);
    EXPECT_TRUE(host.runMenuEnabled);
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

TEST_F(CompileDriver, ListingLineThatIsNoNumberEndsWithItsOwnMessage) {
    ASSERT_EQ(compile("B\r\n"), CompileOutcome::Success);
    const std::string previous = read("Main.hex");
    ASSERT_EQ(compile("B\r\nBAD\r\n"), CompileOutcome::RuntimeError);
    ASSERT_EQ(host.messages.size(), 1u);
    // The message quotes the bad listing text, A%, and differs from the read-only message that a
    // failing write gives.
    EXPECT_NE(host.messages[0].text.find("A%"), std::string::npos);
    EXPECT_NE(host.messages[0].text, compiler::kReadOnlyMessage);
    EXPECT_EQ(read("Main.hex"), previous);
    EXPECT_FALSE(host.successIcon);
    EXPECT_TRUE(host.runMenuEnabled);
}

// The limit applies to program_size, header included: 2046 B lines give 2047 and pass, and one
// more gives 2048 and fails. The failure blanks Main.hex to " 0 " and leaves the status and
// program_size of the last success.
TEST_F(CompileDriver, ProgramOf2047BytesFitsAndOf2048DoesNot) {
    std::string program;
    for (int i = 0; i < 2046; ++i) program += "B\r\n";
    ASSERT_EQ(compile(program), CompileOutcome::Success);
    EXPECT_EQ(session.program_size, 2047);
    EXPECT_EQ(host.status(), "Gerado  2047 bytes de código de programa.");

    program += "B\r\n";
    EXPECT_EQ(compile(program), CompileOutcome::ProgramTooLarge);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "Programa limitado a 2K de programação!");
    EXPECT_EQ(host.messages[0].icon, compiler::MessageIcon::None);
    EXPECT_EQ(read("Main.hex"), " 0 \r\n");
    EXPECT_FALSE(host.successIcon);
    EXPECT_EQ(host.status(), "Gerado  2047 bytes de código de programa.");  // unchanged
    EXPECT_EQ(session.program_size, 2047);  // only a success changes it
}

struct BalanceCase {
    const char* program;
    const char* status;
};

// The first, third and fifth programs each unbalance two pairs, so the message shows the order of
// the checks: do/while, then if, then repeat, then the while-loop pair. Every balance failure
// blanks Main.hex and sets the failure icon.
TEST_F(CompileDriver, BlockBalanceMessagesComeInTheirOrder) {
    const BalanceCase cases[] = {
        {"ENDIF\r\nDO\r\n", "Erro de Compilação. Do sem While."},
        {"WHILE\r\n", "Erro de Compilação. While sem Do."},
        {"ENDIF\r\nREPEAT\r\n", "Erro de Compilação. End if sem If."},
        {"IF\r\n", "Erro de Compilação. If sem End If."},
        {"LOOPFORREPEAT\r\nLOOP\r\n", "Erro de Compilação. Loop for Repeat sem Repeat."},
        {"REPEAT\r\n", "Erro de Compilação. Repeat sem Loop for Repeat."},
        {"LOOP\r\n", "Erro de Compilação. Loop sem While."},
        {"WHILEX\r\n", "Erro de Compilação. While sem Loop."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(compile(c.program), CompileOutcome::BlockBalance) << c.program;
        EXPECT_EQ(host.status(), c.status) << c.program;
        EXPECT_EQ(read("Main.hex"), " 0 \r\n");
        EXPECT_FALSE(host.successIcon);
    }
    // Pass 1 leaves nothing behind: only the counts of pass 2 are checked.
    EXPECT_EQ(compile("DO\r\nWHILE\r\nIF\r\nENDIF\r\n"), CompileOutcome::Success);
}

// Pass 1 gets the upper-case form with every blank removed, while the Display slot still sees the
// typed case and the space between words. In every form the leading blanks, tabs and control bytes
// go, and a semicolon cuts off the rest of the line. A line that starts with an apostrophe, or
// holds only a semicolon comment, reaches no handler. The byte above 127 changes case as well.
TEST_F(CompileDriver, LinesAreCutAndNormalisedBeforeTheHandlers) {
    record.acceptEveryLine = true;
    ASSERT_EQ(compile("  Txdata(a;b)\r\n'comment\r\n; only a comment\r\nDisp(1)(A\tB)\r\nv\xe1para x\x01y\r\n"),
              CompileOutcome::Success);
    EXPECT_EQ(record.pass1Lines, (std::vector<std::string>{"TXDATA(A", "DISP(1)(AB)", "V\xc1PARAXY"}));
    EXPECT_EQ(record.rawLines, (std::vector<std::string>{"Txdata(a", "Disp(1)(AB)", "v\xe1para xy"}));
    EXPECT_EQ(record.casedLines, (std::vector<std::string>{"Txdata(a", "Disp(1)(AB)", "v\xe1paraxy"}));
}

// The final b with no line end is still offered in both passes; program_size 3 is the header plus
// the two B bytes.
TEST_F(CompileDriver, LastLineWithoutLineEndIsCompiledInBothPasses) {
    ASSERT_EQ(compile("B\r\nb"), CompileOutcome::Success);
    EXPECT_EQ(record.pass1Lines, (std::vector<std::string>{"B", "B"}));
    EXPECT_EQ(record.rawLines, (std::vector<std::string>{"B", "b"}));
    EXPECT_EQ(record.casedLines, (std::vector<std::string>{"B", "b"}));
    EXPECT_EQ(session.program_size, 3);
    // A comment that runs to the end of the file still ends its line.
    ASSERT_EQ(compile("B;x"), CompileOutcome::Success);
    // Header plus one B, since the comment after the semicolon is dropped.
    EXPECT_EQ(session.program_size, 2);
}

// Counter trace: B brings it to 1, the driver adds 1 before the keyword slot, so KEY sees 2; KEY
// adds 1 and the last B adds 1, giving 4, and program_size 5 adds the header. Main.hex shows KEY's
// two written values between the two 7s.
TEST_F(CompileDriver, KeywordTablesCountOnTheDriversAddedOne) {
    ASSERT_EQ(compile("B\r\nKEY\r\nB\r\n"), CompileOutcome::Success);
    EXPECT_EQ(record.countersBeforeKeywords, (std::vector<int>{2}));  // 1 after B, +1 by the driver
    EXPECT_EQ(session.program_size, 5);
    EXPECT_EQ(compiler::parseProgramFile(read("Main.hex")), (std::vector<int>{1, 7, 184, 30, 7, 250}));
}

// The handler's own status text stands, no box is shown, and the line does not count as
// unidentified.
TEST_F(CompileDriver, HandlerReportingItsOwnErrorEndsAFailedCompile) {
    ASSERT_EQ(compile("B\r\nOWNERROR\r\nB\r\n"), CompileOutcome::HandlerError);
    EXPECT_EQ(host.status(), "Erro de Sintaxe");
    EXPECT_FALSE(host.successIcon);
    EXPECT_TRUE(host.runMenuEnabled);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(session.compile_error_flag, 0);
}

// The progress maximum and the final value both count the line ends met in pass 1. The blank line
// and the apostrophe line count, and so does a comment running to the end of the text. A last line
// with no line end does not count, though it is compiled.
TEST_F(CompileDriver, ProgressCountsThePassOneLines) {
    ASSERT_EQ(compile("B\r\n\r\n'x\r\nB\r\n"), CompileOutcome::Success);
    EXPECT_EQ(host.progressMaximum, 4);
    EXPECT_EQ(host.progressValue, 4);
    // A comment that runs to the end of the file ends a line that counts;
    // a last line without any line end does not.
    ASSERT_EQ(compile("B\r\nB;x"), CompileOutcome::Success);
    EXPECT_EQ(host.progressMaximum, 2);
    EXPECT_EQ(host.progressValue, 2);
    ASSERT_EQ(compile("B\r\nB\r\nB"), CompileOutcome::Success);
    EXPECT_EQ(host.progressMaximum, 2);
    EXPECT_EQ(host.progressValue, 2);
}

// With download ticked, the download comes after the progress window is hidden and before focus
// returns; a failed compile downloads nothing.
TEST_F(CompileDriver, DownloadsAfterSuccessWhenAsked) {
    host.downloadTicked = true;
    ASSERT_EQ(compile("B\r\n"), CompileOutcome::Success);
    EXPECT_EQ(host.downloads, 1);
    EXPECT_EQ(host.events, (std::vector<std::string>{"menuOff", "saveRich", "showProgress", "icons48", "status", "menuOn",
                                                     "hideProgress", "download", "focus"}));
    compile("FOO\r\n");
    EXPECT_EQ(host.downloads, 1);
}

TEST_F(CompileDriver, BadInputGivesAClearErrorAndLosesNothing) {
    // Bytes above 127 and a line of a megabyte are just unidentified statements.
    EXPECT_EQ(compile("\xff\xfe\r\n"), CompileOutcome::UnidentifiedStatement);
    // A one-megabyte line is kept whole as the error line.
    EXPECT_EQ(compile(std::string(1 << 20, 'x') + "\r\n"), CompileOutcome::UnidentifiedStatement);
    EXPECT_EQ(session.compile_error_line.size(), std::size_t(1) << 20);

    // A folder that does not exist: the read-only message and no file anywhere.
    host.messages.clear();
    // The folder part does not exist, so the first write fails, giving the read-only message with
    // an information icon.
    EXPECT_EQ(compile("B\r\n", folder.file("nowhere/prog1.vko")), CompileOutcome::RuntimeError);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, compiler::kReadOnlyMessage);
    EXPECT_EQ(host.messages[0].icon, compiler::MessageIcon::Information);

    // The rich copy cannot be saved: the plain copy on disk stays as it was.
    ASSERT_EQ(compile("B\r\n"), CompileOutcome::Success);
    // With the rich save failing, the compile ends in RuntimeError and prog1.mac keeps what the
    // earlier success wrote.
    host.richSaveSucceeds = false;
    EXPECT_EQ(compile("FOO\r\n"), CompileOutcome::RuntimeError);
    EXPECT_EQ(read("prog1.mac"), "B\r\n");
    EXPECT_FALSE(host.successIcon);
    EXPECT_TRUE(host.runMenuEnabled);
}

TEST_F(CompileDriver, PlainCopyGetsCrLfLineEnds) {
    // A lone LF becomes CR LF, and an existing CR LF is not doubled.
    ASSERT_EQ(compile("B\nB\r\n"), CompileOutcome::Success);
    EXPECT_EQ(read("prog1.mac"), "B\r\nB\r\n");
    EXPECT_EQ(compiler::withCrLfLineEnds("\n\r\n"), "\r\n\r\n");
}

// With no handlers, comment and blank lines still compile because they never reach a handler, but
// any statement line is unidentified.
TEST_F(CompileDriver, UnregisteredStatementLinesAreUnidentified) {
    compiler::HandlerTable none;
    EXPECT_EQ(compiler::CompileProg(session, host, "'only comments\r\n\r\n", folder.file("p.vko"), none), CompileOutcome::Success);
    EXPECT_EQ(compiler::CompileProg(session, host, "B\r\n", folder.file("p.vko"), none), CompileOutcome::UnidentifiedStatement);
}

TEST_F(CompileDriver, UnknownLineFooEndsInItsOwnOrder) {
    // Lets the fake read the session when find is called, so procurarTexts shows that the error
    // line was set before the call.
    host.session = &session;
    ASSERT_EQ(compile("B\r\n"), CompileOutcome::Success);
    const std::string previous = read("Main.hex");
    host.events.clear();
    ASSERT_EQ(compile("FOO\r\n"), CompileOutcome::UnidentifiedStatement);
    EXPECT_EQ(host.status(), "Erro de Compilação. Comando não indentificado!");
    EXPECT_EQ(session.compile_error_line, "FOO");
    EXPECT_EQ(host.procurarTexts, (std::vector<std::string>{"FOO"}));  // the flag and text are set first
    // On this ending the status and run menu come first, then the failure icons, find and focus,
    // and the progress window is closed last.
    EXPECT_EQ(host.events, (std::vector<std::string>{"menuOff", "saveRich", "status", "menuOn", "icons47", "procurar",
                                                     "focus", "closeProgress"}));
    EXPECT_EQ(read("Main.hex"), previous);
}

// What each ending leaves behind. Every case starts after a successful
// compile of "B B", so "kept" files hold that compile's result.
enum class MainHex { Kept, New, Blanked };
// Untouched means the host was never asked to set icons.
enum class Icons { Untouched, Success, Failure };

struct EndingCase {
    const char* name;
    std::string program;
    // True to compile with an empty path.
    bool noPath;
    CompileOutcome outcome;
    MainHex mainHex;
    std::optional<std::string> pass1Listing;  // nothing: " 0 " as the last compile left it
    std::optional<std::string> pass2Listing;
    Icons icons;
    std::optional<std::string> status;   // nothing: unchanged
    std::optional<std::string> message;  // nothing: no message box
    std::vector<std::string> events;     // what the window around sees, in order
};

// Each row starts from a successful B B compile and a fresh host whose status is set by hand, so a
// row's nullopt status or listing means the compile left it alone. Only the size and balance
// failures blank Main.hex. The failures met in pass 1 leave the pass-2 listing at " 0 ". The
// failure icons come after focus on some endings and before find on others, as the event rows fix.
TEST_F(CompileDriver, EveryEndingLeavesFilesIconsAndStatusAsItsRowSays) {
    std::string oversized;
    // 2047 B lines plus the header give 2048 bytes, one over the limit.
    for (int i = 0; i < 2047; ++i) oversized += "B\r\n";
    const std::string before = "Gerado  3 bytes de código de programa.";
    using Events = std::vector<std::string>;
    const EndingCase cases[] = {
        {"success", "B\r\n", false, CompileOutcome::Success, MainHex::New, std::nullopt, std::nullopt, Icons::Success,
         "Gerado  2 bytes de código de programa.", std::nullopt,
         Events{"menuOff", "saveRich", "showProgress", "icons48", "status", "menuOn", "hideProgress", "focus"}},
        {"size", oversized, false, CompileOutcome::ProgramTooLarge, MainHex::Blanked, std::nullopt, std::nullopt,
         Icons::Failure, std::nullopt, "Programa limitado a 2K de programação!",
         Events{"menuOff", "saveRich", "showProgress", "message", "menuOn", "hideProgress", "focus", "icons47"}},
        {"balance", "DO\r\nB\r\n", false, CompileOutcome::BlockBalance, MainHex::Blanked, std::nullopt, std::nullopt,
         Icons::Failure, "Erro de Compilação. Do sem While.", std::nullopt,
         Events{"menuOff", "saveRich", "showProgress", "status", "menuOn", "hideProgress", "focus", "icons47"}},
        {"unidentified in pass 1", "B\r\nFOO\r\n", false, CompileOutcome::UnidentifiedStatement, MainHex::Kept,
         "1\r\n7\r\n", std::nullopt, Icons::Failure, compiler::kUnidentifiedStatement, std::nullopt,
         Events{"menuOff", "saveRich", "status", "menuOn", "icons47", "procurar", "focus", "closeProgress"}},
        {"unidentified in pass 2", "B\r\nPASS1ONLY\r\nB\r\n", false, CompileOutcome::UnidentifiedStatement,
         MainHex::Kept, "1\r\n7\r\n7\r\n", "1\r\n7\r\n", Icons::Failure, compiler::kUnidentifiedStatement,
         std::nullopt,
         Events{"menuOff", "saveRich", "showProgress", "status", "menuOn", "icons47", "procurar", "focus",
                "closeProgress"}},
        {"listing line no number", "B\r\nBAD\r\n", false, CompileOutcome::RuntimeError, MainHex::Kept,
         "1\r\n7\r\nA%\r\n", "1\r\n7\r\nA%\r\n250\r\n", Icons::Failure, std::nullopt,
         "Erro de Compilação. Valor inválido na listagem do programa: \"A%\"",
         Events{"menuOff", "saveRich", "showProgress", "message", "menuOn", "hideProgress", "icons47"}},
        {"handler overflow", "B\r\nOVERFLOW\r\n", false, CompileOutcome::RuntimeError, MainHex::Kept,
         "1\r\n7\r\n184\r\n", std::nullopt, Icons::Failure, std::nullopt, compiler::kNumericOverflowMessage,
         Events{"menuOff", "saveRich", "message", "menuOn", "hideProgress", "icons47"}},
        {"handler's own report", "B\r\nOWNERROR\r\n", false, CompileOutcome::HandlerError, MainHex::Kept,
         "1\r\n7\r\n", std::nullopt, Icons::Failure, "Erro de Sintaxe", std::nullopt,
         Events{"menuOff", "saveRich", "status", "menuOn", "hideProgress", "icons47"}},
        {"empty editor", "", false, CompileOutcome::EmptyEditor, MainHex::Kept, std::nullopt, std::nullopt,
         Icons::Untouched, "Sem arquivo para compilar", "Não há arquivo a compilar! ", Events{"message", "status"}},
        {"no file path", "B\r\n", true, CompileOutcome::NoFilePath, MainHex::Kept, std::nullopt, std::nullopt,
         Icons::Untouched, std::nullopt, std::nullopt, Events{"menuOff", "saveAs", "menuOn"}},
    };
    for (const EndingCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives each row the same starting files.
        ASSERT_EQ(compile("B\r\nB\r\n"), CompileOutcome::Success);
        const std::string previous = read("Main.hex");
        // A fresh host drops the icons, messages and flags left by the earlier compile.
        host = testing_support::FakeCompileHost{};
        host.setStatus(before);
        host.events.clear();

        EXPECT_EQ(compile(c.program, c.noPath ? std::string() : folder.file("prog1.vko")), c.outcome);

        const std::string mainHex = read("Main.hex");
        switch (c.mainHex) {
        case MainHex::Kept: EXPECT_EQ(mainHex, previous); break;
        case MainHex::Blanked: EXPECT_EQ(mainHex, " 0 \r\n"); break;
        case MainHex::New: EXPECT_EQ(compiler::parseProgramFile(mainHex), (std::vector<int>{1, 7, 250})); break;
        }
        EXPECT_EQ(read("Auxiliar.hex"), c.pass1Listing.value_or(" 0 \r\n"));
        EXPECT_EQ(read("Main1.hex"), c.pass2Listing.value_or(" 0 \r\n"));
        EXPECT_EQ(host.iconsSet, c.icons != Icons::Untouched);
        if (c.icons != Icons::Untouched) {
            EXPECT_EQ(host.successIcon, c.icons == Icons::Success);
        }
        EXPECT_EQ(host.status(), c.status.value_or(before));
        if (c.message) {
            ASSERT_EQ(host.messages.size(), 1u);
            EXPECT_EQ(host.messages[0].text, *c.message);
        } else {
            EXPECT_TRUE(host.messages.empty());
        }
        EXPECT_TRUE(host.runMenuEnabled);
        EXPECT_FALSE(host.progressVisible);
        // Only an unidentified statement sets the flag; every other ending leaves it at 0.
        EXPECT_EQ(session.compile_error_flag, c.outcome == CompileOutcome::UnidentifiedStatement ? 1 : 0);
        EXPECT_EQ(host.events, c.events);
    }
}

// Three BIG lines count 90000 bytes, which ends in the size message and a blanked Main.hex, not in
// a runtime error.
TEST_F(CompileDriver, ProgramCounterIsNoRunTimeErrorOnlyTheSizeLimitStopsIt) {
    EXPECT_EQ(compile("BIG\r\nBIG\r\nBIG\r\n"), CompileOutcome::ProgramTooLarge);
    EXPECT_EQ(host.messages.back().text, "Programa limitado a 2K de programação!");
    EXPECT_EQ(read("Main.hex"), " 0 \r\n");
}

TEST_F(CompileDriver, FailureInsideAHandlerNamesItsCause) {
    ASSERT_EQ(compile("B\r\n"), CompileOutcome::Success);
    const std::string previous = read("Main.hex");
    EXPECT_EQ(compile("INTERNAL\r\n"), CompileOutcome::RuntimeError);
    ASSERT_EQ(host.messages.size(), 1u);
    // rfind at position 0 checks that the text begins with kInternalErrorMessage; anything may
    // follow.
    EXPECT_EQ(host.messages[0].text.rfind(compiler::kInternalErrorMessage, 0), 0u) << host.messages[0].text;
    EXPECT_EQ(host.messages[0].icon, compiler::MessageIcon::Information);
    EXPECT_EQ(read("Main.hex"), previous);
    EXPECT_FALSE(host.successIcon);
}

struct BadInputCase {
    const char* name;
    std::string text;
    CompileOutcome outcome;
    std::string errorLine;                 // for an unidentified line
    std::vector<int> program;              // for a success
};

// Each row starts from a B B success and must give no message box. Control bytes other than 127
// are dropped, NUL included, so such lines compile to a lone B. DEL and bytes above 127 stay and
// make the line unidentified. A lone CR does not end a line, so the last row joins into BB.
TEST_F(CompileDriver, BadInputIsAClearErrorOrNothing) {
    const std::string megabyte(1 << 20, 'x');
    std::string blankMegabyte(1 << 20, ' ');
    // A tab every seventh byte mixes both kinds of blank.
    for (std::size_t i = 0; i < blankMegabyte.size(); i += 7) blankMegabyte[i] = '\t';
    const BadInputCase cases[] = {
        {"control characters alone", std::string("\x01\x02\x1b\x00\x7f", 4) + "\r\nB\r\n", CompileOutcome::Success, "",
         {1, 7, 250}},
        {"control characters inside a statement", "\x07" "B\x1b\r\n", CompileOutcome::Success, "", {1, 7, 250}},
        {"nul byte", std::string("B\0\r\n", 4), CompileOutcome::Success, "", {1, 7, 250}},
        {"delete is a character", "\x7f\r\n", CompileOutcome::UnidentifiedStatement, "\x7f", {}},
        {"bytes above 127", "B\r\n\xff\xfe \x80\r\n", CompileOutcome::UnidentifiedStatement, "\xff\xfe \x80", {}},
        {"line of a megabyte", "B\r\n" + megabyte + "\r\n", CompileOutcome::UnidentifiedStatement, megabyte, {}},
        {"megabyte of blanks and tabs", blankMegabyte + "\r\nB", CompileOutcome::Success, "", {1, 7, 250}},
        {"carriage returns alone join the lines", "B\rB\r", CompileOutcome::UnidentifiedStatement, "BB", {}},
    };
    for (const BadInputCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(compile("B\r\nB\r\n"), CompileOutcome::Success);
        const std::string previous = read("Main.hex");
        host.messages.clear();
        EXPECT_EQ(compile(c.text), c.outcome);
        EXPECT_TRUE(host.messages.empty());
        if (c.outcome == CompileOutcome::Success) {
            EXPECT_EQ(compiler::parseProgramFile(read("Main.hex")), c.program);
        } else {
            EXPECT_EQ(host.status(), compiler::kUnidentifiedStatement);
            EXPECT_EQ(session.compile_error_line, c.errorLine);
            EXPECT_EQ(read("Main.hex"), previous);
        }
        // The plain copy is the whole text, line ends made CR LF.
        EXPECT_EQ(read("prog1.mac"), compiler::withCrLfLineEnds(c.text));
    }
}

// A file of the compile that cannot be written: the read-only message, the
// last "Main.hex" and the source pair as they were, nothing left half-done.
struct UnwritableCase {
    const char* name;
    const char* blocked;  // made read-only, or a folder when it ends in "/"
};

// Blocks one output at a time, after a first success has created the files: a read-only file, or a
// folder of the same name. Each compile must then fail with the read-only message, keep the
// earlier Main.hex unless Main.hex itself became the folder, keep prog1.mac when it is the blocked
// file, and leave no .tmp file behind.
TEST_F(CompileDriver, FileThatCannotBeWrittenEndsWithTheReadOnlyMessage) {
    const UnwritableCase cases[] = {
        {"read-only plain copy", "prog1.mac"},
        {"read-only program", "Main.hex"},
        {"pass 1 listing is a folder", "Auxiliar.hex/"},
        {"pass 2 listing is a folder", "Main1.hex/"},
        {"read-only pass 2 listing", "Main1.hex"},
        {"program is a folder", "Main.hex/"},
    };
    namespace fs = std::filesystem;
    for (const UnwritableCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each row, so one row's blocked file cannot reach the next.
        testing_support::TempFolder work;
        auto at = [&work](const char* name) { return fileio::readFile(work.file(name)).value_or("<missing>"); };
        ASSERT_EQ(compile("B\r\n", work.file("prog1.vko")), CompileOutcome::Success);
        const std::string blocked = c.blocked;
        if (blocked.back() == '/') {
            // remove followed by create_directory replaces the file with an empty folder of its
            // name.
            fs::remove(work.file(blocked.substr(0, blocked.size() - 1)));
            fs::create_directory(work.file(blocked.substr(0, blocked.size() - 1)));
        } else {
            fs::permissions(work.file(blocked), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        }
        const std::string program = at("Main.hex");
        host.messages.clear();

        EXPECT_EQ(compile("B\r\nB\r\n", work.file("prog1.vko")), CompileOutcome::RuntimeError);
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].text, compiler::kReadOnlyMessage);
        EXPECT_EQ(host.messages[0].icon, compiler::MessageIcon::Information);
        EXPECT_FALSE(host.successIcon);
        EXPECT_TRUE(host.runMenuEnabled);
        EXPECT_EQ(session.compile_error_flag, 0);
        // When Main.hex is a folder, there is no earlier program left to compare.
        if (blocked != "Main.hex/") {
            EXPECT_EQ(at("Main.hex"), program);
        }
        if (blocked == "prog1.mac") {
            EXPECT_EQ(at("prog1.mac"), "B\r\n");
        }
        for (const auto& entry : fs::directory_iterator(work.path()))
            EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
    }
}

// A path with no folder part gives an empty source_dir, and the output files land in the current
// directory.
TEST_F(CompileDriver, PathWithoutAFolderCompilesIntoTheCurrentOne) {
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(folder.path());
    const CompileOutcome outcome = compile("B\r\n", "prog1.vko");
    // Restored before any assertion, so a failing ASSERT cannot leave the working directory
    // changed for later tests.
    std::filesystem::current_path(previous);
    ASSERT_EQ(outcome, CompileOutcome::Success);
    EXPECT_EQ(session.source_dir, "");
    EXPECT_EQ(compiler::parseProgramFile(read("Main.hex")), (std::vector<int>{1, 7, 250}));
}


} // namespace
