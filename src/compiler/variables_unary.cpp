// X=SQUAREX, X=NOTX and X=SWAPX, with the Portuguese RAIZ and NÃO where a
// register has them: square root, complement and byte swap of a register,
// three bytes and no operand. The Portuguese texts are irregular (B@ and D@
// drop the second letter, B% and C% have none), so they are listed whole.
#include <string_view>

#include "compiler/bytecode.hpp"
#include "compiler/variable_templates.hpp"

namespace compiler::variables {

namespace {

struct PortugueseUnary {
    std::string_view reg;
    const char* square_root;  // RAIZ; nullptr: the register has none
    const char* complement;   // NÃO (Ã is the Windows-1252 byte C3)
};

constexpr PortugueseUnary kPortugueseForms[] = {
    {"A%", "A%=RAIZA%", "A%=N\xC3OA%"},
    {"B%", nullptr, nullptr},
    {"C%", nullptr, nullptr},
    {"D%", "D%=RAIZD%", "D%=N\xC3OD%"},
    {"E%", "E%=RAIZE%", "E%=N\xC3OE%"},
    {"F%", "F%=RAIZF%", "F%=N\xC3OF%"},
    {"G%", "G%=RAIZG%", "G%=N\xC3OG%"},
    {"H%", "H%=RAIZH%", "H%=N\xC3OH%"},
    {"A@", nullptr, nullptr},
    {"B@", "B@=RAIZ@", "B@=N\xC3OB@"},
    {"C@", "C@=RAIZC@", "C@=N\xC3OC@"},
    {"D@", "D@=RAIZ@", "D@=N\xC3OD@"},
    {"A#", nullptr, nullptr},
    {"B#", nullptr, nullptr},
    {"C#", nullptr, nullptr},
    {"D#", nullptr, nullptr},
};

void addRow(TemplateBlock& block, std::string text, int sub_operation) {
    block.push_back({.text = std::move(text),
                     .test = TemplateTest::WholeLine,
                     .length = 0,
                     .statement = &instructionHeadStatement,
                     .sub_operation = sub_operation});
}

void unaryRows(const Register& reg, TemplateBlock& block) {
    addRow(block, templateFor(reg, "{}=SQUARE{}"), bytecode::ext_var_sqrt);
    addRow(block, templateFor(reg, "{}=NOT{}"), bytecode::ext_var_not);
    for (const PortugueseUnary& forms : kPortugueseForms) {
        if (forms.reg != reg.name) continue;
        if (forms.square_root != nullptr) addRow(block, forms.square_root, bytecode::ext_var_sqrt);
        if (forms.complement != nullptr) addRow(block, forms.complement, bytecode::ext_var_not);
    }
    addRow(block, templateFor(reg, "{}=SWAP{}"), bytecode::ext_var_swap);
}

const BlockRowsRegistration kIntegerRows{IntegerStep::Unary, &unaryRows};
const BlockRowsRegistration kFixedPointRows{FixedPointStep::Unary, &unaryRows};

} // namespace

} // namespace compiler::variables
