#pragma once
// Register statements are recognised by fixed upper-case templates, tried one
// after another; the first template that matches decides the line. Each
// register has its own block of template rows. The rows of a block come from
// the statement families, each adding its rows at its step of the block
// order below, so a new family slots in without touching the others.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "compiler/bytecode.hpp"
#include "compiler/compile_context.hpp"

namespace compiler::variables {

enum class RegisterFamily { Integer, Character, FixedPoint, Accumulator };

// One register as the statements name it: "B%" has index 1, "A@" index 17
// and scale 100. GENERAL names itself through its sub-operations.
struct Register {
    std::string_view name;
    RegisterFamily family;
    int index;
    double scale;
};

inline constexpr int kNoRegisterIndex = -1;

inline constexpr Register kIntegerRegisters[] = {
    {"A%", RegisterFamily::Integer, 0, 1}, {"B%", RegisterFamily::Integer, 1, 1},
    {"C%", RegisterFamily::Integer, 2, 1}, {"D%", RegisterFamily::Integer, 3, 1},
    {"E%", RegisterFamily::Integer, 4, 1}, {"F%", RegisterFamily::Integer, 5, 1},
    {"G%", RegisterFamily::Integer, 6, 1}, {"H%", RegisterFamily::Integer, 7, 1},
};

// The character registers are compiled by their own handler, later in the
// driver's order, from blocks of their own.
inline constexpr Register kCharacterRegisters[] = {
    {"A$", RegisterFamily::Character, 8, 1},  {"B$", RegisterFamily::Character, 9, 1},
    {"C$", RegisterFamily::Character, 10, 1}, {"D$", RegisterFamily::Character, 11, 1},
    {"E$", RegisterFamily::Character, 12, 1}, {"F$", RegisterFamily::Character, 13, 1},
    {"G$", RegisterFamily::Character, 14, 1}, {"H$", RegisterFamily::Character, 15, 1},
};

// Index 16 names no register.
inline constexpr Register kFixedPointRegisters[] = {
    {"A@", RegisterFamily::FixedPoint, 17, 100}, {"B@", RegisterFamily::FixedPoint, 18, 100},
    {"C@", RegisterFamily::FixedPoint, 19, 100}, {"D@", RegisterFamily::FixedPoint, 20, 100},
    {"A#", RegisterFamily::FixedPoint, 21, 10},  {"B#", RegisterFamily::FixedPoint, 22, 10},
    {"C#", RegisterFamily::FixedPoint, 23, 10},  {"D#", RegisterFamily::FixedPoint, 24, 10},
};

inline constexpr Register kGeneral{"GENERAL", RegisterFamily::Accumulator, kNoRegisterIndex, 1};

// A@ to D@, whose values are hundredths: the math functions, the constants
// and the angular speed exist for them alone.
inline bool countsHundredths(const Register& reg) { return reg.family == RegisterFamily::FixedPoint && reg.scale == 100; }

// Steps of an integer register block (A% to H%), in the order they are tried.
enum class IntegerStep {
    Binary,              // X%=BIN$(
    Hexadecimal,         // X%=HEX$(
    Hypotenuse,          // A%=HIPOT(B%,C%), A% only
    Factorial,           // X%=0! .. X%=8!
    Random,              // X%=RANDOM$
    Percent,             // X%=X%+n%, X%=X%-n%
    Unary,               // X%=SQUAREX%, X%=NOTX%, ...
    Logic,               // X%=X%XOR, X%=X%AND, X%=X%OR
    AddSubtract,         // X%=X%+, X%=X%-
    MultiplyDividePower, // X%=X%*, X%=X%/, X%=X%^
    CharacterCode,       // X%=ASC$('
    Number,              // X%=
    EnglishCompare,      // IFX%=ASC$(', IFX%=, IFX%>, IFX%<
    PortugueseCompare,   // SEX%=ASC$(', SEX%=, SEX%>, SEX%<
};

// Steps of a fixed-point register block (A@ to D@, A# to D#).
enum class FixedPointStep {
    Geometry,            // A@: geometry; B@ to D@: angular speed
    Functions,           // compile-time math functions
    Constants,           // physical constants
    Percent,
    Unary,
    AddSubtract,         // X@=X@+, X@=X@-
    MultiplyDividePower,
    Assignment,          // X@=
    Compare,             // IFX@=, IFX@>, IFX@<
};

// Steps of a character register block (A$ to H$). At most one template of
// the four kinds fits a line, so their order decides nothing.
enum class CharacterStep {
    CodeSet,             // X$=CHR$(n)
    LiteralSet,          // X$="c"
    CodeTest,            // IFX$=CHR$(n)THEN
    LiteralTest,         // IFX$="c"THEN
};

// Steps of the accumulator block.
enum class AccumulatorStep {
    ElementTable,        // A%=Z(H), ...
    Load,                // GENERAL=X%
    Store,               // X%=GENERAL
    Arithmetic,          // GENERAL=GENERAL+X%, ...
};

// How a template is compared with current_line. The length is tested first.
enum class TemplateTest {
    WholeLine,                    // the line equals the template
    FixedLength,                  // exactly `length` characters, template as prefix
    LongerThan,                   // more than `length` characters, template as prefix
    LongerThanEndingInPercent,    // as LongerThan, and the last character is "%"
};

struct TemplateRow;

// Where a statement's operand stands in the line: from position `first`
// (1-based) to the end of the line less `trailing` characters (a closing
// bracket or quote, the closing word THEN or ENTÃO, which are never read).
struct OperandCut {
    std::size_t first = 0;
    std::size_t trailing = 0;
};

// Runs a statement whose template matched. It writes its byte lines and
// clears line_handled when an operand check fails; the block runner then
// takes the lines back, and counts the lines of an accepted statement.
using Statement = void (*)(CompileContext& ctx, const Register& reg, const TemplateRow& row);

struct TemplateRow {
    std::string text;
    TemplateTest test;
    std::size_t length;
    Statement statement;
    int sub_operation = 0;
    OperandCut operand{};
    // A value the row stands for: the digit of X%=5!, the scale of an
    // operand, the place of a function or constant in its family's table.
    int detail = 0;
    bool opens_if_block = false; // an accepted statement raises if_balance
    // The register the row names when it is not the block's own: the rows of
    // GENERAL's block name the integer registers (GENERAL=B%, B%=GENERAL).
    const Register* subject = nullptr;
};

// A register's rows in the order they are tried. Every line is offered to
// every block, and most lines fit none of its rows, so the block also keeps
// its rows grouped by the first three characters of their template: a line
// is only compared with the rows that begin as it does, in the same order,
// and only with those whose fourth template character (if any) it holds.
class TemplateBlock {
public:
    using const_iterator = std::vector<TemplateRow>::const_iterator;

    TemplateBlock() = default;
    TemplateBlock(std::initializer_list<TemplateRow> rows);

    void push_back(TemplateRow row);

    const_iterator begin() const { return rows_.begin(); }
    const_iterator end() const { return rows_.end(); }
    std::size_t size() const { return rows_.size(); }
    bool empty() const { return rows_.empty(); }

    // The first three characters of its templates, or nothing when a
    // template shorter than that lets the block fit any line.
    std::optional<std::vector<std::string>> lineStarts() const;
    const TemplateRow& operator[](std::size_t i) const { return rows_[i]; }

    // Calls visit(row) on each row whose template the line could fit, in
    // block order, until visit returns true; returns whether one did.
    template <typename Visit>
    bool forEachCandidate(std::string_view line, Visit&& visit) const;

private:
    friend class LineStartFilter;
    static constexpr std::size_t kKeyLength = 3;
    // A row of a group, with the character its template holds after the
    // key; kAnyCharacter when the template is the key alone.
    struct Candidate {
        std::uint32_t row;
        int next;
    };
    static constexpr int kAnyCharacter = -1;
    struct Group {
        char key[kKeyLength];
        std::vector<Candidate> rows;
    };
    std::vector<TemplateRow> rows_;
    std::vector<Group> groups_;
    // A template shorter than the key could fit any line: then every row is tried.
    bool grouped_ = true;
};

template <typename Visit>
bool TemplateBlock::forEachCandidate(std::string_view line, Visit&& visit) const {
    if (!grouped_) {
        for (const TemplateRow& row : rows_)
            if (visit(row)) return true;
        return false;
    }
    // Every template is at least kKeyLength long and must begin the line.
    if (line.size() < kKeyLength) return false;
    for (const Group& group : groups_) {
        if (group.key[0] != line[0] || group.key[1] != line[1] || group.key[2] != line[2]) continue;
        // Only a line longer than the key can fit a longer template.
        const int next = line.size() > kKeyLength ? static_cast<unsigned char>(line[kKeyLength]) : kAnyCharacter;
        for (const Candidate& candidate : group.rows) {
            if (candidate.next != kAnyCharacter && candidate.next != next) continue;
            if (visit(rows_[candidate.row])) return true;
        }
        return false;
    }
    return false;
}

// The two-character line starts that some row of a set of blocks could fit:
// a line that begins otherwise fits no row of them, and need not be offered
// to them.
class LineStartFilter {
public:
    void add(const TemplateBlock& block);
    bool mayFit(std::string_view line) const {
        if (everyLine_) return true;
        if (line.size() < 2) return false;
        const unsigned key = static_cast<unsigned char>(line[0]) * 256u + static_cast<unsigned char>(line[1]);
        return (starts_[key / 64] >> (key % 64)) & 1u;
    }

private:
    std::uint64_t starts_[256 * 256 / 64] = {};
    bool everyLine_ = false;
};

// Every line is compared with many rows: the test stays inline.
inline bool matches(const TemplateRow& row, std::string_view line) {
    const std::string_view text = row.text;
    switch (row.test) {
    case TemplateTest::WholeLine:
        return line == text;
    case TemplateTest::FixedLength:
        return line.size() == row.length && line.starts_with(text);
    case TemplateTest::LongerThan:
        return line.size() > row.length && line.starts_with(text);
    case TemplateTest::LongerThanEndingInPercent:
        return line.size() > row.length && line.starts_with(text) && line.back() == '%';
    }
    return false;
}

// Adds a family's rows for one register to the end of its block.
using RowContributor = void (*)(const Register& reg, TemplateBlock& block);

// A statement family adds its rows from its own source file:
//   static const BlockRowsRegistration kRows{IntegerStep::AddSubtract, &addSubtractRows};
struct BlockRowsRegistration {
    BlockRowsRegistration(IntegerStep step, RowContributor contributor);
    BlockRowsRegistration(FixedPointStep step, RowContributor contributor);
    BlockRowsRegistration(CharacterStep step, RowContributor contributor);
    BlockRowsRegistration(AccumulatorStep step, RowContributor contributor);
};

// The blocks, built from the registered rows on first use.
const TemplateBlock& integerBlock(const Register& reg);
const TemplateBlock& fixedPointBlock(const Register& reg);
const TemplateBlock& characterBlock(const Register& reg);
const TemplateBlock& accumulatorBlock();

// Tries the rows of a block in order. When one matches, its statement runs
// (on the row's subject register, or else on reg) and the result is true: an accepted statement has advanced program_counter
// by the lines it wrote (and raised if_balance for an IF block); a rejected
// one (line_handled cleared) has left nothing in the listing.
bool runBlock(CompileContext& ctx, const Register& reg, const TemplateBlock& block);

// Statement helpers shared by the families.

// The operand of the row's statement in current_line; empty when the line
// leaves no room for it.
std::string_view operandText(const CompileContext& ctx, const TemplateRow& row);

// argument_text = the operand of the row's statement.
void takeOperand(CompileContext& ctx, const TemplateRow& row);

// The character at the first operand position, as typed (letter case kept).
char operandCharacter(const CompileContext& ctx, const TemplateRow& row);

// The code of a character of the line (Windows-1252).
int asciiCode(char c);

// The three lines every register instruction begins with: 184, the
// sub-operation and the register index.
void writeInstructionHead(CompileContext& ctx, int sub_operation, const Register& reg);

// A computed value as its listing text: Trim of Str.
std::string valueText(double value);

// The statement of X%=ASC$('c') and of the compare with ASC$('c'): the
// instruction head, a 0 high byte and the code of the quoted character.
void characterCodeStatement(CompileContext& ctx, const Register& reg, const TemplateRow& row);

// The statement of a row without operand: the instruction head alone.
void instructionHeadStatement(CompileContext& ctx, const Register& reg, const TemplateRow& row);

// A fixed-point operand in the register's unit: argument_text becomes Str of
// its value times the register's scale (A@ counts hundredths). An integer
// register's operand stays as typed. A product beyond double precision ends
// the compile with the overflow message.
void scaleOperand(CompileContext& ctx, const Register& reg);

// The statements of a 16-bit operand: the instruction head, then the operand
// (in the register's unit) as two lines, high byte first (X%=n, IF X%=n THEN,
// the logic forms) or low byte first (add and subtract). An operand that is
// no number, or whose value falls outside 0 to 65535, rejects the statement.
void highByteFirstStatement(CompileContext& ctx, const Register& reg, const TemplateRow& row);
void lowByteFirstStatement(CompileContext& ctx, const Register& reg, const TemplateRow& row);

// The statements of a one-byte operand (multiply, divide, power, percent):
// the instruction head, then Trim(Str(value x scale)) as one line. An operand
// that is no number, or whose scaled value falls outside 0 to upper, rejects
// the statement; a product beyond double precision ends the compile.
void byteOperandStatement(CompileContext& ctx, const Register& reg, const TemplateRow& row, double scale,
                          double upper);

// The template text of a register: pattern with every "{}" replaced by the
// register's name (so "IF{}=" on C% gives "IFC%=").
std::string templateFor(const Register& reg, std::string_view pattern);

// One form of a family of statements: the pattern of its template ("{}"
// stands for the register's name; for a compare, the relation sign) and the
// sub-operation it writes.
struct StatementForm {
    const char* pattern;
    int sub_operation;
};

// X=v, the constant assignment of a register.
inline constexpr StatementForm kConstantAssignment[] = {{"{}=", bytecode::ext_var_set}};

// The relations of the IF compares, tried in this order.
inline constexpr StatementForm kCompareRelations[] = {
    {"=", bytecode::ext_if_var_equal},
    {">", bytecode::ext_if_var_greater},
    {"<", bytecode::ext_if_var_less},
};

// Appends, in order, one row per form whose operand runs from behind the
// template to the end of the line; a line must be longer than the template.
void appendOperandToTheEndRows(const Register& reg, TemplateBlock& block, std::span<const StatementForm> forms,
                               Statement statement);

} // namespace compiler::variables
