/*
 * Compiles the pulse counter, speed, blade count and frequency output statements, each in an
 * English and a Portuguese spelling, into listing lines. Every handler clears line_handled, turns
 * away a line whose first characters match no keyword of its family, then tries the family's forms
 * in order until one matches. The matching form's head bytes and operand go into a HeldBytes,
 * which takes them back out of the listing if the operand is refused. A committed statement
 * advances program_counter, opens an IF block when its form says so and sets line_handled to 1.
 * The registrations at the end bind each handler to its slot.
 */
#include "compiler/pulse_speed_frequency.hpp"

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
    None,           // the whole line is the statement
    WordLowFirst,   // 16-bit, low byte first
    WordHighFirst,  // 16-bit, high byte first
    ByteAsTyped,    // 0..255, the text as typed
    BladeCount,     // 0..60, its value
    Frequency,      // 1000..250000 Hz, written as the divisor 250000 / f
};

// One spelling of one statement. minimumLength is tested before the keyword, so a line too short
// to hold the keyword, an operand and the tail is passed over. For "COUNTER(" it is 10: eight
// keyword characters, at least one digit and the closing parenthesis.
struct PulseForm {
    std::string keyword;    // compared at the start (Operand::None: the whole line)
    std::size_t minimumLength;
    std::vector<int> head;  // bytes before the operand
    Operand operand;
    std::size_t tail;       // characters after the operand, not examined
    // If closingParenthesis is set, a line that matches the keyword but does not end in ')' is
    // refused without trying later forms. If opensIf is set, a committed statement raises
    // if_balance by one.
    bool closingParenthesis;
    bool opensIf;
};

// A family's forms with the first characters of their keywords.
struct PulseForms {
    std::vector<PulseForm> rows;
    // Built from rows during construction, which works only because rows is declared, and so
    // initialized, first.
    statements::LeadCharacters leads{rows};
};

constexpr double kLargestBlades = 60;
constexpr double kLowestFrequency = 1000;
// These bounds keep the divisor 250000 / f between 1 (250000 Hz) and 250 (1000 Hz), so it always
// fits one byte.
constexpr double kFrequencyClock = 250000;

// Each language's forms, in the order they are tried; the first that
// applies decides the line.
const PulseForms& counterForms(bool english) {
    // Both tables are function-local statics. The first call, whichever language it asks for,
    // passes both declarations and builds both tables, and later calls return the same objects.
    static const PulseForms en{{
        {"COUNTER(", 10, {op_counter_load}, Operand::WordLowFirst, 1, true, false},
        {"IFPULSE_COUNTER$=", 22, {op_ext_prefix, ext_if_pulse_count_equal}, Operand::WordHighFirst, 4, false, true},
        {"IFPULSE_COUNTER$>", 20, {op_ext_prefix, ext_if_pulse_count_greater}, Operand::WordHighFirst, 4, false, true},
        {"IFPULSE_COUNTER$<", 20, {op_ext_prefix, ext_if_pulse_count_less}, Operand::WordHighFirst, 4, false, true},
    }};
    static const PulseForms pt{{
        {"CONTADOR(", 10, {op_counter_load}, Operand::WordLowFirst, 1, true, false},
        {"SECONTADOR$=", 18, {op_ext_prefix, ext_if_pulse_count_equal}, Operand::WordHighFirst, 5, false, true},
        {"SECONTADOR$>", 18, {op_ext_prefix, ext_if_pulse_count_greater}, Operand::WordHighFirst, 5, false, true},
        {"SECONTADOR$<", 18, {op_ext_prefix, ext_if_pulse_count_less}, Operand::WordHighFirst, 5, false, true},
    }};
    return english ? en : pt;
}

const PulseForms& speedForms(bool english) {
    // ONSPEED has no operand, so the line must equal the keyword exactly. The Portuguese IF forms
    // leave five trailing characters unread where the English ones leave four.
    static const PulseForms en{{
        {"ONSPEED", 7, {op_ext_prefix, ext_speed_start}, Operand::None, 0, false, false},
        {"SPACE_DEFAULT=", 15, {op_ext_prefix, ext_speed_distance_set}, Operand::ByteAsTyped, 0, false, false},
        {"IFSPEED$=", 14, {op_ext_prefix, ext_if_speed_equal}, Operand::ByteAsTyped, 4, false, true},
        {"IFSPEED$>", 14, {op_ext_prefix, ext_if_speed_greater}, Operand::ByteAsTyped, 4, false, true},
        {"IFSPEED$<", 14, {op_ext_prefix, ext_if_speed_less}, Operand::ByteAsTyped, 4, false, true},
    }};
    // statements::keyword turns the UTF-8 spelling into Windows-1252, where Ç and Ã are one byte
    // each as in the program text. That makes "ESPAÇOPADRÃO=" 13 characters, and the minimum of 14
    // leaves room for one operand character.
    static const PulseForms pt{{
        {"VELOCIDADEON", 12, {op_ext_prefix, ext_speed_start}, Operand::None, 0, false, false},
        {statements::keyword("ESPAÇOPADRÃO="), 14, {op_ext_prefix, ext_speed_distance_set}, Operand::ByteAsTyped, 0,
         false, false},
        {"SEVELOCIDADE$=", 20, {op_ext_prefix, ext_if_speed_equal}, Operand::ByteAsTyped, 5, false, true},
        {"SEVELOCIDADE$>", 20, {op_ext_prefix, ext_if_speed_greater}, Operand::ByteAsTyped, 5, false, true},
        {"SEVELOCIDADE$<", 20, {op_ext_prefix, ext_if_speed_less}, Operand::ByteAsTyped, 5, false, true},
    }};
    return english ? en : pt;
}

// The last character of the frequency form is dropped without being looked at.
const PulseForms& frequencyForms(bool english) {
    static const PulseForms en{{
        {"ALETAS_DEFAULT=", 16, {op_ext_prefix, ext_blade_count_set}, Operand::BladeCount, 0, false, false},
        {"FREQUENCY_OUT$(", 19, {op_ext_prefix, ext_frequency_out}, Operand::Frequency, 1, false, false},
    }};
    static const PulseForms pt{{
        {statements::keyword("ALETASPADRÃO="), 14, {op_ext_prefix, ext_blade_count_set}, Operand::BladeCount, 0, false,
         false},
        {statements::keyword("FREQUÊNCIADESAÍDA$("), 21, {op_ext_prefix, ext_frequency_out}, Operand::Frequency, 1,
         false, false},
    }};
    return english ? en : pt;
}

// Writes the operand's lines after the head. It returns false when the text is no number or lies
// out of range; the caller then returns, and HeldBytes takes back the head lines as well.
bool holdOperand(HeldBytes& bytes, Operand kind, std::string_view operand) {
    switch (kind) {
    case Operand::None: return true;
    case Operand::WordLowFirst: return statements::holdWord(bytes, operand, false);
    case Operand::WordHighFirst: return statements::holdWord(bytes, operand, true);
    case Operand::ByteAsTyped:
        if (!statements::numberIn(operand, 0, 255)) return false;
        // The trimmed text goes into the listing unchanged, so " 12" is held as "12".
        bytes.add(conv::trim(operand));
        return true;
    case Operand::BladeCount: {
        const std::optional<double> blades = statements::numberIn(operand, 0, kLargestBlades);
        if (!blades) return false;
        // Written through numberText, so the listing holds the value's own digits rather than the
        // typed text.
        bytes.add(statements::numberText(*blades));
        return true;
    }
    case Operand::Frequency: {
        const std::optional<double> hertz = statements::numberIn(operand, kLowestFrequency, kFrequencyClock);
        if (!hertz) return false;
        // The cast truncates: 3000 Hz gives 250000 / 3000 = 83.33, held as 83; 1000 Hz gives 250
        // and 250000 Hz gives 1.
        bytes.add(static_cast<int>(kFrequencyClock / *hertz));
        return true;
    }
    }
    // Reached only for a value that is none of the enum's members, since every listed kind returns
    // inside the switch.
    return false;
}

// Only the first form whose length and keyword match is used. A refusal after that leaves the line
// unhandled, and later forms are not tested.
void compileForms(CompileContext& ctx, const PulseForms& forms) {
    const std::string_view line = ctx.current_line;
    for (const PulseForm& form : forms.rows) {
        const bool whole = form.operand == Operand::None;
        // A form without an operand must equal the whole line. The others need minimumLength
        // characters and the keyword at the start.
        const bool applies = whole ? line == form.keyword
                                   : line.size() >= form.minimumLength && statements::begins(line, form.keyword);
        if (!applies) continue;
        // line.back() has a character to read here, because applies required at least
        // minimumLength characters.
        if (form.closingParenthesis && line.back() != ')') return;
        HeldBytes bytes(ctx);
        for (int value : form.head) bytes.add(value);
        // The operand is the text after the keyword, less tail characters: "COUNTER(100)" gives
        // "100", held low byte first as "100" then "0".
        if (!holdOperand(bytes, form.operand, statements::slice(line, form.keyword.size(), form.tail))) return;
        bytes.commit();
        // Raised only after commit, so a refused statement never changes the IF balance.
        if (form.opensIf) ctx.blocks.if_balance += 1;
        ctx.line_handled = 1;
        return;
    }
}

// Nearly every line of a program meets these handlers and is none of their
// statements: the lead test stays outside the form loop, so such a line
// costs a look at its first character.
inline void processForms(CompileContext& ctx, const PulseForms& forms) {
    // Cleared first, so a line turned away by the lead test, or by any check in compileForms, is
    // reported as not handled.
    ctx.line_handled = 0;
    if (forms.leads.mayBegin(ctx.current_line)) compileForms(ctx, forms);
}

} // namespace

void Processa_Contador(CompileContext& ctx) {
    // The reference is bound once, on the first call; later calls go straight to processForms.
    static const PulseForms& forms = counterForms(true);
    processForms(ctx, forms);
}
void Processa_ContadorPortugues(CompileContext& ctx) {
    static const PulseForms& forms = counterForms(false);
    processForms(ctx, forms);
}
void Processa_Velocidade(CompileContext& ctx) {
    static const PulseForms& forms = speedForms(true);
    processForms(ctx, forms);
}
void Processa_VelocidadePortugues(CompileContext& ctx) {
    static const PulseForms& forms = speedForms(false);
    processForms(ctx, forms);
}
void Processa_FrequencyOut(CompileContext& ctx) {
    static const PulseForms& forms = frequencyForms(true);
    processForms(ctx, forms);
}
void Processa_FrequencyOutPortugues(CompileContext& ctx) {
    static const PulseForms& forms = frequencyForms(false);
    processForms(ctx, forms);
}

namespace {
// These namespace-scope objects are built during static initialization. In each slot, index 0
// holds the English handler and index 1 the Portuguese one.
const HandlerRegistration kContadorSlot{HandlerSlot::Contador, 0, "Processa_Contador", &Processa_Contador};
const HandlerRegistration kContadorPortuguesSlot{HandlerSlot::Contador, 1, "Processa_ContadorPortugues",
                                                 &Processa_ContadorPortugues};
const HandlerRegistration kFrequencyOutSlot{HandlerSlot::FrequencyOut, 0, "Processa_FrequencyOut",
                                            &Processa_FrequencyOut};
const HandlerRegistration kFrequencyOutPortuguesSlot{HandlerSlot::FrequencyOut, 1, "Processa_FrequencyOutPortugues",
                                                     &Processa_FrequencyOutPortugues};
const HandlerRegistration kVelocidadeSlot{HandlerSlot::Velocidade, 0, "Processa_Velocidade", &Processa_Velocidade};
const HandlerRegistration kVelocidadePortuguesSlot{HandlerSlot::Velocidade, 1, "Processa_VelocidadePortugues",
                                                   &Processa_VelocidadePortugues};
} // namespace

} // namespace compiler
