// Programs saved by common word processors open with their text and colours.
// The files in the corpus were written by LibreOffice Writer and AbiWord:
// once re-saving one of our own coloured programs, once converting a plain
// text file.
#include <filesystem>

#include "common/file_io.hpp"
#include "shell_fixture.hpp"

namespace {

using testing_support::colourMap;
using testing_support::ShellTest;

struct CorpusCase {
    const char* file;
    QString text;
    std::string colours;  // empty: not checked beyond "all black"
};

TEST_F(ShellTest, WordProcessorFilesOpenWithTheirTextAndColours) {
    const QString resaved = "A%=5 x\n\tDISP(1)X\n\t; nota ação\n\tXYZZY 42";
    const std::string resavedColours = "...B..." ".....BBB.." ".RRRRRRRRRRR." ".........";
    const QString fromText = "\tLED1 = 1\n\t; Configuração inicial — ligação\n\tDISP(1) \"Olá €\"";
    const std::vector<CorpusCase> cases = {
        {"writer_resaved.rtf", resaved, resavedColours},
        {"abiword_resaved.rtf", resaved, resavedColours},
        {"writer_from_text.rtf", fromText, {}},
        // AbiWord ends the text with one more empty paragraph.
        {"abiword_from_text.rtf", fromText + "\n", {}},
    };
    for (const CorpusCase& c : cases) {
        const auto bytes = fileio::readFile(std::string(RTF_CORPUS_DIR) + "/" + c.file);
        ASSERT_TRUE(bytes) << c.file;
        ASSERT_TRUE(fileio::atomicWriteFile(folder.file("programa.vko"), *bytes));
        sink.clear();
        ASSERT_TRUE(window->openProgram(QString::fromStdString(folder.path()), "programa.vko")) << c.file;
        EXPECT_TRUE(sink.texts.empty()) << c.file;
        EXPECT_EQ(window->txtedit()->toPlainText(), c.text) << c.file;
        const std::string colours = colourMap(window->txtedit()->richText());
        const std::string expected =
            c.colours.empty() ? std::string(static_cast<std::size_t>(c.text.size()), '.') : c.colours;
        EXPECT_EQ(colours, expected) << c.file;
    }
}

} // namespace
