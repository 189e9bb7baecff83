// Serial transmission on the raw line and the terminal mode on the
// normalised line, in both languages.
#include "compiler/transmit.hpp"

#include "statement_fixture.hpp"

namespace {

using testing_support::LineCase;
using testing_support::LineForm;

class Transmit : public testing_support::FamilyStatements {
protected:
    // The raw form keeps blanks and case, so "TXDATA (A%)" fails and "TXDATA( A%)" sends its blank
    // as text.
    void expectTransmit(const LineCase& c) {
        expectLine(c, {&compiler::Processa_Txdata, &compiler::Processa_TxdataPortugues}, LineForm::Raw);
    }
    // Terminal lines are normalised, and the Portuguese handler is offered first.
    void expectTerminal(const LineCase& c) {
        expectLine(c, {&compiler::Processa_TermPortugues, &compiler::Processa_Term}, LineForm::Normalised);
    }
};

// 113, the count and the codes of a sent text.
std::vector<int> sent(const std::string& text) {
    // Characters are cast through unsigned char so codes above 127 come out as 128 to 255, not
    // negative.
    std::vector<int> bytes{113, static_cast<int>(text.size())};
    for (char c : text) bytes.push_back(static_cast<unsigned char>(c));
    return bytes;
}

TEST_F(Transmit, NamedForms) {
    // Writes 184, 39 and an index for % registers A to H (0 to 7). $ registers take indexes 8 to
    // 15 (A$ is 8, H$ is 15) with 60, 61 or 62. OCT$, HEX$ and BIN$ of a % register use 42, 40 and
    // 41. Named sources write one byte each. Lower case is accepted.
    const LineCase cases[] = {
        {"txdata(a%)", {184, 39, 0}},
        {"TXDATA(H$)", {184, 60, 15}},
        {"TXDATA(OCT$(H%))", {184, 42, 7}},
        {"TXDATA(HEX$(C%))", {184, 40, 2}},
        {"TXDATA(BIN$(D%))", {184, 41, 3}},
        {"TXDATA(BIN$(A$))", {184, 61, 8}},
        {"TXDATA(HEX$(G$))", {184, 62, 14}},
        {"TXDATA(FREQ$)", {91}},
        {"TXDATA(PERIODIMETER$)", {91}},
        {"TXDATA(STOPWATCH$)", {135}},
        {"TXDATA(TIME$)", {103}},
        {"TXDATA(DATE$)", {39}},
        {"TXDATA(READ_MEMORY$)", {7}},
        {"TXDATA(AD_READ$(VOLTAGE))", {141}},
        {"TXDATA(AD_READ$(DECIMAL))", {142}},
        {"TRANSMITIR(B%)", {184, 39, 1}},
        {"TRANSMITIR(HEX$(H$))", {184, 62, 15}},
        {"transmitir(cronômetro$)", {135}},
        {"TRANSMITIR(MEMÓRIA$)", {7}},
        {"TRANSMITIR(LEITURA_DO_AD$(VOLTS))", {141}},
        {"TRANSMITIR(HORA$)", {103}},
    };
    for (const LineCase& c : cases) expectTransmit(c);
}

TEST_F(Transmit, TextsAndByteLists) {
    // An argument that names nothing known is sent as text, including I%, a blank, and names that
    // belong only to the other language. Texts of up to 255 characters are accepted. In an ASCII
    // list each item ends with a comma, values wrap to a byte (300 gives 44, -1 gives 255), and
    // halves round to even (2.5 gives 2, 3.5 gives 4). An empty item or a missing final comma
    // rejects the line.
    const LineCase cases[] = {
        {"TXDATA(Hello)", {113, 5, 72, 101, 108, 108, 111}},
        {"TXDATA(x)", {113, 1, 120}},
        {"TXDATA( A%)", {113, 3, 32, 65, 37}},
        {"TXDATA(I%)", {113, 2, 73, 37}},
        {"TRANSMITIR(PERIODIMETER$)", sent("PERIODIMETER$")},
        {"TRANSMITIR(cronometro$)", sent("cronometro$")},
        {"TXDATA(" + std::string(255, 'z') + ")", sent(std::string(255, 'z'))},
        {"TXDATA_ASC(65,66,67,)", {113, 3, 65, 66, 67}},
        {"TXDATA_ASC(300,-1,)", {113, 2, 44, 255}},
        {"TXDATA_ASC( 13 , 10 ,)", {113, 2, 13, 10}},
        {"TXDATA_ASC(2.5,3.5,)", {113, 2, 2, 4}},
        {"TRANSMITIREMASCII(65,66,)", {113, 2, 65, 66}},
        {"transmitiremascii(1,)", {113, 1, 1}},
        // rejected
        {"TXDATA_ASC(65,,66,)", {}},
        {"TXDATA_ASC(65,66)", {}},
        {"TRANSMITIREMASCII(65,66)", {}},
        {"TXDATA_ASC(A,)", {}},
        {"TXDATA()", {}},
        {"TXDATA (A%)", {}},
        {"TXDATA(Hello", {}},
        {"TXDATA(" + std::string(256, 'z') + ")", {}},
    };
    for (const LineCase& c : cases) expectTransmit(c);
}

TEST_F(Transmit, AByteListOfMoreThan255Values) {
    std::string line = "TXDATA_ASC(";
    // 256 items are one more than the count byte can hold.
    for (int i = 0; i < 256; ++i) line += "1,";
    expectTransmit({line + ")", {}});
    // Drops the last "1,", leaving 255 items, the largest list accepted.
    line.erase(line.size() - 2);
    std::vector<int> bytes{113, 255};
    bytes.insert(bytes.end(), 255, 1);
    expectTransmit({line + ")", bytes});
}

TEST_F(Transmit, Terminal) {
    // TERM and TERMINAL both write 184, 86 and a value from 0 to 255. Blanks are stripped first,
    // so "TERM ( 12 )" passes. An empty, unclosed or missing argument is rejected.
    const LineCase cases[] = {
        {"term(12)", {184, 86, 12}},
        {"TERM ( 12 )", {184, 86, 12}},
        {"TERMINAL(12)", {184, 86, 12}},
        {"TERMINAL(255)", {184, 86, 255}},
        {"TERM(0)", {184, 86, 0}},
        {"TERM()", {}},
        {"TERM(X)", {}},
        {"TERM(256)", {}},
        {"TERM(-1)", {}},
        {"TERM(12", {}},
        {"TERM)", {}},
        {"TERMINAL", {}},
        {"TERMINAL)", {}},
    };
    for (const LineCase& c : cases) expectTerminal(c);
    // The value is written as typed, "07".
    ASSERT_TRUE(offer("TERM(07)", {&compiler::Processa_Term}, LineForm::Normalised));
    EXPECT_EQ(written(), (std::vector<std::string>{"184", "86", "07"}));
}

} // namespace
