// IF X%=n THEN, IF X%>n THEN, IF X%<n THEN and IF X%=ASC$('c') THEN on the
// integer registers, with their Portuguese forms SE ... ENTÃO. Each opens an
// IF block that ELSE / END IF close. The closing word is never read: the
// operand simply stops that many characters before the end of the line.
#include "compiler/bytecode.hpp"
#include "compiler/variable_templates.hpp"

namespace compiler::variables {

namespace {

constexpr std::size_t kNumberStart = 6;               // behind IFX%= / SEX%=
constexpr std::size_t kCharacterPosition = 12;        // behind IFX%=ASC$('
constexpr std::size_t kShortestNumberCompare = 8;     // a number compare is longer
constexpr std::size_t kCharacterCompareTail = 2;      // the quote and the bracket

struct CompareLanguage {
    const char* keyword;               // IF / SE
    std::size_t closing_word_length;   // THEN / ENTÃO (Ã is one character)
};

constexpr CompareLanguage kEnglish{"IF", 4};
constexpr CompareLanguage kPortuguese{"SE", 5};

void compareRows(const Register& reg, TemplateBlock& block, const CompareLanguage& language) {
    const std::string head = std::string(language.keyword) + "{}";
    const std::string character = templateFor(reg, head + "=ASC$('");
    const std::size_t characterTail = kCharacterCompareTail + language.closing_word_length;
    block.push_back({.text = character,
                     .test = TemplateTest::FixedLength,
                     .length = character.size() + 1 + characterTail,
                     .statement = &characterCodeStatement,
                     .sub_operation = bytecode::ext_if_var_equal,
                     .operand = {kCharacterPosition, characterTail},
                     .opens_if_block = true});
    for (const StatementForm& compare : kCompareRelations)
        block.push_back({.text = templateFor(reg, head + compare.pattern),
                         .test = TemplateTest::LongerThan,
                         .length = kShortestNumberCompare,
                         .statement = &highByteFirstStatement,
                         .sub_operation = compare.sub_operation,
                         .operand = {kNumberStart, language.closing_word_length},
                         .opens_if_block = true});
}

void englishCompareRows(const Register& reg, TemplateBlock& block) { compareRows(reg, block, kEnglish); }
void portugueseCompareRows(const Register& reg, TemplateBlock& block) { compareRows(reg, block, kPortuguese); }

const BlockRowsRegistration kEnglishRows{IntegerStep::EnglishCompare, &englishCompareRows};
const BlockRowsRegistration kPortugueseRows{IntegerStep::PortugueseCompare, &portugueseCompareRows};

} // namespace

} // namespace compiler::variables
