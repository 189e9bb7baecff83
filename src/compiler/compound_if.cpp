#include "compiler/compound_if.hpp"

#include <string>
#include <vector>

#include "compiler/bytecode.hpp"
#include "compiler/handler_registry.hpp"
#include "compiler/statement_support.hpp"

namespace compiler {

namespace {

using statements::HeldBytes;

struct ListForm {
    std::string keyword;
    std::size_t minimumLength;  // a shorter line is not this form
    int opcode;
};

struct ListLanguage {
    std::vector<ListForm> forms;  // tried in this order
    std::string onItem;           // "SWITCH(" then k and ")": k - 1
    std::string offItem;          // "NOTSWITCH(" then k and ")": 30 + k
    statements::LeadCharacters leads{forms};
};

const ListLanguage& englishLists() {
    static const ListLanguage language{{{"IFANDWITH", 30, bytecode::op_if_and_list},
                                        {"IFORWITH", 32, bytecode::op_if_or_list},
                                        {"IFNOTANDWITH", 31, bytecode::op_if_not_and_list},
                                        {"IFNOTORWITH", 25, bytecode::op_if_not_or_list}},
                                       "SWITCH(",
                                       "NOTSWITCH("};
    return language;
}

const ListLanguage& portugueseLists() {
    static const ListLanguage language{{{"SEECOM", 20, bytecode::op_if_and_list},
                                        {"SEOUCOM", 20, bytecode::op_if_or_list},
                                        {statements::keyword("SENÃOECOM"), 20, bytecode::op_if_not_and_list},
                                        {statements::keyword("SENÃOOUCOM"), 20, bytecode::op_if_not_or_list}},
                                       "SENSOR(",
                                       statements::keyword("NÃOSENSOR(")};
    return language;
}

constexpr int kInputs = 6;
constexpr int kOffItemBase = 30;
constexpr int kLargestCount = 255;

// The input number of prefix + one digit 1..6 + ")", or 0.
int inputOf(std::string_view item, std::string_view prefix) {
    if (item.size() != prefix.size() + 2 || !statements::begins(item, prefix) || item.back() != ')') return 0;
    const int k = item[prefix.size()] - '0';
    return k >= 1 && k <= kInputs ? k : 0;
}

int itemByte(std::string_view item, const ListLanguage& language) {
    if (const int k = inputOf(item, language.onItem)) return k - 1;
    if (const int k = inputOf(item, language.offItem)) return kOffItemBase + k;
    return -1;
}

// Every item ends at a comma; the character after a comma always begins the
// next item, a comma included. What follows the last comma ("THEN") is
// never looked at.
void processList(CompileContext& ctx, const ListLanguage& language) {
    ctx.line_handled = 1;
    const std::string_view line = ctx.current_line;
    for (const ListForm& form : language.forms) {
        if (line.size() < form.minimumLength || !statements::begins(line, form.keyword)) continue;
        const std::string_view list = line.substr(form.keyword.size());
        int count = 0;
        for (char c : list) count += c == ',' ? 1 : 0;
        if (count > kLargestCount) break;
        HeldBytes bytes(ctx);
        bytes.add(form.opcode);
        bytes.add(count);
        // The character right after a comma always begins the next item.
        std::size_t start = 0;
        for (std::size_t at = 0; at < list.size(); ++at) {
            if (list[at] != ',' || (at == start && start != 0)) continue;
            const int value = itemByte(list.substr(start, at - start), language);
            if (value < 0) ctx.reportError(kSyntaxError);
            bytes.add(value);
            start = at + 1;
        }
        bytes.commit();
        ctx.blocks.if_balance += 1;
        return;
    }
    ctx.line_handled = 0;
}

// Most lines begin with none of the keywords: one look at the first
// characters turns them away before the forms are tried.
inline void offerList(CompileContext& ctx, const ListLanguage& language) {
    ctx.line_handled = 0;
    if (language.leads.mayBegin(ctx.current_line)) processList(ctx, language);
}

// IF RXDATA$='c' THEN: a line of exactly its length, the character as typed.
void processReceived(CompileContext& ctx, std::string_view prefix, std::size_t length) {
    ctx.line_handled = 1;
    const std::string_view line = ctx.current_line;
    if (line.size() != length || !statements::begins(line, prefix)) {
        ctx.line_handled = 0;
        return;
    }
    HeldBytes bytes(ctx);
    bytes.add(bytecode::op_if_received_char);
    bytes.add(statements::codeOf(ctx.current_line_cased[prefix.size() + 1]));
    bytes.commit();
    ctx.blocks.if_balance += 1;
}

} // namespace

void Processa_Logicas(CompileContext& ctx) {
    static const ListLanguage& language = englishLists();
    offerList(ctx, language);
}
void Processa_LogicasPortugues(CompileContext& ctx) {
    static const ListLanguage& language = portugueseLists();
    offerList(ctx, language);
}
void Processa_Rxdata(CompileContext& ctx) { processReceived(ctx, "IFRXDATA$=", 17); }
void Processa_Rxdata_Portugues(CompileContext& ctx) {
    static const std::string prefix = statements::keyword("SERECEPÇÃODEDADOS$=");
    processReceived(ctx, prefix, 27);
}

namespace {
const HandlerRegistration kLogicasSlot{HandlerSlot::Logicas, 0, "Processa_Logicas", &Processa_Logicas};
const HandlerRegistration kLogicasPortuguesSlot{HandlerSlot::Logicas, 1, "Processa_LogicasPortugues",
                                                &Processa_LogicasPortugues};
const HandlerRegistration kRxdataSlot{HandlerSlot::Rxdata, 0, "Processa_Rxdata", &Processa_Rxdata};
const HandlerRegistration kRxdataPortuguesSlot{HandlerSlot::Rxdata, 1, "Processa_Rxdata_Portugues",
                                               &Processa_Rxdata_Portugues};
} // namespace

} // namespace compiler
