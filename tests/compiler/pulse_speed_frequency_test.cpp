// Down-counter, pulse-count and speed blocks, speed distance, blade count
// and frequency output, in both languages.
#include "compiler/pulse_speed_frequency.hpp"

#include "statement_fixture.hpp"

namespace {

using testing_support::LineCase;
using testing_support::LineForm;

class PulseSpeedFrequency : public testing_support::FamilyStatements {
protected:
    // Offers each line to the counter, frequency and speed handlers, English before Portuguese, on
    // the normalised form.
    void expectPulse(const LineCase& c) {
        expectLine(c,
                   {&compiler::Processa_Contador, &compiler::Processa_ContadorPortugues,
                    &compiler::Processa_FrequencyOut, &compiler::Processa_FrequencyOutPortugues,
                    &compiler::Processa_Velocidade, &compiler::Processa_VelocidadePortugues},
                   LineForm::Normalised);
    }
};

TEST_F(PulseSpeedFrequency, CounterAndPulseCount) {
    // COUNTER writes the count low byte first (1000 gives 232, 3). A PULSE_COUNTER condition
    // writes 184, a comparison code (2 for '=', 3 for '>', 4 for '<'), then high before low (1000
    // gives 3, 232). Text after the value need not be THEN.
    const LineCase cases[] = {
        {"COUNTER(100)", {37, 100, 0}},
        {"COUNTER(1000)", {37, 232, 3}},
        {"COUNTER(65535)", {37, 255, 255}},
        {"CONTADOR(1000)", {37, 232, 3}},
        {"IF PULSE_COUNTER$=1000 THEN", {184, 2, 3, 232}, 1},
        {"IF PULSE_COUNTER$>50 THEN", {184, 3, 0, 50}, 1},
        {"IF PULSE_COUNTER$=5 XXXX", {184, 2, 0, 5}, 1},
        {"SE CONTADOR$<300 ENTÃO", {184, 4, 1, 44}, 1},
        {"SE CONTADOR$=7 ENTÃO", {184, 2, 0, 7}, 1},
        {"COUNTER(65536)", {}},
        {"COUNTER(-1)", {}},
        {"COUNTER(X)", {}},
        {"COUNTER(100", {}},
        {"IF PULSE_COUNTER$=ABC THEN", {}},
        {"IF PULSE_COUNTER$=70000 THEN", {}},
        {"SE CONTADOR$<-3 ENTÃO", {}},
    };
    for (const LineCase& c : cases) expectPulse(c);
}

TEST_F(PulseSpeedFrequency, SpeedBladesAndFrequency) {
    // SPEED conditions use 70 for '=', 71 for '>' and 72 for '<'. Blade counts run from 0 to 60.
    // The frequency byte matches 250000 divided by the frequency: 1000 gives 250, 3000 gives 83
    // and 250000 gives 1. Frequencies outside 1000 to 250000 are rejected, and the closing bracket
    // is not checked.
    const LineCase cases[] = {
        {"ON SPEED", {184, 66}},
        {"VELOCIDADE ON", {184, 66}},
        {"SPACE_DEFAULT=08", {184, 69, 8}},
        {"ESPAÇO PADRÃO=200", {184, 69, 200}},
        {"IF SPEED$>100 THEN", {184, 71, 100}, 1},
        {"IF SPEED$=5 THEN", {184, 70, 5}, 1},
        {"IF SPEED$<255 THEN", {184, 72, 255}, 1},
        {"SE VELOCIDADE$=5 ENTÃO", {184, 70, 5}, 1},
        {"ALETAS_DEFAULT=4", {184, 101, 4}},
        {"ALETAS PADRÃO=4", {184, 101, 4}},
        {"ALETAS_DEFAULT=0", {184, 101, 0}},
        {"ALETAS_DEFAULT=08", {184, 101, 8}},
        {"ALETAS_DEFAULT=60", {184, 101, 60}},
        {"FREQUENCY_OUT$(1000)", {184, 11, 250}},
        {"FREQUENCY_OUT$(3000)", {184, 11, 83}},
        {"FREQUÊNCIA DE SAÍDA$(250000)", {184, 11, 1}},
        {"FREQUENCY_OUT$(1000]", {184, 11, 250}},
        // rejected
        {"ON SPEED 2", {}},
        {"SPACE_DEFAULT=256", {}},
        {"SPACE_DEFAULT=-1", {}},
        {"IF SPEED$>X THEN", {}},
        {"SE VELOCIDADE$=5", {}},
        {"SE VELOCIDADE$=ENTÃO", {}},
        {"ALETAS_DEFAULT=61", {}},
        {"ALETAS_DEFAULT=-1", {}},
        {"FREQUENCY_OUT$(999)", {}},
        {"FREQUENCY_OUT$(250001)", {}},
    };
    for (const LineCase& c : cases) expectPulse(c);
    // A byte operand is written as typed ("08"). COUNTER keeps "0100" for its low line because the
    // high part is 0.
    ASSERT_TRUE(offer("SPACE_DEFAULT=08", {&compiler::Processa_Velocidade}, LineForm::Normalised));
    EXPECT_EQ(written(), (std::vector<std::string>{"184", "69", "08"}));
    ASSERT_TRUE(offer("COUNTER(0100)", {&compiler::Processa_Contador}, LineForm::Normalised));
    EXPECT_EQ(written(), (std::vector<std::string>{"37", "0100", "0"}));
}

} // namespace
