// Port tests, output loads, the phone dialler and the EEPROM statements, in
// both languages.
#include "compiler/ports_phone_eeprom.hpp"

#include "statement_fixture.hpp"

namespace {

using testing_support::LineCase;
using testing_support::LineForm;

class PortsPhoneMemory : public testing_support::FamilyStatements {
protected:
    // Offers each line to the English and Portuguese handlers of the three families, in this
    // order, on the blank-stripped upper-case form.
    void expectDevice(const LineCase& c) {
        expectLine(c,
                   {&compiler::Processa_CallPhone, &compiler::Processa_CallPhone_Portugues, &compiler::Processa_EEPROM,
                    &compiler::Processa_EEPROM_Portugues, &compiler::Processa_IO, &compiler::Processa_IOPortugues},
                   LineForm::Normalised);
    }
};

TEST_F(PortsPhoneMemory, PortsAndLoads) {
    // Condition lines write 184, a code and the value, and raise if_balance by one. A fraction
    // such as 5.7 is cut to 5. Non-numbers, 256 and -1 are rejected. Blanks vanish in
    // normalisation, so "LOAD OUT, 7" reads like "LOADOUT,7".
    const LineCase cases[] = {
        {"IF OUT$=63 THEN", {184, 38, 63}, 1},
        {"IF INP$=5 THEN", {184, 37, 5}, 1},
        {"IF INP$=5.7 THEN", {184, 37, 5}, 1},
        {"SE SAÍDA$=63 ENTÃO", {184, 38, 63}, 1},
        {"SE ENTRADA$=5 ENTÃO", {184, 37, 5}, 1},
        {"LOADOUT,63", {57, 63}},
        {"LOAD OUT, 7", {57, 7}},
        {"CARREGAR NA SAÍDA O VALOR 12", {57, 12}},
        {"SAÍDA=255", {57, 255}},
        {"IF OUT$=AB THEN", {}},
        {"IF OUT$=256 THEN", {}},
        {"SE ENTRADA$=-1 ENTÃO", {}},
        {"LOADOUT,A", {}},
        {"LOADOUT,300", {}},
        {"SAÍDA=X", {}},
    };
    for (const LineCase& c : cases) expectDevice(c);
}

TEST_F(PortsPhoneMemory, DiallerAndMemory) {
    // CALLPHONE writes 54, the digit count, then each digit, with 0 written as 10: "0800" gives 4,
    // 10, 8, 10, 10. The longest accepted number has 255 digits; 256 digits, a minus sign, a
    // missing ')' and an empty list are rejected.
    const LineCase cases[] = {
        {"CALLPHONE(0800)", {54, 4, 10, 8, 10, 10}},
        {"CHAMAR O TELEFONE(5)", {54, 1, 5}},
        {"CALLPHONE(" + std::string(255, '1') + ")", [] {
             // Expected bytes for 255 ones: 54, the count 255, then 255 values of 1.
             std::vector<int> bytes{54, 255};
             bytes.insert(bytes.end(), 255, 1);
             return bytes;
         }()},
        {"WRITE_MEMORY(A)", {5, 65}},
        {"write_memory(a)", {5, 97}},
        {"WRITE_MEMORY(AB)", {5, 65}},
        {"ESCREVER NA MEMÓRIA(z)", {5, 122}},
        {"ADDR_MEMORY=10", {8, 10}},
        {"ENDEREÇO DA MEMÓRIA=200", {8, 200}},
        {"IF READ_MEMORY$='z' THEN", {6, 122}, 1},
        {"SE LEITURA DA MEMÓRIA$='z' ENTÃO", {6, 122}, 1},
        // rejected
        {"CALLPHONE()", {}},
        {"CALLPHONE(12-3)", {}},
        {"CALLPHONE(123", {}},
        {"CALLPHONE(" + std::string(256, '1') + ")", {}},
        {"WRITE_MEMORY(AB", {}},
        {"WRITE_MEMORY(A", {}},
        {"ADDR_MEMORY=X", {}},
        {"ADDR_MEMORY=256", {}},
        {"SE LEITURA DA MEMÓRIA$='z' ENTÃOX", {}},
    };
    for (const LineCase& c : cases) expectDevice(c);
    // The address is written as typed, "010" and not "10", while its value still reads as 10.
    ASSERT_TRUE(offer("ADDR_MEMORY=010", {&compiler::Processa_EEPROM}, LineForm::Normalised));
    EXPECT_EQ(written(), (std::vector<std::string>{"8", "010"}));
}

// Compiles whole programs through the driver. The OSCILAR and OSC(OUT(n)) forms of one output must
// give the same byte.
TEST(OutputBlinks, OscilarBlinksTheOutputItNames) {
    const auto compiled = testing_support::compileProgram("OSCILAR(1)\r\nOSC(OUT(1))\r\nOSCILAR(6)\r\nOSC(OUT(6))");
    EXPECT_EQ(compiled.bytes, (std::vector<int>{129, 129, 124, 124}));
}

} // namespace
