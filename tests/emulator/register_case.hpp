#pragma once
// One instruction on A%: the text before, the bytes from 184 on, the text
// after, and whether the step fails ("Erro desconhecido" once, pc left on
// the instruction's last byte) or goes on to the byte after it.
#include <string>
#include <vector>

#include "machine_fixture.hpp"

namespace emulator_testing {

struct RegisterCase {
    const char* name;
    const char* before;        // A%'s text before the step
    std::vector<int> bytes;    // the instruction, from 184 on
    const char* after;         // A%'s text after it
    bool fails;
};

class RegisterCaseTest : public MachineTest, public ::testing::WithParamInterface<RegisterCase> {
protected:
    void runCase() {
        const RegisterCase& c = GetParam();
        std::vector<int> program = c.bytes;
        program.push_back(250);
        start(program);
        machine.setIntegerRegister(0, c.before);
        emulator::Executar(machine);
        EXPECT_EQ(machine.integerRegister(0), c.after);
        const int lastByte = static_cast<int>(c.bytes.size());  // index of the instruction's last byte
        if (c.fails) {
            EXPECT_EQ(messages.shown, std::vector<std::string>{"Erro desconhecido"});
            EXPECT_EQ(machine.pc, lastByte);
        } else {
            EXPECT_TRUE(messages.shown.empty());
            EXPECT_EQ(machine.pc, lastByte + 1);
        }
    }
};

inline std::string caseName(const ::testing::TestParamInfo<RegisterCase>& info) { return info.param.name; }

} // namespace emulator_testing
