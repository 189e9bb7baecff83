/*
 * Pins the numeric values of a set of bytecode constants, so that a change to any one of them
 * fails here before it can change compiled output.
 */
#include "compiler/bytecode.hpp"

#include <gtest/gtest.h>

TEST(Bytecode, KnownValues) {
    EXPECT_EQ(bytecode::op_goto, 66);
    EXPECT_EQ(bytecode::op_ext_prefix, 184);
    EXPECT_EQ(bytecode::op_return, 200);
    EXPECT_EQ(bytecode::op_transmit_bytes, 113);
    EXPECT_EQ(bytecode::ext_call, 51);
    EXPECT_EQ(bytecode::mark_header, 1);
    EXPECT_EQ(bytecode::mark_end_if, 252);
    EXPECT_EQ(bytecode::mark_end_program, 250);
    EXPECT_EQ(bytecode::file_mask, 0x6B);
}
