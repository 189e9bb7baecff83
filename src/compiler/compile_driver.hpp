#pragma once
// CompileProg: saves the program text as the source pair, compiles it in two
// passes into the listings and "Main.hex", and reports the result to the host.
#include <string>
#include <string_view>

#include "compiler/compile_context.hpp"
#include "compiler/compile_host.hpp"
#include "compiler/handler_registry.hpp"

namespace compiler {

enum class CompileOutcome {
    Success,
    EmptyEditor,
    NoFilePath,
    UnidentifiedStatement,
    ProgramTooLarge,
    BlockBalance,
    HandlerError,
    RuntimeError,
};

inline constexpr const char* kUnidentifiedStatement = "Erro de Compilação. Comando não indentificado!";
inline constexpr const char* kReadOnlyMessage = "Altere o atributo deste arquivo, pois o mesmo está somente para leitura!";
// Run-time errors that are not about a file name their own cause.
inline constexpr const char* kOutOfMemoryMessage = "Erro de Compilação. Memória insuficiente para compilar o programa.";
inline constexpr const char* kInternalErrorMessage = "Erro de Compilação. Erro interno do compilador: ";

// programText is the editor's text as Windows-1252 bytes; currentFilePath the
// program's file (.vko or .mac). The handlers default to every registered one.
CompileOutcome CompileProg(CompilerSession& session, CompileHost& host, std::string_view programText,
                           const std::string& currentFilePath,
                           const HandlerTable& handlers = registeredHandlers());

// The text with every line ending in CR LF, as the plain-text copy is saved.
std::string withCrLfLineEnds(std::string_view text);

} // namespace compiler
