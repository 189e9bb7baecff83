#pragma once
// What a legacy statement test hands back to the compiler: the values it
// writes and whether the compile must stop.
#include <string>
#include <string_view>
#include <vector>

#include "compiler/compile_host.hpp"

namespace legacy {

using compiler::MessageIcon;

struct Message {
    std::string text;  // UTF-8
    std::string title; // empty: the application's own title
    MessageIcon icon = MessageIcon::None;
};

class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void show(const Message& message) = 0;
};

enum class StatementEnd {
    Continue,       // go on with the next statement
    StopLineError,  // stop with "Erro de Compilação, na linha N"
    StopShown,      // stop; the statement has shown its own message
};

struct StatementContext {
    MessageSink& sink;
    int lineNumber = 0;
    std::vector<double> values; // what the statement writes, in order
    StatementEnd end = StatementEnd::Continue;
};

// The statement tests; each returns true when the statement is its own.
// `cleaned` keeps case and blanks; `statement` is upper-cased and trimmed.
bool textStatement(std::string_view cleaned, StatementContext& context);
bool conditionList(std::string_view statement, StatementContext& context);
bool loopOrPhoneStatement(std::string_view statement, StatementContext& context);
bool loadStatement(std::string_view statement, StatementContext& context);

// The messages that name the statement's line. The number takes the host's
// number form (a blank in the sign place).
std::string lineErrorText(int lineNumber);     // "Erro de Compilação, na linha  N"
std::string lineNumberedText(int lineNumber);  // "Erro de Compilação na linha  N."

// The text's leading number, as the legacy language reads it.
double readNumber(std::string_view text);

} // namespace legacy
