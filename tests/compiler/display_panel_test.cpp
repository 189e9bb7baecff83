// Run and static text packets, date and time for the display panel, in both
// languages, on the raw line.
#include "compiler/display_panel.hpp"

#include "statement_fixture.hpp"

namespace {

using testing_support::LineCase;
using testing_support::LineForm;

class DisplayPanel : public testing_support::FamilyStatements {
protected:
    void expectPanel(const LineCase& c) {
        // Both spellings get the raw line, so spaced forms such as TRANSMITIR PARA O PAINEL(DATA$)
        // and TXPANEL (TIME$) are turned away.
        expectLine(c, {&compiler::Processa_TxPanel, &compiler::Processa_TxPanelPortugues}, LineForm::Raw);
    }
};

// The run packet of a text already in capitals.
std::vector<int> runPacket(const std::string& text) {
    // A run packet is 113, the length plus 3, 27, the length, the characters, then their sum
    // modulo 256. The handler capitalises letters (txpanel_run(abc) writes 65, 66, 67), so callers
    // pass the text already in capitals.
    std::vector<int> bytes{113, static_cast<int>(text.size()) + 3, 27, static_cast<int>(text.size())};
    int sum = 0;
    for (char c : text) {
        bytes.push_back(static_cast<unsigned char>(c));
        sum += static_cast<unsigned char>(c);
    }
    // For HELLO WORLD the characters sum to 796, and 796 & 255 is 28, the last byte of the first
    // case.
    bytes.push_back(sum & 255);
    return bytes;
}

TEST_F(DisplayPanel, Packets) {
    // A static packet carries exactly five characters after 113, 7, 26, plus the same sum byte:
    // 12345 sums to 255, and ZZZZZ sums to 450, written as 194. Run text may hold up to 252
    // characters, where the second byte (length plus 3) reaches 255; 253 characters are rejected.
    const LineCase cases[] = {
        {"TXPANEL_RUN(Hello World)", {113, 14, 27, 11, 72, 69, 76, 76, 79, 32, 87, 79, 82, 76, 68, 28}},
        {"txpanel_run(AB)", {113, 5, 27, 2, 65, 66, 131}},
        {"txpanel_run(abc)", {113, 6, 27, 3, 65, 66, 67, 198}},
        {"TXPANEL_RUN(A)B)", runPacket("A)B")},
        {"TXPANEL_RUN(12345678)", runPacket("12345678")},
        {"TXPANEL_RUN(" + std::string(252, 'Z') + ")", runPacket(std::string(252, 'Z'))},
        {"TXPANEL_STATIC(12345)", {113, 7, 26, 49, 50, 51, 52, 53, 255}},
        {"TXPANEL_STATIC(ZZZZZ)", {113, 7, 26, 90, 90, 90, 90, 90, 194}},
        {"TRANSMITIRPARAOPAINELESTÁTICO(ABCDE)", {113, 7, 26, 65, 66, 67, 68, 69, 79}},
        {"transmitirparaopainelestático(abcde)", {113, 7, 26, 65, 66, 67, 68, 69, 79}},
        {"TRANSMITIRPARAOPAINELEXECUTAR(Hello World)", runPacket("HELLO WORLD")},
        {"TXPANEL(TIME$)", {184, 109}},
        {"txpanel(date$)", {184, 108}},
        {"transmitirparaopainel(data$)", {184, 108}},
        {"TRANSMITIRPARAOPAINEL(HORA$)", {184, 109}},
        // rejected
        {"TXPANEL_RUN()", {}},
        {"TXPANEL_RUN(ABC", {}},
        {"TXPANEL_RUN(" + std::string(253, 'Z') + ")", {}},
        {"TXPANEL_STATIC(1234)", {}},
        {"TXPANEL_STATIC(123456)", {}},
        {"TXPANEL_STATIC(123456", {}},
        {"TRANSMITIRPARAOPAINELESTÁTICO(ABCD)", {}},
        {"TRANSMITIR PARA O PAINEL(DATA$)", {}},
        {"TXPANEL (TIME$)", {}},
        {"TRANSMITIRPARAOPAINELEXECUTAR()", {}},
    };
    for (const LineCase& c : cases) expectPanel(c);
}

} // namespace
