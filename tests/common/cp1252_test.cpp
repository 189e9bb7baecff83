#include "common/cp1252.hpp"

#include <gtest/gtest.h>

namespace {

TEST(Cp1252, UpperCasesAccentedLetters) {
    // á ç ã é õ ü ÿ š; ÷ and ß have no capital and stay.
    EXPECT_EQ(cp1252::toUpper("v\xe1para \xe7\xe3o \xe9\xf5\xfc\xff\x9a \xf7\xdf 1%"), "V\xc1PARA \xc7\xc3O \xc9\xd5\xdc\x9f\x8a \xf7\xdf 1%");
    EXPECT_EQ(cp1252::toUpper("ENT\xc3O"), "ENT\xc3O");
}

TEST(Cp1252, RoundTripsThroughUtf8) {
    std::string every;
    for (int c = 1; c < 256; ++c) every.push_back(static_cast<char>(c));
    EXPECT_EQ(cp1252::fromUtf8(cp1252::toUtf8(every)), every);
    EXPECT_EQ(cp1252::toUtf8("\xc1\x80"), "\xc3\x81\xe2\x82\xac");  // Á €
    EXPECT_EQ(cp1252::fromUtf8("\xe4\xb8\xad"), "?");               // no byte for 中
    EXPECT_EQ(cp1252::fromUtf8("a\xc3"), "a?");                      // truncated sequence
}

} // namespace
