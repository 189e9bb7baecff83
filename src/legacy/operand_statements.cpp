// The legacy statements with operands: texts and numbers after a keyword,
// condition lists, the flag-file statement, loops, prescaler, phone and load.
#include <algorithm>
#include <span>
#include <unordered_map>

#include "common/conversions.hpp"
#include "common/cp1252.hpp"
#include "legacy/statement_context.hpp"

namespace legacy {
namespace {

enum class Operand {
    Characters,  // n, then the code of every character
    Number,      // one number
    NumberPair,  // FOR: two numbers at fixed places
    AsciiFields, // n, then one number per field ended by ","
    PhoneDigits, // n, then one value per dialled character
};

// A statement recognised by the first characters of its keyword. The operand
// runs from character `from` to character len - `endTrim` (1-based).
struct PrefixRow {
    std::string_view prefix; // UTF-8
    int minLength;
    int opcode;
    Operand operand;
    int from;
    int endTrim;
    // The display statements take their count from the statement's length,
    // which goes negative when the statement is too short for its separator
    // and closing character; the others count the characters they write.
    bool countFromLength = false;
};

// Tested on the statement as typed (case compared in upper case, blanks kept):
// one separator after the keyword and one closing character, neither written.
constexpr PrefixRow kTextRows[] = {
    {"ESCREVER NO ARQUIVO 1", 22, 152, Operand::Characters, 24, 1},
    {"WRITE(FILE1)", 15, 152, Operand::Characters, 14, 1},
    {"ESCREVER NA LINHA 1 DO DISPLAY", 32, 41, Operand::Characters, 32, 1, true},
    {"ESCREVER NA LINHA 2 DO DISPLAY", 32, 42, Operand::Characters, 32, 1, true},
    {"DISP(1)", 5, 41, Operand::Characters, 9, 1, true},
    {"DISP(2)", 5, 42, Operand::Characters, 9, 1, true},
    {"AGUARDAR", 11, 43, Operand::Number, 10, 1},
    {"PAUSE", 8, 43, Operand::Number, 7, 1},
    {"FOR", 19, 46, Operand::NumberPair, 7, 0},
    {"TXDATA_ASC", 12, 113, Operand::AsciiFields, 12, 1},
    {"TRANSMITE DADOS PARA O COMPUTADOR", 36, 113, Operand::Characters, 35, 1},
    {"TXDATA", 9, 113, Operand::Characters, 8, 1},
};

// Tested on the upper-cased, trimmed statement.
constexpr PrefixRow kLoopRows[] = {
    {"REPITA COMANDOS ABAIXO", 30, 93, Operand::Number, 24, 6},
    {"REPEAT", 8, 93, Operand::Number, 8, 1},
    {"PRESCALER", 11, 122, Operand::Number, 11, 1},
    {"CALLPHONE", 11, 54, Operand::PhoneDigits, 11, 1},
    {"LIGAR PARA O TELEFONE", 22, 54, Operand::PhoneDigits, 23, 0},
};

constexpr PrefixRow kLoadRows[] = {
    {"CARREGAR NA SAÍDA O VALOR", 26, 57, Operand::Number, 27, 0},
    {"LOAD", 9, 57, Operand::Number, 10, 0},
};

// FOR reads its first number from characters 7 to 19, its second from 12 to 19.
constexpr int kForFirstFrom = 7, kForSecondFrom = 12, kForLast = 19;

// A condition list: keyword, operands each followed by ",", ending.
struct ConditionRow {
    std::string_view keyword; // UTF-8
    std::string_view ending;
    int minLength;
    int firstValue;
    int operandStart;
};

constexpr ConditionRow kConditionRows[] = {
    {"IF AND WITH", " THEN", 36, 157, 13},
    {"SE LÓGICA E COM", " ENTÃO", 16, 111, 17},
    {"SE LÓGICA OR COM", " ENTÃO", 38, 112, 18},
    // The Portuguese word as well as the English one.
    {"SE LÓGICA OU COM", " ENTÃO", 38, 112, 18},
    {"IF OR WITH", " THEN", 35, 112, 12},
    {"SE LÓGICA E COM", " PRÓXIMO", 16, 109, 17},
    {"IF AND WITH", " SKIP", 52, 156, 13},
    {"SE LÓGICA OU COM", " PRÓXIMO", 51, 110, 18},
    {"IF OR WITH", " SKIP", 51, 155, 12},
};

// Condition operands; '#' stands for the switch or flag number k.
struct ConditionOperandRow {
    std::string_view english;
    std::string_view portuguese;
    int base; // the value is base + k
};

constexpr ConditionOperandRow kConditionOperands[] = {
    {"FLAG(SWITCH(#))", "BANDEIRA #", 8},
    {"SWITCH(#)", "CHAVE # LIGADA", 0},
    {"NOT SWITCH(#)", "CHAVE # DESLIGADA", 30},
};

std::string bytes(std::string_view utf8) { return cp1252::fromUtf8(utf8); }

// Characters from..to, 1-based and inclusive, clipped to the text.
std::string_view characters(std::string_view text, long from, long to) {
    from = std::max(from, 1L);
    to = std::min(to, static_cast<long>(text.size()));
    if (from > to) return {};
    return text.substr(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(to - from + 1));
}

bool startsWith(std::string_view text, std::string_view prefix, bool compareUpper) {
    if (text.size() < prefix.size()) return false;
    const std::string_view head = text.substr(0, prefix.size());
    return compareUpper ? cp1252::toUpper(head) == prefix : head == prefix;
}

int dialledValue(char c) { return c >= '1' && c <= '9' ? c - '0' : 10; }

void writeOperand(const PrefixRow& row, std::string_view statement, StatementContext& context) {
    const long len = static_cast<long>(statement.size());
    const std::string_view operand = characters(statement, row.from, len - row.endTrim);
    auto& out = context.values;
    out.push_back(row.opcode);
    switch (row.operand) {
    case Operand::Characters:
        out.push_back(row.countFromLength ? static_cast<double>(len - row.endTrim - row.from + 1)
                                          : static_cast<double>(operand.size()));
        for (char c : operand) out.push_back(static_cast<unsigned char>(c));
        break;
    case Operand::PhoneDigits:
        out.push_back(static_cast<double>(operand.size()));
        for (char c : operand) out.push_back(dialledValue(c));
        break;
    case Operand::Number:
        out.push_back(readNumber(operand));
        break;
    case Operand::NumberPair:
        out.push_back(readNumber(characters(statement, kForFirstFrom, kForLast)));
        out.push_back(readNumber(characters(statement, kForSecondFrom, kForLast)));
        break;
    case Operand::AsciiFields: {
        const std::string_view counted = characters(statement, row.from - 1, len - 1);
        out.push_back(static_cast<double>(std::count(counted.begin(), counted.end(), ',')));
        std::size_t fieldStart = 0;
        for (std::size_t i = 0; i < operand.size(); ++i) {
            if (operand[i] != ',') continue;
            out.push_back(readNumber(operand.substr(fieldStart, i - fieldStart)));
            fieldStart = i + 1;
        }
        break;
    }
    }
}

bool applyPrefixRows(std::span<const PrefixRow> rows, std::string_view statement, StatementContext& context,
                     bool compareUpper) {
    for (const PrefixRow& row : rows) {
        const std::string prefix = bytes(row.prefix);
        if (!startsWith(statement, prefix, compareUpper)) continue;
        if (static_cast<long>(statement.size()) < row.minLength) continue;
        writeOperand(row, statement, context);
        return true;
    }
    return false;
}

const std::unordered_map<std::string, int>& conditionOperandValues() {
    static const auto values = [] {
        std::unordered_map<std::string, int> map;
        for (const ConditionOperandRow& row : kConditionOperands)
            for (int k = 1; k <= 8; ++k)
                for (std::string_view pattern : {row.english, row.portuguese}) {
                    std::string text = bytes(pattern);
                    std::replace(text.begin(), text.end(), '#', static_cast<char>('0' + k));
                    map.emplace(std::move(text), row.base + k);
                }
        return map;
    }();
    return values;
}

void writeConditionList(const ConditionRow& row, std::string_view statement, StatementContext& context) {
    const std::string_view operands = statement.substr(static_cast<std::size_t>(row.operandStart - 1));
    const auto count = std::count(operands.begin(), operands.end(), ',');
    context.values.push_back(row.firstValue);
    context.values.push_back(static_cast<double>(count));
    // A list too long for its count stops the compile before any operand
    // could raise its own message.
    if (count > 255) {
        context.end = StatementEnd::StopLineError;
        return;
    }
    const auto& values = conditionOperandValues();
    std::size_t start = 0;
    for (std::size_t i = 0; i < operands.size(); ++i) {
        if (operands[i] != ',') continue;
        const auto found = values.find(std::string(operands.substr(start, i - start)));
        if (found != values.end())
            context.values.push_back(found->second);
        else
            context.sink.show({"Erro de Sintaxe", "", MessageIcon::None});
        start = i + 1;
    }
}

// "F1" and a flag number at the eleventh of twelve characters.
bool flagFileStatement(std::string_view statement, StatementContext& context) {
    if (statement.size() != 12 || statement[0] != 'F' || statement[1] != '1') return false;
    context.values.push_back(0);
    const char digit = statement[10];
    if (digit >= '1' && digit <= '8')
        context.values.push_back(digit - '0');
    else
        context.sink.show({lineNumberedText(context.lineNumber), "", MessageIcon::None});
    return true;
}

// A jump to a numbered label as the long form "GOTO" ... that no numbered
// label name can fill: it always stops the compile.
bool numberedLabelJump(std::string_view statement, StatementContext& context) {
    if (statement.size() < 26 || !statement.starts_with("GOTO") || statement[5] == '0') return false;
    context.sink.show({"Erro de Compilação na linha" + conv::str(context.lineNumber) + ".", "", MessageIcon::None});
    context.end = StatementEnd::StopShown;
    return true;
}

} // namespace

double readNumber(std::string_view text) { return conv::leadingValue(text); }

std::string lineErrorText(int lineNumber) { return "Erro de Compilação, na linha " + conv::str(lineNumber); }

std::string lineNumberedText(int lineNumber) { return "Erro de Compilação na linha " + conv::str(lineNumber) + "."; }

bool textStatement(std::string_view cleaned, StatementContext& context) {
    return applyPrefixRows(kTextRows, cleaned, context, true);
}

bool conditionList(std::string_view statement, StatementContext& context) {
    for (const ConditionRow& row : kConditionRows) {
        if (static_cast<long>(statement.size()) < row.minLength) continue;
        if (!statement.starts_with(bytes(row.keyword)) || !statement.ends_with(bytes(row.ending))) continue;
        writeConditionList(row, statement, context);
        return true;
    }
    return flagFileStatement(statement, context) || numberedLabelJump(statement, context);
}

bool loopOrPhoneStatement(std::string_view statement, StatementContext& context) {
    return applyPrefixRows(kLoopRows, statement, context, false);
}

bool loadStatement(std::string_view statement, StatementContext& context) {
    return applyPrefixRows(kLoadRows, statement, context, false);
}

} // namespace legacy
