#pragma once
// X@=LN(n), LOG, EXP, COS, SIN, TAN, COSEC, SEC and COTAN: the compiler works
// the function out and writes a plain assignment of the result in hundredths.
// A function the host cannot evaluate ends the compile with one of these.

namespace compiler {

inline constexpr const char* kLogarithmOfNonPositiveMessage =
    "Erro de Compilação. Logaritmo de zero ou de número negativo.";
inline constexpr const char* kDivisionByZeroMessage = "Erro de Compilação. Divisão por zero.";

} // namespace compiler
