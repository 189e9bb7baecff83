// The table of physical constants (A@ has them all, B@ to D@ only PI, G
// and E) and the geometry statements, whose registers the instruction fixes:
// the hypotenuse, the circle, and the angular speed.
#include <iterator>
#include <string_view>

#include "common/conversions.hpp"
#include "compiler/bytecode.hpp"
#include "compiler/operands.hpp"
#include "compiler/variable_templates.hpp"

namespace compiler::variables {

namespace {

struct PhysicalConstant {
    std::string_view keyword;
    std::string_view text;  // two decimals; the value written is its hundredths
    bool every_register;    // false: A@ only
};

// A@ tries them in this order.
constexpr PhysicalConstant kConstants[] = {
    {"G", "9.81", true},      // acceleration of gravity
    {"C", "3.00", false},     // speed of light
    {"CTE_G", "6.67", false}, // gravitational constant
    {"NA", "6.02", false},    // Avogadro constant
    {"R", "8.31", false},     // gas constant
    {"C2", "8.99", false},    // Coulomb constant
    {"&0", "8.85", false},    // permittivity of vacuum
    {"U0", "1.26", false},    // permeability of vacuum
    {"H", "6.63", false},     // Planck constant
    {"K", "1.38", false},     // Boltzmann constant
    {"QE", "1.60", false},    // elementary charge
    {"ME", "9.11", false},    // electron mass
    {"MP", "1.67", false},    // proton mass
    {"MN", "1.68", false},    // neutron mass
    {"MD", "3.34", false},    // deuteron mass
    {"A", "5.29", false},     // Bohr radius
    {"UB", "9.27", false},    // Bohr magneton
    {"ATM", "1.01", false},   // standard atmosphere
    {"PI", "3.14", true},     // pi
    {"E", "2.72", true},      // e
};

// B@, C@ and D@ try theirs in this order.
constexpr std::string_view kEveryRegisterOrder[] = {"PI", "G", "E"};

constexpr double kHundredths = 100;

// The row's detail is the constant's place in kConstants.
void constantStatement(CompileContext& ctx, const Register& reg, const TemplateRow& row) {
    writeInstructionHead(ctx, row.sub_operation, reg);
    ctx.argument_text = kConstants[row.detail].text;
    // Str keeps 15 digits, so 1.38 x 100 comes out as 138.
    ctx.argument_text = conv::str(conv::leadingValue(ctx.argument_text) * kHundredths);
    Write_File(ctx, ctx.argument_text);
}

// The registers of these instructions are fixed: no register index.
void fixedRegisterStatement(CompileContext& ctx, const Register&, const TemplateRow& row) {
    ctx.write(bytecode::op_ext_prefix);
    ctx.write(row.sub_operation);
}

TemplateRow wholeLine(std::string text, Statement statement, int sub_operation, int detail = 0) {
    return {.text = std::move(text),
            .test = TemplateTest::WholeLine,
            .length = 0,
            .statement = statement,
            .sub_operation = sub_operation,
            .detail = detail};
}

void addConstantRow(const Register& reg, TemplateBlock& block, std::size_t constant) {
    block.push_back(wholeLine(templateFor(reg, "{}=") + std::string(kConstants[constant].keyword), &constantStatement,
                              bytecode::ext_var_set, static_cast<int>(constant)));
}

void constantRows(const Register& reg, TemplateBlock& block) {
    if (!countsHundredths(reg)) return;
    if (reg.name == "A@") {
        for (std::size_t i = 0; i < std::size(kConstants); ++i) addConstantRow(reg, block, i);
        return;
    }
    for (std::string_view keyword : kEveryRegisterOrder)
        for (std::size_t i = 0; i < std::size(kConstants); ++i)
            if (kConstants[i].keyword == keyword && kConstants[i].every_register) addConstantRow(reg, block, i);
}

void hypotenuseRows(const Register& reg, TemplateBlock& block) {
    if (reg.name != "A%") return;
    block.push_back(wholeLine("A%=HIPOT(B%,C%)", &fixedRegisterStatement, bytecode::ext_hypotenuse));
}

void geometryRows(const Register& reg, TemplateBlock& block) {
    if (!countsHundredths(reg)) return;
    if (reg.name == "A@") {
        block.push_back(wholeLine("A@=CIRCUNF(B%)", &fixedRegisterStatement, bytecode::ext_circumference));
        block.push_back(wholeLine("A@=AREA_CIRCUNF(B%)", &fixedRegisterStatement, bytecode::ext_circle_area));
    }
    block.push_back(wholeLine(templateFor(reg, "{}=ANG_SPEED$"), &instructionHeadStatement, bytecode::ext_angular_speed));
    // Only A@ has the Portuguese keyword.
    if (reg.name == "A@")
        block.push_back(wholeLine("A@=VEL_ANG$", &instructionHeadStatement, bytecode::ext_angular_speed));
}

const BlockRowsRegistration kHypotenuse{IntegerStep::Hypotenuse, &hypotenuseRows};
const BlockRowsRegistration kGeometry{FixedPointStep::Geometry, &geometryRows};
const BlockRowsRegistration kConstantRows{FixedPointStep::Constants, &constantRows};

} // namespace

} // namespace compiler::variables
