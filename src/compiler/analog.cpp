#include "compiler/analog.hpp"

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

constexpr double kFullScaleVolts = 5;
constexpr double kLargestDuty = 100;

enum class Kind {
    Duty,       // PWM(d): d percent
    Output,     // OUT_VOLTAGE(v): the voltage read by position
    Reference,  // VREF=v: the text as typed must be a number, then read by position
    Compare,    // IF AD_READ$>v THEN: one voltage
    Window,     // IF AD_READ$>v AND AD_READ$<w THEN: two fields of three characters
};

struct AnalogForm {
    std::string keyword;       // compared at the start of the line
    std::size_t length;        // the line's length: at least, or exactly
    bool exactLength;
    Kind kind;
    int opcode;
    std::size_t tail = 0;      // characters after the operand that are not examined
    bool closingParenthesis = false;
    // Window forms: the second keyword and where it stands, and the fields.
    std::string upperKeyword = {};
    std::size_t upperKeywordAt = 0;
    std::size_t lowerFieldAt = 0;
    std::size_t upperFieldAt = 0;
    std::size_t fieldCheck = 0;  // characters of each field that must be a number
};

// A language's forms with the first characters of their keywords.
struct AnalogForms {
    std::vector<AnalogForm> rows;
    statements::LeadCharacters leads{rows};
};

// Character positions are 0-based here.
const AnalogForms& englishForms() {
    static const AnalogForms forms{{
        {"PWM(", 6, false, Kind::Duty, op_pwm_set, 1, true},
        {"OUT_VOLTAGE(", 12, false, Kind::Output, op_analog_out, 1, true},
        {"VREF=", 6, false, Kind::Reference, op_analog_out},
        {"IFAD_READ$>", 12, false, Kind::Window, op_if_ad_window, 0, false, "AD_READ$<", 18, 11, 27, 4},
        {"IFAD_READ$>", 16, false, Kind::Compare, op_if_ad_greater, 4},
        {"IFAD_READ$=>", 12, false, Kind::Compare, op_if_ad_greater_equal, 4},
        {"IFAD_READ$=", 16, false, Kind::Compare, op_if_ad_equal, 4},
        {"IFAD_READ$<=", 17, false, Kind::Compare, op_if_ad_less_equal, 4},
        {"IFAD_READ$<", 16, false, Kind::Compare, op_if_ad_less, 4},
    }};
    return forms;
}

const AnalogForms& portugueseForms() {
    using statements::keyword;
    static const AnalogForms forms{{
        {keyword("SAÍDADETENSÃO("), 15, false, Kind::Output, op_analog_out, 1, true},
        {keyword("TENSÃODEREFERÊNCIA="), 20, false, Kind::Reference, op_analog_out},
        {"SECAD$>", 26, true, Kind::Window, op_if_ad_window, 0, false, "CAD$<", 12, 7, 17, 3},
        {"SECAD$>", 16, true, Kind::Compare, op_if_ad_greater, 5},
        {"SECAD$=", 16, true, Kind::Compare, op_if_ad_equal, 5},
        {"SECAD$<", 16, true, Kind::Compare, op_if_ad_less, 5},
        {"SECAD$<=", 17, true, Kind::Compare, op_if_ad_less_equal, 5},
        {"SECAD$>=", 17, true, Kind::Compare, op_if_ad_greater_equal, 5},
    }};
    return forms;
}

bool applies(std::string_view line, const AnalogForm& form) {
    if (form.exactLength ? line.size() != form.length : line.size() < form.length) return false;
    if (!statements::begins(line, form.keyword)) return false;
    if (form.upperKeyword.empty()) return true;
    return line.size() >= form.upperKeywordAt && statements::begins(line.substr(form.upperKeywordAt), form.upperKeyword);
}

// The voltage read by position: the first character, a decimal point in the
// place of the second whatever it is (2,50 and 2.50 are both 2.5 V), and
// the third and fourth.
std::string byPosition(std::string_view text) {
    if (text.empty()) return {};
    std::string rewritten{text[0], '.'};
    if (text.size() > 2) rewritten.append(text.substr(2, 2));
    return rewritten;
}

// The byte of a voltage 0..5 V, or nothing when the text is no such number.
std::optional<int> voltageByte(std::string_view text) {
    const std::optional<double> volts = statements::numberIn(text, 0, kFullScaleVolts);
    if (!volts) return std::nullopt;
    return static_cast<int>(std::floor(*volts * 255 / kFullScaleVolts));
}

std::optional<int> dutyByte(std::string_view text) {
    const std::optional<double> duty = statements::numberIn(text, 0, kLargestDuty);
    if (!duty) return std::nullopt;
    // The nearest double to 2.55 lies just below it: 100 % gives 254, as the controller expects.
    return static_cast<int>(*duty * 2.55);
}

// The window's fields must be numbers on fieldCheck characters; the voltage
// is read from their first three (one digit, the point and one decimal).
std::optional<int> windowField(std::string_view line, std::size_t at, std::size_t checked) {
    const std::string_view field = line.substr(std::min(at, line.size()));
    if (field.size() < checked || !conv::isNumeric(field.substr(0, checked))) return std::nullopt;
    return voltageByte(field.substr(0, 3));
}

void compileAnalog(CompileContext& ctx, const AnalogForms& forms) {
    const std::string_view line = ctx.current_line;
    for (const AnalogForm& form : forms.rows) {
        if (!applies(line, form)) continue;
        if (form.closingParenthesis && line.back() != ')') return;
        const std::string_view operand = statements::slice(line, form.keyword.size(), form.tail);
        HeldBytes bytes(ctx);
        bytes.add(form.opcode);
        std::optional<int> value;
        switch (form.kind) {
        case Kind::Duty: value = dutyByte(operand); break;
        case Kind::Output: value = voltageByte(byPosition(operand)); break;
        case Kind::Reference:
            if (conv::isNumeric(operand)) value = voltageByte(byPosition(operand));
            break;
        case Kind::Compare: value = voltageByte(operand); break;
        case Kind::Window: {
            const std::optional<int> lower = windowField(line, form.lowerFieldAt, form.fieldCheck);
            value = windowField(line, form.upperFieldAt, form.fieldCheck);
            if (!lower) return;
            bytes.add(*lower);
            break;
        }
        }
        if (!value) return;
        bytes.add(*value);
        bytes.commit();
        if (form.kind == Kind::Compare || form.kind == Kind::Window) ctx.blocks.if_balance += 1;
        ctx.line_handled = 1;
        return;
    }
}

// Nearly every line of a program meets these handlers and is none of their
// statements: the lead test stays outside the form loop, so such a line
// costs a look at its first character.
inline void processAnalog(CompileContext& ctx, const AnalogForms& forms) {
    ctx.line_handled = 0;
    if (forms.leads.mayBegin(ctx.current_line)) compileAnalog(ctx, forms);
}

// The A/D input's maximum voltage, written as the millivolts of one of its 255 steps.
void processMaxVoltage(CompileContext& ctx, std::string_view keyword) {
    ctx.line_handled = 0;
    const std::string_view line = ctx.current_line;
    if (line.size() <= keyword.size() || !statements::begins(line, keyword)) return;
    const std::optional<double> volts = statements::numberIn(line.substr(keyword.size()), 0, 255.0 * 255 / 1000);
    if (!volts) return;
    const int step = static_cast<int>(std::floor(*volts * 1000 / 255));
    if (step > 255) return;
    HeldBytes bytes(ctx);
    bytes.add(op_ad_max_voltage);
    bytes.add(step);
    bytes.commit();
    ctx.line_handled = 1;
}

} // namespace

void Processa_PWM(CompileContext& ctx) {
    static const AnalogForms& forms = englishForms();
    processAnalog(ctx, forms);
}
void Processa_PWM_Portugues(CompileContext& ctx) {
    static const AnalogForms& forms = portugueseForms();
    processAnalog(ctx, forms);
}
void Processa_MaxVoltage(CompileContext& ctx) { processMaxVoltage(ctx, "MAXVOLTAGE="); }
void Processa_MaxVoltagePortugues(CompileContext& ctx) {
    static const std::string keyword = statements::keyword("MÁXIMAVOLTAGEM=");
    processMaxVoltage(ctx, keyword);
}

namespace {
const HandlerRegistration kPWMSlot{HandlerSlot::PWM, 0, "Processa_PWM", &Processa_PWM};
const HandlerRegistration kPWMPortuguesSlot{HandlerSlot::PWM, 1, "Processa_PWM_Portugues", &Processa_PWM_Portugues};
const HandlerRegistration kMaxVoltageSlot{HandlerSlot::MaxVoltage, 0, "Processa_MaxVoltage", &Processa_MaxVoltage};
const HandlerRegistration kMaxVoltagePortuguesSlot{HandlerSlot::MaxVoltage, 1, "Processa_MaxVoltagePortugues",
                                                   &Processa_MaxVoltagePortugues};
} // namespace

} // namespace compiler
