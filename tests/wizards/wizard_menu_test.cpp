// The language items, "Sempre Comentar?" and the captions of the statement
// items, row by row.
#include <set>

#include "wizards/statement_items.hpp"
#include "wizards/wizard_fixture.hpp"

namespace {

using testing_support::WizardTest;
using wizards::StatementItem;

// Turns the table's UTF-8 literals into QStrings, so accented names and captions compare
// correctly.
QString utf8(const char* text) { return QString::fromUtf8(text); }

// The set counts distinct item names, so a name repeated in the table would bring the count below
// 85. Each action must belong to the QMenu whose object name the row gives. At the start, Inglês
// is checked and Português and Comentar12 are not.
TEST_F(WizardTest, EveryStatementItemStandsInItsSubmenuWithItsStartCaption) {
    std::set<std::string> names;
    for (const StatementItem& row : wizards::statementItems()) {
        names.insert(row.name);
        QAction* action = item(utf8(row.name));
        ASSERT_NE(action, nullptr) << row.name;
        EXPECT_EQ(action->text(), utf8(row.startCaption)) << row.name;
        auto* menu = window->menuBar()->findChild<QMenu*>(utf8(row.menu));
        ASSERT_NE(menu, nullptr) << row.menu;
        EXPECT_TRUE(menu->actions().contains(action)) << row.name;
    }
    EXPECT_EQ(names.size(), 85u);
    EXPECT_TRUE(item("Inglês")->isChecked());
    EXPECT_FALSE(item("Português")->isChecked());
    EXPECT_FALSE(item("Comentar12")->isChecked());
}

// Rows without a Portuguese or English caption fall back to their start caption under that
// language. After English, more than 20 rows must show a caption different from their start
// caption.
TEST_F(WizardTest, PortuguesThenInglesRewritesEveryCaptionOfTheTable) {
    portuguese();
    EXPECT_EQ(window->state().portuguese_mode, 1);
    EXPECT_TRUE(item("Português")->isChecked());
    EXPECT_FALSE(item("Inglês")->isChecked());
    for (const StatementItem& row : wizards::statementItems())
        EXPECT_EQ(item(utf8(row.name))->text(), utf8(row.portugueseCaption ? row.portugueseCaption : row.startCaption))
            << row.name;
    english();
    EXPECT_EQ(window->state().portuguese_mode, 0);
    EXPECT_FALSE(item("Português")->isChecked());
    EXPECT_TRUE(item("Inglês")->isChecked());
    int differFromStart = 0;
    for (const StatementItem& row : wizards::statementItems()) {
        const QString expected = utf8(row.englishCaption ? row.englishCaption : row.startCaption);
        EXPECT_EQ(item(utf8(row.name))->text(), expected) << row.name;
        if (expected != utf8(row.startCaption)) ++differFromStart;
    }
    // The captions after "Inglês" are not those of the start.
    EXPECT_GT(differFromStart, 20);
}

// Some item captions and both submenu titles stay as they started, even in Portuguese.
TEST_F(WizardTest, NeitherLanguageTouchesTheUnchangedCaptions) {
    portuguese();
    for (const char* name : {"cab13", "BlocoWizard", "pwmw"})
        EXPECT_EQ(item(utf8(name))->text(), utf8(wizards::findStatementItem(name)->startCaption)) << name;
    EXPECT_EQ(window->menuBar()->findChild<QMenu*>("Wizard")->title(), QStringLiteral("Monitor"));
    EXPECT_EQ(window->menuBar()->findChild<QMenu*>("freqwiz")->title(), utf8("Frequencímetro"));
}

// Choosing Espanhol leaves the mode at 1, keeps Português checked, leaves itself unchecked and
// keeps the Portuguese caption.
TEST_F(WizardTest, EspanholChangesNothing) {
    portuguese();
    choose(utf8("Espanhol"));
    EXPECT_EQ(window->state().portuguese_mode, 1);
    EXPECT_TRUE(item("Português")->isChecked());
    EXPECT_FALSE(item("Espanhol")->isChecked());
    EXPECT_EQ(item("osc")->text(), utf8("oscilar(display)"));
}

// "Comentar12" toggles on each choice. A dialog takes the tick state when it loads, so
// "frmIfSwitch" keeps its tick while "frmSaidas", opened afterwards, loads unticked.
TEST_F(WizardTest, SempreComentarTwiceLeavesItUnticked) {
    choose("Comentar12");
    EXPECT_TRUE(item("Comentar12")->isChecked());
    choose("ifsw");
    EXPECT_TRUE(control<QCheckBox>("frmIfSwitch", "chkComentar")->isChecked());
    choose("Comentar12");
    EXPECT_FALSE(item("Comentar12")->isChecked());
    // The open dialog keeps the state it loaded with; the next one follows.
    EXPECT_TRUE(control<QCheckBox>("frmIfSwitch", "chkComentar")->isChecked());
    choose("setwizard");
    EXPECT_FALSE(control<QCheckBox>("frmSaidas", "chkComentar")->isChecked());
}

// Choosing Português twice does not toggle it back off.
TEST_F(WizardTest, PortuguesChosenTwiceStaysPortuguese) {
    portuguese();
    portuguese();
    EXPECT_TRUE(item("Português")->isChecked());
    EXPECT_EQ(window->state().portuguese_mode, 1);
}

} // namespace
