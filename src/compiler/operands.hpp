#pragma once
// Operand checks and byte writers that the statement handlers share. A
// failed check only clears line_handled; none of them moves program_counter.
#include <string>
#include <string_view>

#include "compiler/compile_context.hpp"

namespace compiler {

// Clears line_handled unless dado_processar has ")" at the position of the
// last character of current_line (callers pass current_line: the line ends with ")").
void Check_Last_Caracter(CompileContext& ctx, std::string_view dado_processar);

// Clears line_handled when the leading value is above 65535 or below 0.
void Check_Limite(CompileContext& ctx, std::string_view valor_conferir);

// The same with 255.
void Check_Limite2(CompileContext& ctx, std::string_view valor_conferir);

// Clears line_handled unless argument_text is numeric.
void Check_Var(CompileContext& ctx);

// Clears line_handled unless current_line from its seventh character is numeric.
void Check_Var2(CompileContext& ctx);

// A 16-bit operand as two lines, high byte first. A value of 255 or less
// writes "0" and the operand text as typed (trimmed). Not numeric: clears
// line_handled and writes nothing. A value beyond 32 bits raises
// CompileRuntimeError.
void Write_File(CompileContext& ctx, std::string_view dado_escrever);

// The same, low byte first.
void Write_File2(CompileContext& ctx, std::string_view dado_escrever);

} // namespace compiler
