/*
 * Compiles the panel statements of both languages. A run or static text becomes an
 * op_transmit_bytes packet built by sendText. The date and time statements become op_ext_prefix
 * and their sub-operation. processPanel clears line_handled first, and only a statement it writes
 * sets it back to 1.
 */
#include "compiler/display_panel.hpp"

#include <string>

#include "common/cp1252.hpp"
#include "compiler/bytecode.hpp"
#include "compiler/handler_registry.hpp"
#include "compiler/statement_support.hpp"

namespace compiler {

namespace {

using statements::HeldBytes;

constexpr int kRunText = 27;
constexpr int kStaticText = 26;
constexpr std::size_t kStaticLength = 5;
// The count byte holds the command, length and checksum bytes besides the text.
constexpr std::size_t kLongestRun = 255 - 3;

struct PanelKeywords {
    std::string run;          // "TXPANEL_RUN(": a text of 1..252 characters and ")"
    std::string fixed;        // "TXPANEL_STATIC(": exactly five characters and ")"
    std::string date;         // whole line
    std::string time;         // whole line
};

// The packet of a text: command byte, [length byte,] the characters in
// capitals, and the low eight bits of their sum.
void sendText(CompileContext& ctx, std::string_view text, int command) {
    HeldBytes bytes(ctx);
    bytes.add(bytecode::op_transmit_bytes);
    const bool run = command == kRunText;
    // The count covers the command, the checksum and, for a run, the length byte. A static "HELLO"
    // gives 7; a 252-character run gives 255, the most kLongestRun allows.
    bytes.add(static_cast<int>(text.size()) + (run ? 3 : 2));
    bytes.add(command);
    if (run) bytes.add(static_cast<int>(text.size()));
    int checksum = 0;
    for (char c : text) {
        // Characters are upper-cased before they are written and summed, so the checksum matches
        // the bytes sent.
        const int code = cp1252::toUpper(static_cast<unsigned char>(c));
        bytes.add(code);
        checksum += code;
    }
    // A sum of 300 leaves 44.
    bytes.add(checksum & 255);
    bytes.commit();
    ctx.line_handled = 1;
}

void processPanel(CompileContext& ctx, const PanelKeywords& keywords) {
    ctx.line_handled = 0;
    const std::string_view line = ctx.current_line;
    // Every keyword of both languages begins with T, which turns most lines away at once.
    if (line.size() < 2 || (line[0] != 'T' && line[0] != 't')) return;
    if (line.size() >= keywords.run.size() + 2 && statements::startsWithUpper(line, keywords.run)) {
        const std::string_view text = statements::slice(line, keywords.run.size(), 1);
        // A run line without ")", or with a text longer than kLongestRun, is refused here and
        // never tried as a static text.
        if (line.back() == ')' && text.size() <= kLongestRun) sendText(ctx, text, kRunText);
        return;
    }
    // A static line is exactly keyword, five characters and ")".
    if (line.size() == keywords.fixed.size() + kStaticLength + 1 && statements::startsWithUpper(line, keywords.fixed)) {
        if (line.back() == ')') sendText(ctx, statements::slice(line, keywords.fixed.size(), 1), kStaticText);
        return;
    }
    for (const auto& [keyword, operation] :
         {std::pair{&keywords.date, bytecode::ext_panel_send_date}, std::pair{&keywords.time, bytecode::ext_panel_send_time}}) {
        // Date and time must equal the whole line in upper case.
        if (!statements::equalsUpper(line, *keyword)) continue;
        HeldBytes bytes(ctx);
        bytes.add(bytecode::op_ext_prefix);
        bytes.add(operation);
        bytes.commit();
        ctx.line_handled = 1;
        return;
    }
}

} // namespace

void Processa_TxPanel(CompileContext& ctx) {
    static const PanelKeywords keywords{"TXPANEL_RUN(", "TXPANEL_STATIC(", "TXPANEL(DATE$)", "TXPANEL(TIME$)"};
    processPanel(ctx, keywords);
}

void Processa_TxPanelPortugues(CompileContext& ctx) {
    static const PanelKeywords keywords{statements::keyword("TRANSMITIRPARAOPAINELEXECUTAR("),
                                        statements::keyword("TRANSMITIRPARAOPAINELESTÁTICO("),
                                        "TRANSMITIRPARAOPAINEL(DATA$)", "TRANSMITIRPARAOPAINEL(HORA$)"};
    processPanel(ctx, keywords);
}

namespace {
const HandlerRegistration kTxPanelSlot{HandlerSlot::TxPanel, 0, "Processa_TxPanel", &Processa_TxPanel};
const HandlerRegistration kTxPanelPortuguesSlot{HandlerSlot::TxPanel, 1, "Processa_TxPanelPortugues",
                                                &Processa_TxPanelPortugues};
} // namespace

} // namespace compiler
