#pragma once
// The one-pass compiler of the TRX7702: reads the saved program text one
// character at a time, cuts it into statements at line ends and ":", and
// writes the values of each statement to its "Main.hex" (one decimal value a
// line, CR LF, no header and no mask, 250 last).
#include <string>
#include <string_view>
#include <vector>

#include "legacy/statement_context.hpp"

namespace legacy {

inline constexpr std::string_view kDefaultSourceName = "Main.vko";
inline constexpr std::string_view kHexFileName = "Main.hex";

// The outcome of reading one program text.
struct Translation {
    bool complete = false;          // read to the end; the last value is 250
    std::vector<std::string> lines; // the values, one a line
    int byteCount = 0;              // values written, 250 included when complete
    int lineNumber = 0;             // statements counted
};

// Compiles the source as the compile saved it (Windows-1252, CR LF line
// ends). Every compile starts from a clean state. Messages reach the sink in
// the order they arise; the end message is left to the caller.
Translation translate(std::string_view source, MessageSink& sink);

// The bytes of "Main.hex" for a complete translation.
std::string hexFileBytes(const Translation& translation);

enum class CompileResult { NothingToCompile, Generated, Stopped, CannotWrite };

// Compilar: saves the editor's text (Windows-1252, CR LF line ends) followed
// by CR LF to `fileName` (set to "Main.vko" when empty; a relative name is
// taken in `workingDir`), compiles it and writes "Main.hex" into
// `workingDir`. Files are replaced whole. A compile that fails leaves no
// "Main.hex": the one of an earlier compile is removed (a message says so
// when it cannot be), while the program file keeps what it last held.
CompileResult compileProgram(std::string_view editorText, std::string& fileName, const std::string& workingDir,
                             MessageSink& sink);

} // namespace legacy
