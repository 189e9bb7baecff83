#pragma once
// The one place where statement handlers plug into the driver's fixed order.
// A statement family registers its handlers from its own source file:
//
//   static const compiler::HandlerRegistration kLabel{
//       compiler::HandlerSlot::Label, 0, "Processa_Label", &Processa_Label};
//
// Slots run in the order of their values; within a slot, by position.
#include <string>
#include <vector>

#include "compiler/compile_context.hpp"

namespace compiler {

using StatementHandler = void (*)(CompileContext&);

enum class HandlerSlot : int {
    // First group: the raw line, letter case and inner blanks as typed.
    Display = 1,
    Txdata,
    TxPanel,
    // Second group: the normalised line (no blanks, upper case).
    GotoXy = 101,
    CallPhone,
    Label,
    Call,
    Goto,
    Logicas,
    Repeat,
    Rxdata,
    Variaveis,
    Delays,
    EEPROM,
    PWM,
    RTC,
    MaxVoltage,
    Contador,
    FrequencyOut,
    IO,
    Selectcase,
    Term,
    Caracter,
    Velocidade,
    // The driver adds 1 to program_counter before the keyword tables.
    EnglishKeywords = 201,
    PortugueseKeywords,
};

inline bool isRawLineSlot(HandlerSlot slot) { return static_cast<int>(slot) < 100; }
inline bool isKeywordTableSlot(HandlerSlot slot) { return static_cast<int>(slot) >= 200; }

struct HandlerEntry {
    HandlerSlot slot;
    int position;
    std::string name;
    StatementHandler handler;
};

// Handlers in calling order.
using HandlerTable = std::vector<HandlerEntry>;

// Adds an entry in its place of the order.
void addHandler(HandlerTable& table, HandlerEntry entry);

// Every handler that the linked statement families registered.
const HandlerTable& registeredHandlers();

struct HandlerRegistration {
    HandlerRegistration(HandlerSlot slot, int position, const char* name, StatementHandler handler);
};

} // namespace compiler
