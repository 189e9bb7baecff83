#include "compiler/ports_phone_eeprom.hpp"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "common/conversions.hpp"
#include "compiler/bytecode.hpp"
#include "compiler/handler_registry.hpp"
#include "compiler/statement_support.hpp"

namespace compiler {

namespace {

using namespace bytecode;
using statements::HeldBytes;

enum class Operand {
    Value,          // a number 0..255, written as its value
    WholePart,      // a number 0..255, written as its whole part
    ByteAsTyped,    // a number 0..255, written as typed
    CharacterCode,  // one character of the case-kept line, written as its code
};

struct DeviceForm {
    std::string keyword;
    std::size_t length;  // at least, or exactly
    bool exactLength;
    std::vector<int> head;
    Operand operand;
    std::size_t tail;  // characters after the operand, not examined
    bool closingParenthesis;
    bool opensIf;
};

// A family's forms with the first characters of their keywords.
struct DeviceForms {
    std::vector<DeviceForm> rows;
    statements::LeadCharacters leads{rows};
};

// Port tests and output loads, in the order they are tried.
const DeviceForms& portForms(bool english) {
    using statements::keyword;
    static const DeviceForms en{{
        {"IFOUT$=", 12, false, {op_ext_prefix, ext_if_output_port_equal}, Operand::Value, 4, false, true},
        {"IFINP$=", 11, false, {op_ext_prefix, ext_if_input_port_equal}, Operand::WholePart, 4, false, true},
        {keyword("CARREGARNASAÍDAOVALOR"), 22, false, {op_load_outputs}, Operand::Value, 0, false, false},
        {"LOADOUT,", 9, false, {op_load_outputs}, Operand::Value, 0, false, false},
    }};
    static const DeviceForms pt{{
        {keyword("SESAÍDA$="), 15, false, {op_ext_prefix, ext_if_output_port_equal}, Operand::Value, 5, false, true},
        {"SEENTRADA$=", 16, false, {op_ext_prefix, ext_if_input_port_equal}, Operand::WholePart, 5, false, true},
        {keyword("SAÍDA="), 7, false, {op_load_outputs}, Operand::Value, 0, false, false},
    }};
    return english ? en : pt;
}

// The write forms take the first character after the parenthesis; the IF
// forms the character after the opening quote. Neither looks further.
const DeviceForms& memoryForms(bool english) {
    using statements::keyword;
    static const DeviceForms en{{
        {"WRITE_MEMORY(", 15, false, {op_memory_write}, Operand::CharacterCode, 0, true, false},
        {"ADDR_MEMORY=", 13, false, {op_memory_address_set}, Operand::ByteAsTyped, 0, false, false},
        {"IFREAD_MEMORY$='", 20, false, {op_if_memory_equal}, Operand::CharacterCode, 0, false, true},
    }};
    static const DeviceForms pt{{
        {keyword("ESCREVERNAMEMÓRIA("), 20, false, {op_memory_write}, Operand::CharacterCode, 0, true, false},
        {keyword("ENDEREÇODAMEMÓRIA="), 19, false, {op_memory_address_set}, Operand::ByteAsTyped, 0, false, false},
        {keyword("SELEITURADAMEMÓRIA$='"), 28, true, {op_if_memory_equal}, Operand::CharacterCode, 0, false, true},
    }};
    return english ? en : pt;
}

bool holdOperand(CompileContext& ctx, HeldBytes& bytes, const DeviceForm& form) {
    if (form.operand == Operand::CharacterCode) {
        bytes.add(statements::codeOf(ctx.current_line_cased[form.keyword.size()]));
        return true;
    }
    const std::string_view operand = statements::slice(ctx.current_line, form.keyword.size(), form.tail);
    const std::optional<double> value = statements::numberIn(operand, 0, 255);
    if (!value) return false;
    switch (form.operand) {
    case Operand::Value: bytes.add(statements::numberText(*value)); break;
    case Operand::WholePart: bytes.add(static_cast<int>(std::floor(*value))); break;
    default: bytes.add(conv::trim(operand)); break;
    }
    return true;
}

void compileForms(CompileContext& ctx, const DeviceForms& forms) {
    const std::string_view line = ctx.current_line;
    for (const DeviceForm& form : forms.rows) {
        if (form.exactLength ? line.size() != form.length : line.size() < form.length) continue;
        if (!statements::begins(line, form.keyword)) continue;
        if (form.closingParenthesis && line.back() != ')') return;
        HeldBytes bytes(ctx);
        for (int value : form.head) bytes.add(value);
        if (!holdOperand(ctx, bytes, form)) return;
        bytes.commit();
        if (form.opensIf) ctx.blocks.if_balance += 1;
        ctx.line_handled = 1;
        return;
    }
}

// Nearly every line of a program meets these handlers and is none of their
// statements: the lead test stays outside the form loop, so such a line
// costs a look at its first character.
inline void processForms(CompileContext& ctx, const DeviceForms& forms) {
    ctx.line_handled = 0;
    if (forms.leads.mayBegin(ctx.current_line)) compileForms(ctx, forms);
}

constexpr std::size_t kLargestDigitCount = 255;
constexpr int kDialledZero = 10;

// Keyword, digits and ")": 54, the digit count, each digit (0 dialled as 10).
void processDial(CompileContext& ctx, std::string_view keyword) {
    ctx.line_handled = 0;
    const std::string_view line = ctx.current_line;
    if (line.size() < keyword.size() + 2 || !statements::begins(line, keyword) || line.back() != ')') return;
    const std::string_view digits = statements::slice(line, keyword.size(), 1);
    if (digits.size() > kLargestDigitCount) return;
    HeldBytes bytes(ctx);
    bytes.add(op_phone_dial);
    bytes.add(static_cast<int>(digits.size()));
    for (char c : digits) {
        if (c < '0' || c > '9') return;
        bytes.add(c == '0' ? kDialledZero : c - '0');
    }
    bytes.commit();
    ctx.line_handled = 1;
}

} // namespace

void Processa_IO(CompileContext& ctx) {
    static const DeviceForms& forms = portForms(true);
    processForms(ctx, forms);
}
void Processa_IOPortugues(CompileContext& ctx) {
    static const DeviceForms& forms = portForms(false);
    processForms(ctx, forms);
}
void Processa_EEPROM(CompileContext& ctx) {
    static const DeviceForms& forms = memoryForms(true);
    processForms(ctx, forms);
}
void Processa_EEPROM_Portugues(CompileContext& ctx) {
    static const DeviceForms& forms = memoryForms(false);
    processForms(ctx, forms);
}
void Processa_CallPhone(CompileContext& ctx) { processDial(ctx, "CALLPHONE("); }
void Processa_CallPhone_Portugues(CompileContext& ctx) { processDial(ctx, "CHAMAROTELEFONE("); }

namespace {
const HandlerRegistration kCallPhoneSlot{HandlerSlot::CallPhone, 0, "Processa_CallPhone", &Processa_CallPhone};
const HandlerRegistration kCallPhonePortuguesSlot{HandlerSlot::CallPhone, 1, "Processa_CallPhone_Portugues",
                                                  &Processa_CallPhone_Portugues};
const HandlerRegistration kEEPROMSlot{HandlerSlot::EEPROM, 0, "Processa_EEPROM", &Processa_EEPROM};
const HandlerRegistration kEEPROMPortuguesSlot{HandlerSlot::EEPROM, 1, "Processa_EEPROM_Portugues",
                                               &Processa_EEPROM_Portugues};
const HandlerRegistration kIOSlot{HandlerSlot::IO, 0, "Processa_IO", &Processa_IO};
const HandlerRegistration kIOPortuguesSlot{HandlerSlot::IO, 1, "Processa_IOPortugues", &Processa_IOPortugues};
} // namespace

} // namespace compiler
