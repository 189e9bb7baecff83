#pragma once
// The registered instructions plus a few of the tests' own on byte values
// that are no code, so block and error handling can be driven directly:
//   210 c: IF head whose condition is c != 0 (one operand)
//   211:   IF head on input 1 (no operand)
//   212:   raises a run-time error without operands
//   213 x: fetches one operand, then raises a run-time error
//   214 n bytes: counted operands, copied to the transmit box
//   215 c: IF head whose condition is c == 0 (one operand)
#include <stdexcept>
#include <string>

#include "emulator/machine/block_scan.hpp"
#include "emulator/machine/decoder.hpp"
#include "emulator/machine/machine.hpp"

namespace emulator_testing {

inline constexpr int kIfOperand = 210;
inline constexpr int kIfInput1 = 211;
inline constexpr int kFailing = 212;
inline constexpr int kFailingAfterOperand = 213;
inline constexpr int kCounted = 214;
inline constexpr int kIfOperandZero = 215;
inline constexpr int kNoCode = 201;

inline const emulator::InstructionSet& testInstructions() {
    static const emulator::InstructionSet set = [] {
        emulator::InstructionSet s = emulator::registeredInstructions();
        s.plain[kIfOperand] = [](emulator::Machine& m) { emulator::runBlockIf(m, m.fetch() != 0); };
        s.plain[kIfOperandZero] = [](emulator::Machine& m) { emulator::runBlockIf(m, m.fetch() == 0); };
        s.plain[kIfInput1] = [](emulator::Machine& m) { emulator::runBlockIf(m, m.frmDebug().entrada[0] == 1); };
        s.plain[kFailing] = [](emulator::Machine& m) {
            m.frmDebug().txtDisplay1 += "x";
            throw std::overflow_error("Overflow");
        };
        s.plain[kFailingAfterOperand] = [](emulator::Machine& m) {
            m.fetch();
            throw std::overflow_error("Overflow");
        };
        s.plain[kCounted] = [](emulator::Machine& m) {
            std::string text;
            for (auto byte : emulator::fetchCountedOperands(m)) text.push_back(static_cast<char>(byte));
            m.frmDebug().txtTxData = text;
        };
        return s;
    }();
    return set;
}

} // namespace emulator_testing
