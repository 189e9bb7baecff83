// The legacy compiler: statements with operands, labels, counting, messages
// and the files of a compile.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/cp1252.hpp"
#include "common/file_io.hpp"
#include "legacy/legacy_compiler.hpp"
#include "recording_sink.hpp"
#include "support/temp_folder.hpp"

namespace {

using testing_support::RecordingLegacySink;

// The editor's text: UTF-8 with LF in the test, Windows-1252 with CR LF as
// the window hands it over.
std::string editorText(std::string_view utf8) {
    // The text is converted to Windows-1252 first, then a CR is put before each LF, so "A\nB"
    // becomes "A\r\nB".
    std::string text;
    for (char c : cp1252::fromUtf8(utf8)) {
        if (c == '\n') text += '\r';
        text += c;
    }
    return text;
}

struct Compiled {
    legacy::Translation translation;
    std::vector<std::string> messages;
};

// Each call uses a fresh sink, so the messages belong to this text alone. The appended CR LF ends
// the last line the way a saved program ends.
Compiled compileText(std::string_view utf8) {
    RecordingLegacySink sink;
    std::string source = editorText(utf8) + "\r\n";
    Compiled compiled{legacy::translate(source, sink), {}};
    compiled.messages = sink.texts();
    return compiled;
}

// The values before the end value 250 of a complete compile.
std::vector<std::string> values(const Compiled& compiled) {
    // Copies the lines, checks that the compile ran to the end, and drops the single trailing 250,
    // so that rows list only the statements' own values.
    std::vector<std::string> lines = compiled.translation.lines;
    EXPECT_TRUE(compiled.translation.complete);
    if (!lines.empty() && lines.back() == "250") lines.pop_back();
    return lines;
}

struct ValuesCase {
    const char* source;
    std::vector<std::string> values;
};

// Each row is a whole program. "&H10" is read as hex 16, and TXDATA_ASC takes a value only when a
// comma follows it. A colon separates statements on one line, even inside an unclosed text, as
// "DISP(1)xA:BEEP" shows with its count 0.
const ValuesCase kStatementCases[] = {
    {"CALLPHONE(1203)", {"54", "4", "1", "2", "10", "3"}},
    {"LIGAR PARA O TELEFONE(12)", {"54", "3", "1", "2", "10"}},
    {"DISP(1)xABCx", {"41", "3", "65", "66", "67"}},
    {"disp(2) ab.", {"42", "2", "97", "98"}},
    {"DISP(2)xy", {"42", "0"}},
    {"DISP(1) \"ABC\" ", {"41", "3", "65", "66", "67"}},
    {"ESCREVER NA LINHA 1 DO DISPLAY OLÁ.", {"41", "3", "79", "76", "193"}},
    {"ESCREVER NA LINHA 2 DO DISPLAY Oi!", {"42", "2", "79", "105"}},
    {"WRITE(FILE1)(AB)", {"152", "2", "65", "66"}},
    {"ESCREVER NO ARQUIVO 1 (XY)", {"152", "2", "88", "89"}},
    {"ESCREVER NO ARQUIVO 1 x", {"152", "0"}},
    {"TXDATA(HI)", {"113", "2", "72", "73"}},
    {"TRANSMITE DADOS PARA O COMPUTADOR OK.", {"113", "2", "79", "75"}},
    {"TXDATA_ASC(65,66,)", {"113", "2", "65", "66"}},
    {"TXDATA_ASC(65,66)", {"113", "1", "65"}},
    {"PAUSE(10)", {"43", "10"}},
    {"AGUARDAR 2.5S", {"43", "2.5"}},
    {"FOR X=1 TO 100 NEXT", {"46", "1", "100"}},
    {"IF AND WITH SWITCH(1),SWITCH(2), THEN", {"157", "2", "1", "2"}},
    {"IF OR WITH NOT SWITCH(3),FLAG(SWITCH(4)), THEN", {"112", "2", "33", "12"}},
    {"IF AND WITH SWITCH(1),SWITCH(2),SWITCH(3), THEN NEXT ELSE SKIP", {"156", "3", "1", "2", "3"}},
    {"IF OR WITH SWITCH(8),NOT SWITCH(8), THEN NEXT ELSE SKIP", {"155", "2", "8", "38"}},
    {"SE LÓGICA E COM CHAVE 1 LIGADA, ENTÃO", {"111", "1", "1"}},
    {"SE LÓGICA OR COM CHAVE 1 LIGADA,BANDEIRA 2, ENTÃO", {"112", "2", "1", "10"}},
    {"SE LÓGICA OU COM CHAVE 1 LIGADA,BANDEIRA 2, ENTÃO", {"112", "2", "1", "10"}},
    {"se lógica e com chave 2 desligada, próximo", {"109", "1", "32"}},
    {"SE LÓGICA OU COM CHAVE 1 LIGADA,CHAVE 2 LIGADA, PRÓXIMO", {"110", "2", "1", "2"}},
    {"F1=SWITCH(3)", {"0", "3"}},
    {"REPEAT(5)", {"93", "5"}},
    {"REPITA COMANDOS ABAIXO 12 VEZES", {"93", "12"}},
    {"PRESCALER(&H10)", {"122", "16"}},
    {"LOAD OUT=7", {"57", "7"}},
    {"CARREGAR NA SAÍDA O VALOR 9", {"57", "9"}},
    {"ligar o relé 3", {"13"}},
    {"NEXT X", {"253"}},
    {"SERIAL(9600)", {"114", "25"}},
    {"GOTO 0", {"30", "30"}},
    {"ASM 31", {"31"}},
    {"asm-08", {"8"}},
    {"  SET(1)", {"11"}},
    {"SET(1):SET(2)", {"11", "12"}},
    {"SET(1) ; the first relay: on", {"11"}},
    // The blank before the comment closes the text, so the real closing
    // character is written with it.
    {"DISP(1) ABC. ; shown", {"41", "4", "65", "66", "67", "46"}},
    {"' a comment: SET(2)", {"12"}},
    {"DISP(1)xA:BEEP", {"41", "0", "121"}},
    {"   \nSET(1)", {"11"}},
    {"LABEL(3)\nASSEMBLY\nBEEP", {"121"}},
};

// The byte count of every row is its values plus one for the end value 250. For "CALLPHONE(1203)"
// that is 6 + 1 = 7.
TEST(LegacyCompiler, StatementsWriteTheirValues) {
    for (const ValuesCase& row : kStatementCases) {
        SCOPED_TRACE(row.source);
        const Compiled compiled = compileText(row.source);
        EXPECT_EQ(values(compiled), row.values);
        EXPECT_EQ(compiled.translation.byteCount, static_cast<int>(row.values.size()) + 1);
    }
}

struct StopCase {
    const char* source;
    std::string message; // the last message, the one that stopped the compile
};

// The rows stop with "Erro de Compilação, na linha  N", where N is the failing line. The exception
// is a jump to LABEL(1) followed by more text, which stops with a differently worded message.
const StopCase kStopCases[] = {
    {"FOR X=1 TO 100", "Erro de Compilação, na linha  1"},
    {"SET(1)\nMOV OUT, IN", "Erro de Compilação, na linha  2"},
    {"IF  OUT(1) THEN", "Erro de Compilação, na linha  1"},
    // Text statements are recognised only as typed at the line's start.
    {"  DISP(1)xABCx", "Erro de Compilação, na linha  1"},
    {"IF AND WITH SWITCH(1), THEN", "Erro de Compilação, na linha  1"},
    {"DISP(1)x", "Erro de Compilação, na linha  1"},
    {"DISP(2)", "Erro de Compilação, na linha  1"},
    {"FOR X=1 TO 300 NEXT", "Erro de Compilação, na linha  1"},
    {"PAUSE(-1)", "Erro de Compilação, na linha  1"},
    {"REPEAT(256)", "Erro de Compilação, na linha  1"},
    {"TXDATA_ASC(65,1000,)", "Erro de Compilação, na linha  1"},
    {"LABEL1 FOR", "Erro de Compilação, na linha  1"},
    {"SET(1)\nLABEL2 FOR   ", "Erro de Compilação, na linha  2"},
    {"GOTO NOWHERE\nSET(1)", "Erro de Compilação, na linha  1"},
    // The earliest jump that never reaches its label names the line.
    {"BEEP\nGOTO ZZZ\nGOTO AAA\nGOTO ZZZ", "Erro de Compilação, na linha  2"},
    {"GOTO LABEL(1)", "Erro de Compilação, na linha  1"},
    {"ASM 99\nMOV OUT, IN", "Erro de Compilação, na linha  1"},
    {"GOTO LABEL(1) WITH A LONG TAIL", "Erro de Compilação na linha 1."},
};

// Every stop leaves the translation incomplete, and the message that stopped it is always the last
// one given.
TEST(LegacyCompiler, StatementsThatStopTheCompile) {
    for (const StopCase& row : kStopCases) {
        SCOPED_TRACE(row.source);
        const Compiled compiled = compileText(row.source);
        EXPECT_FALSE(compiled.translation.complete);
        ASSERT_FALSE(compiled.messages.empty());
        EXPECT_EQ(compiled.messages.back(), row.message);
    }
}

// Each row reports exactly one message, yet the compile still completes. Values of later lines
// still appear, such as BEEP's 121 after the rejected F1=SWITCH(9) and after ASM 09.
TEST(LegacyCompiler, MessagesThatLetTheCompileGoOn) {
    struct Case {
        const char* source;
        std::vector<std::string> values;
        std::string message;
    };
    const Case cases[] = {
        {"IF AND WITH SWITCH(1), SWITCH(2), THEN", {"157", "2", "1"}, "Erro de Sintaxe"},
        {"F1=SWITCH(9)\nBEEP", {"0", "121"}, "Erro de Compilação na linha  1."},
        {"ASM 09\nBEEP", {"121"}, "Erro de Compilação. Não foi possível compilar o arquivo presente. "},
        {"ASSEMBLY", {}, "TRX 7702 - Compilador VKO, versão 1.0"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.source);
        const Compiled compiled = compileText(row.source);
        EXPECT_EQ(values(compiled), row.values);
        EXPECT_EQ(compiled.messages, std::vector<std::string>{row.message});
    }
}

TEST(LegacyCompiler, AsmLinesAreNotCounted) {
    const Compiled compiled = compileText("ASM 31\nASM 32\nBEEP\nbad");
    ASSERT_FALSE(compiled.messages.empty());
    EXPECT_EQ(compiled.messages.back(), "Erro de Compilação, na linha  2");
}

// Comment lines and blank lines write nothing, so the file holds the end value alone and no
// message is given.
TEST(LegacyCompiler, CommentsOnlyWriteTheEndValue) {
    const Compiled compiled = compileText("; a comment\n' another\n\n");
    EXPECT_EQ(compiled.translation.lines, std::vector<std::string>{"250"});
    EXPECT_EQ(compiled.translation.byteCount, 1);
    EXPECT_TRUE(compiled.messages.empty());
}

// A jump writes 0 and then its label's address in two values, low first. The address is the count
// of values written before the label's point. In the second row GOTO START writes three values and
// SET(1) one, so START is at 4.
TEST(LegacyCompiler, NamedLabels) {
    const ValuesCase cases[] = {
        // A label named END wins over the keyword.
        {"LABEL1 FOR END\nSET(1)\nEND\nGOTO END", {"11", "0", "1", "0"}},
        // A forward jump reaches its label.
        {"LABEL1 FOR START\nGOTO START\nSET(1)\nSTART\nSET(2)", {"0", "4", "0", "11", "12"}},
        // Even when the label's name is given after the jump.
        {"GOTO START\nSET(1)\nLABEL2 FOR START\nSTART\nGOTO START", {"0", "4", "0", "11", "0", "4", "0"}},
        // Label 1 and label 2 side by side.
        {"LABEL1 FOR AA\nLABEL2 FOR BB\nGOTO BB\nAA\nBEEP\nBB\nGOTO AA", {"0", "4", "0", "121", "0", "3", "0"}},
        // Naming a label again by its own name keeps its point.
        {"LABEL1 FOR TOP\nTOP\nBEEP\nLABEL1 FOR TOP\nGOTO TOP", {"121", "0", "0", "0"}},
        // A new name waits for its own point.
        {"LABEL2 FOR TOP\nTOP\nBEEP\nLABEL2 FOR NEXT\nGOTO NEXT\nNEXT", {"121", "0", "4", "0"}},
    };
    for (const ValuesCase& row : cases) {
        SCOPED_TRACE(row.source);
        EXPECT_EQ(values(compileText(row.source)), row.values);
    }
}

// A LABEL1 FOR line writes nothing and each BEEP writes one value, so HERE's address equals the
// number of BEEPs. The address equals low + 255 × high: 256 gives 1 and 1, 511 gives 1 and 2, and
// 510 gives 255 and 1, not 0 and 2.
TEST(LegacyCompiler, LabelAddressesSplitInBase255) {
    struct Case {
        int address;
        std::string low, high;
    };
    for (const Case& row : {Case{0, "0", "0"}, Case{255, "255", "0"}, Case{256, "1", "1"}, Case{510, "255", "1"},
                            Case{511, "1", "2"}}) {
        SCOPED_TRACE(row.address);
        std::string source = "LABEL1 FOR HERE\n";
        for (int i = 0; i < row.address; ++i) source += "BEEP\n";
        source += "HERE\nGOTO HERE";
        const std::vector<std::string> lines = values(compileText(source));
        // The jump's three values follow the BEEPs, so the last three lines are 0, low and high.
        ASSERT_EQ(lines.size(), static_cast<std::size_t>(row.address) + 3);
        EXPECT_EQ(lines[lines.size() - 3], "0");
        EXPECT_EQ(lines[lines.size() - 2], row.low);
        EXPECT_EQ(lines[lines.size() - 1], row.high);
    }
}

// UTF-8 é and ÿ reach the compiler as their Windows-1252 bytes 233 and 255. The control characters
// and the tab inside SET( ) are passed over, so the line compiles as SET(2).
TEST(LegacyCompiler, ControlCharactersAndHighBytes) {
    const Compiled text = compileText(std::string("DISP(1) \xC3\xA9\xC3\xBF.\nSET(\x01\x02\x09" "2)"));
    EXPECT_EQ(values(text), (std::vector<std::string>{"41", "2", "233", "255", "12"}));

    const Compiled garbage = compileText(std::string("\x01\x7f\xc3\xbf\x1b"));
    EXPECT_FALSE(garbage.translation.complete);
    EXPECT_EQ(garbage.messages, std::vector<std::string>{"Erro de Compilação, na linha  1"});
}

TEST(LegacyCompiler, MegabyteLinesStopWithTheLineMessage) {
    const std::string megabyte(1 << 20, 'A');
    for (const std::string& source : {"DISP(1) " + megabyte + ".", "TXDATA_ASC(" + std::string(1 << 20, '9') + ",)", megabyte,
                                      "IF AND WITH " + std::string(1 << 20, ',') + " THEN"}) {
        const Compiled compiled = compileText(source);
        EXPECT_FALSE(compiled.translation.complete);
        EXPECT_EQ(compiled.messages.back(), "Erro de Compilação, na linha  1");
    }
    // A megabyte of statement ends is a megabyte of empty statements.
    EXPECT_EQ(compileText(std::string(1 << 20, ':')).translation.lines, std::vector<std::string>{"250"});
}

// Compiles through the files, as the window does.
class LegacyCompileFiles : public ::testing::Test {
protected:
    // Clears earlier messages so each check sees only this compile's. fileName is passed by
    // reference and compileProgram may set it, to Main.vko when it starts empty.
    legacy::CompileResult compile(std::string_view utf8) {
        sink.messages.clear();
        return legacy::compileProgram(editorText(utf8), fileName, folder.path(), sink);
    }
    // Reads the compiled file. A missing file reads as a placeholder that no expected content
    // equals.
    std::string hex() const { return fileio::readFile(folder.file("Main.hex")).value_or("<no Main.hex>"); }

    testing_support::TempFolder folder;
    RecordingLegacySink sink;
    std::string fileName;
};

TEST_F(LegacyCompileFiles, CallPhoneWritesMainHexAndReportsTheCount) {
    EXPECT_EQ(compile("CALLPHONE(1203)"), legacy::CompileResult::Generated);
    EXPECT_EQ(hex(), "54\r\n4\r\n1\r\n2\r\n10\r\n3\r\n250\r\n");
    ASSERT_EQ(sink.messages.size(), 1u);
    // Seven bytes: the six values of CALLPHONE(1203) and the end value.
    EXPECT_EQ(sink.messages[0].text, "Gerado:  7  bytes de código.");
    EXPECT_EQ(sink.messages[0].title, "Resultado da Compilação");
    EXPECT_EQ(sink.messages[0].icon, legacy::MessageIcon::Information);
    // The empty fileName became Main.vko, and the program was saved there with CR LF line ends.
    EXPECT_EQ(fileName, "Main.vko");
    EXPECT_EQ(fileio::readFile(folder.file("Main.vko")), "CALLPHONE(1203)\r\n");
}

TEST_F(LegacyCompileFiles, EmptyTextWritesNothing) {
    EXPECT_EQ(compile(""), legacy::CompileResult::NothingToCompile);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "Não há arquivo a compilar! ");
    EXPECT_EQ(sink.messages[0].title, "Atenção!");
    EXPECT_EQ(sink.messages[0].icon, legacy::MessageIcon::Exclamation);
    EXPECT_FALSE(std::filesystem::exists(folder.file("Main.vko")));
    EXPECT_FALSE(std::filesystem::exists(folder.file("Main.hex")));

    // With no text nothing is compiled, so the files of an earlier compile stay.
    ASSERT_EQ(compile("BEEP"), legacy::CompileResult::Generated);
    EXPECT_EQ(compile(""), legacy::CompileResult::NothingToCompile);
    EXPECT_EQ(hex(), "121\r\n250\r\n");
    EXPECT_EQ(fileio::readFile(folder.file("Main.vko")), "BEEP\r\n");
}

TEST_F(LegacyCompileFiles, TwoCompilesInARowGiveTheSameFile) {
    const char* program = "GOTO LOOP\nLABEL1 FOR LOOP\nSET(1)\nLOOP\nCLR(1)\nGOTO LOOP";
    ASSERT_EQ(compile(program), legacy::CompileResult::Generated);
    const std::string first = hex();
    // LOOP's address is 4: GOTO LOOP writes three values, the label line none and SET(1) one. So
    // each jump writes 0, 4, 0.
    EXPECT_EQ(first, "0\r\n4\r\n0\r\n11\r\n21\r\n0\r\n4\r\n0\r\n250\r\n");
    ASSERT_EQ(compile(program), legacy::CompileResult::Generated);
    // Compiling the same text twice gives the same bytes, so nothing from the first compile
    // changes the second.
    EXPECT_EQ(hex(), first);
}

TEST_F(LegacyCompileFiles, NothingCarriesOverFromAnEarlierCompile) {
    ASSERT_EQ(compile("LABEL1 FOR LOOP\nLOOP\nGOTO LOOP"), legacy::CompileResult::Generated);
    ASSERT_TRUE(std::filesystem::exists(folder.file("Main.hex")));
    // The label's name and address belonged to the earlier compile.
    EXPECT_EQ(compile("BEEP\nGOTO LOOP"), legacy::CompileResult::Stopped);
    EXPECT_EQ(sink.messages.back().text, "Erro de Compilação, na linha  2");
    // A failed compile leaves no compiled file behind, not even the earlier one.
    EXPECT_FALSE(std::filesystem::exists(folder.file("Main.hex")));
}

TEST_F(LegacyCompileFiles, FilesThatCannotBeWritten) {
    // The program file cannot be created in a folder that does not exist. The failure names the
    // file as given, and no Main.hex is written.
    fileName = "no-such-folder/Prog.vko";
    EXPECT_EQ(compile("BEEP"), legacy::CompileResult::CannotWrite);
    EXPECT_EQ(sink.messages.back().text, "Não foi possível gravar o arquivo no-such-folder/Prog.vko.");
    EXPECT_FALSE(std::filesystem::exists(folder.file("Main.hex")));

    fileName.clear();
    // A folder in place of Main.hex makes the compiled file unwritable, and that folder is left as
    // it was.
    std::filesystem::create_directory(folder.file("Main.hex"));
    EXPECT_EQ(compile("BEEP"), legacy::CompileResult::CannotWrite);
    EXPECT_EQ(sink.messages.back().text, "Não foi possível gravar o arquivo Main.hex.");
    EXPECT_TRUE(std::filesystem::is_directory(folder.file("Main.hex")));
}

TEST_F(LegacyCompileFiles, AProgramNamedLikeTheCompiledFileIsNotOverwritten) {
    // The same file is named three ways: plainly, through sub/.. and by full path. Each is
    // refused, and Main.hex keeps its "SET(1)\r\n".
    for (const std::string& name : {std::string("Main.hex"), std::string("./sub/../Main.hex"), folder.file("Main.hex")}) {
        SCOPED_TRACE(name);
        // create_directory does nothing when sub already exists, so each pass of the loop can call
        // it again.
        std::filesystem::create_directory(folder.file("sub"));
        ASSERT_TRUE(fileio::atomicWriteFile(folder.file("Main.hex"), "SET(1)\r\n"));
        fileName = name;
        EXPECT_EQ(compile("SET(2)"), legacy::CompileResult::CannotWrite);
        EXPECT_EQ(sink.messages.back().text,
                  "O programa não pode ser compilado com o nome Main.hex, o do arquivo gerado. Salve-o com outro nome.");
        EXPECT_EQ(hex(), "SET(1)\r\n");
    }
}

// A full path for the program is used as given, while Main.hex is still written in the working
// folder.
TEST_F(LegacyCompileFiles, AbsoluteSourceNamesStayWhereTheyAre) {
    testing_support::TempFolder other;
    fileName = other.file("Prog.vko");
    ASSERT_EQ(compile("SET(ALL)"), legacy::CompileResult::Generated);
    EXPECT_EQ(fileio::readFile(other.file("Prog.vko")), "SET(ALL)\r\n");
    EXPECT_EQ(hex(), "44\r\n250\r\n");
}

// A compile that fails leaves no Main.hex: the one of the good compile before
// it would otherwise be sent as the program on screen. The next good compile
// writes a complete one again.
TEST(LegacyCompileFailures, AFailedCompileAfterAGoodOneLeavesNoMainHex) {
    namespace fs = std::filesystem;
    struct Case {
        const char* failure;
        const char* program;
        bool readOnlyProgram; // the program file cannot be written
        legacy::CompileResult result;
        std::string message;     // the last message of the failed compile
        std::string programFile; // the program file after it
    };
    const Case cases[] = {
        {"statement not recognised", "SET(1)\nMOV OUT, IN", false, legacy::CompileResult::Stopped,
         "Erro de Compilação, na linha  2", "SET(1)\r\nMOV OUT, IN\r\n"},
        {"jump to a numbered label", "GOTO LABEL(1) WITH A LONG TAIL", false, legacy::CompileResult::Stopped,
         "Erro de Compilação na linha 1.", "GOTO LABEL(1) WITH A LONG TAIL\r\n"},
        {"value that is not a byte", "REPEAT(256)", false, legacy::CompileResult::Stopped,
         "Erro de Compilação, na linha  1", "REPEAT(256)\r\n"},
        {"jump whose label never comes", "GOTO NOWHERE\nSET(1)", false, legacy::CompileResult::Stopped,
         "Erro de Compilação, na linha  1", "GOTO NOWHERE\r\nSET(1)\r\n"},
        {"label without a name", "BEEP\nLABEL1 FOR", false, legacy::CompileResult::Stopped,
         "Erro de Compilação, na linha  2", "BEEP\r\nLABEL1 FOR\r\n"},
        // The program file keeps the good program.
        {"program file cannot be written", "SET(2)", true, legacy::CompileResult::CannotWrite,
         "Não foi possível gravar o arquivo Prog.vko.", "CALLPHONE(1203)\r\n"},
    };
    // Each case runs in a fresh folder. A good compile first writes Main.hex, the failing program
    // must then remove it, and a last good compile writes a new one.
    for (const Case& row : cases) {
        SCOPED_TRACE(row.failure);
        testing_support::TempFolder folder;
        RecordingLegacySink sink;
        std::string fileName = "Prog.vko";
        const std::string programPath = folder.file("Prog.vko");
        const std::string hexPath = folder.file("Main.hex");
        auto compile = [&](std::string_view utf8) {
            sink.messages.clear();
            return legacy::compileProgram(editorText(utf8), fileName, folder.path(), sink);
        };

        ASSERT_EQ(compile("CALLPHONE(1203)"), legacy::CompileResult::Generated);
        ASSERT_EQ(fileio::readFile(hexPath), "54\r\n4\r\n1\r\n2\r\n10\r\n3\r\n250\r\n");

        // Read-only for the owner makes the program file unwritable, so the save fails and the
        // file keeps the first program.
        if (row.readOnlyProgram) fs::permissions(programPath, fs::perms::owner_read);
        EXPECT_EQ(compile(row.program), row.result);
        ASSERT_FALSE(sink.messages.empty());
        EXPECT_EQ(sink.messages.back().text, row.message);
        // symlink_status looks at the name itself, so even a dangling link left as Main.hex would
        // count as existing.
        EXPECT_FALSE(fs::exists(fs::symlink_status(hexPath)));
        EXPECT_EQ(fileio::readFile(programPath), row.programFile);
        // Write permission is restored so the next compile can save the program and the folder can
        // be removed.
        if (row.readOnlyProgram) fs::permissions(programPath, fs::perms::owner_read | fs::perms::owner_write);

        ASSERT_EQ(compile("SET(1)\nBEEP"), legacy::CompileResult::Generated);
        EXPECT_EQ(fileio::readFile(hexPath), "11\r\n121\r\n250\r\n");
        EXPECT_EQ(fileio::readFile(programPath), "SET(1)\r\nBEEP\r\n");
        // Three bytes: SET(1), BEEP and the end value. The sink was cleared, so this is the only
        // message.
        EXPECT_EQ(sink.texts(), std::vector<std::string>{"Gerado:  3  bytes de código."});
    }
}

// A Main.hex the user made read-only stays; the failed compile says so and
// never reports success.
TEST(LegacyCompileFailures, AMainHexThatCannotBeRemovedIsReported) {
    struct Case {
        const char* failure;
        const char* program;
        bool readOnlyProgram;
        legacy::CompileResult result;
        std::vector<std::string> messages;
    };
    const std::string cannotRemove = "Não foi possível apagar o arquivo Main.hex.";
    const Case cases[] = {
        {"statement not recognised", "MOV OUT, IN", false, legacy::CompileResult::Stopped,
         {"Erro de Compilação, na linha  1", cannotRemove}},
        {"program file cannot be written", "BEEP", true, legacy::CompileResult::CannotWrite,
         {"Não foi possível gravar o arquivo Prog.vko.", cannotRemove}},
        {"Main.hex cannot be written", "BEEP", false, legacy::CompileResult::CannotWrite,
         {"Não foi possível gravar o arquivo Main.hex.", cannotRemove}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.failure);
        namespace fs = std::filesystem;
        testing_support::TempFolder folder;
        ASSERT_TRUE(fileio::atomicWriteFile(folder.file("Main.hex"), "11\r\n250\r\n"));
        // Main.hex is read-only before the compile. Each failure then adds the cannot-remove
        // message after its own, and the file keeps its bytes.
        fs::permissions(folder.file("Main.hex"), fs::perms::owner_read);
        ASSERT_TRUE(fileio::atomicWriteFile(folder.file("Prog.vko"), "SET(1)\r\n"));
        if (row.readOnlyProgram) fs::permissions(folder.file("Prog.vko"), fs::perms::owner_read);
        RecordingLegacySink sink;
        std::string fileName = "Prog.vko";
        EXPECT_EQ(legacy::compileProgram(editorText(row.program), fileName, folder.path(), sink), row.result);
        EXPECT_EQ(sink.texts(), row.messages);
        EXPECT_EQ(fileio::readFile(folder.file("Main.hex")), "11\r\n250\r\n");
    }
}

// Whatever the program file is called and however the working folder is
// reached, a failed compile removes only the compiled file, never the program.
TEST(LegacyCompileFailures, AFailedCompileNeverRemovesTheProgramFile) {
    namespace fs = std::filesystem;
    // The working folder and program name handed to compileProgram, and the path where the test
    // reads the program file back.
    struct Places {
        std::string workingDir;
        std::string fileName;
        std::string programPath; // the program file as the test reads it
    };
    struct Case {
        const char* setting;
        // The captureless lambdas below convert to this function pointer. Each one sets up the
        // folders for its case and says where the program really is.
        Places (*prepare)(const testing_support::TempFolder& work, const testing_support::TempFolder& other);
        bool refused;            // the name is that of the compiled file
        std::string programFile; // the program file afterwards
    };
    const std::string refusal =
        "O programa não pode ser compilado com o nome Main.hex, o do arquivo gerado. Salve-o com outro nome.";
    const Case cases[] = {
        {"program named Main.hex in another folder",
         [](const auto& work, const auto& other) {
             return Places{work.path(), other.file("Main.hex"), other.file("Main.hex")};
         },
         false, "MOV OUT, IN\r\n"},
        {"working folder reached through a link to the program's folder",
         [](const auto& work, const auto& other) {
             // work/link leads to other, so other's Main.hex is also the working folder's
             // Main.hex. The trailing "/" stays part of the working folder as given.
             fs::create_directory_symlink(other.path(), work.file("link"));
             return Places{work.file("link") + "/", other.file("Main.hex"), other.file("Main.hex")};
         },
         true, "SET(1)\r\n"},
        {"Main.hex a second name of the program file",
         [](const auto& work, const auto&) {
             fs::remove(work.file("Main.hex"));
             // Main.hex becomes a second name for the same file as Prog.vko.
             fs::create_hard_link(work.file("Prog.vko"), work.file("Main.hex"));
             return Places{work.path(), "Prog.vko", work.file("Prog.vko")};
         },
         true, "SET(1)\r\n"},
        {"Main.hex a link to the program file",
         [](const auto& work, const auto&) {
             fs::remove(work.file("Main.hex"));
             // Main.hex becomes a symbolic link to Prog.vko, so removing or writing through it
             // would reach the program.
             fs::create_symlink(work.file("Prog.vko"), work.file("Main.hex"));
             return Places{work.path(), "Prog.vko", work.file("Prog.vko")};
         },
         true, "SET(1)\r\n"},
    };
    // Both folders start with the same Prog.vko and a Main.hex holding program text, so a wrongly
    // removed or overwritten file shows in the contents.
    for (const Case& row : cases) {
        SCOPED_TRACE(row.setting);
        testing_support::TempFolder work, other;
        for (const auto* folder : {&work, &other}) {
            ASSERT_TRUE(fileio::atomicWriteFile(folder->file("Prog.vko"), "SET(1)\r\n"));
            ASSERT_TRUE(fileio::atomicWriteFile(folder->file("Main.hex"), "SET(1)\r\n"));
        }
        Places places = row.prepare(work, other);
        RecordingLegacySink sink;
        const auto result = legacy::compileProgram(editorText("MOV OUT, IN"), places.fileName, places.workingDir, sink);
        EXPECT_EQ(fileio::readFile(places.programPath), row.programFile);
        ASSERT_FALSE(sink.messages.empty());
        // When the compiled file is the program itself, the compile is refused and the program
        // keeps its text. Otherwise the program is saved, the compile stops, and the working
        // folder's Main.hex is removed.
        if (row.refused) {
            EXPECT_EQ(result, legacy::CompileResult::CannotWrite);
            EXPECT_EQ(sink.texts(), std::vector<std::string>{refusal});
        } else {
            EXPECT_EQ(result, legacy::CompileResult::Stopped);
            EXPECT_EQ(sink.texts(), std::vector<std::string>{"Erro de Compilação, na linha  1"});
            EXPECT_FALSE(fs::exists(fs::symlink_status(work.file("Main.hex"))));
        }
    }
}

} // namespace
