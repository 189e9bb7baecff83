// Every wizard dialog carries its controls' names, its lists and its caption,
// and loads with "Comentar?" as "Sempre Comentar?" stands.
#include "wizards/dialog_table.hpp"
#include "wizards/wizard_fixture.hpp"

namespace {

using testing_support::WizardTest;

// Turns the tables' UTF-8 literals into QStrings, so accented names compare correctly.
QString utf8(const char* text) { return QString::fromUtf8(text); }

// "Comentar12" is chosen first, so every dialog must load with chkComentar ticked. For each
// described dialog, the test checks its name, caption, both buttons and comment box. Each input
// must be either a non-editable list with nothing selected or an empty line edit.
TEST_F(WizardTest, EveryDialogHasItsNamedControlsAndStartsEmpty) {
    choose("Comentar12");
    for (const wizards::DialogDescription& description : wizards::dialogDescriptions()) {
        const QString name = utf8(description.name);
        wizards::WizardDialog* opened = wizards->dialog(name);
        ASSERT_NE(opened, nullptr) << description.name;
        EXPECT_EQ(opened->objectName(), name);
        EXPECT_EQ(opened->windowTitle(), utf8(description.caption)) << description.name;
        EXPECT_NE(opened->findChild<QPushButton*>("Command1"), nullptr) << description.name;
        EXPECT_EQ(opened->findChild<QPushButton*>("Command2")->text(), QStringLiteral("Fechar")) << description.name;
        auto* comment = opened->findChild<QCheckBox*>("chkComentar");
        ASSERT_NE(comment, nullptr) << description.name;
        EXPECT_TRUE(comment->isChecked()) << description.name;
        EXPECT_EQ(comment->text(), utf8(description.commentCaption));
        for (const wizards::InputDescription& input : description.inputs) {
            QWidget* widget = opened->findChild<QWidget*>(utf8(input.name));
            ASSERT_NE(widget, nullptr) << description.name << " " << input.name;
            if (auto* list = qobject_cast<QComboBox*>(widget)) {
                EXPECT_EQ(list->currentIndex(), -1) << input.name;
                EXPECT_FALSE(list->isEditable()) << input.name;
            } else {
                auto* box = qobject_cast<QLineEdit*>(widget);
                ASSERT_NE(box, nullptr) << input.name;
                EXPECT_EQ(box->text(), QString()) << input.name;
                // A maxLength of 0 in the description means no length is checked for that box.
                if (input.maxLength > 0) {
                    EXPECT_EQ(box->maxLength(), input.maxLength) << input.name;
                }
            }
        }
        opened->close();
        settle();
    }
}

TEST_F(WizardTest, ListsHoldTheirItems) {
    // Each row gives a dialog, its list, the expected item count, and the first and last item
    // texts. The row with a count of 0 has null texts, which are never read.
    const std::tuple<const char*, const char*, int, const char*, const char*> lists[] = {
        {"frmPwm", "cboDuty", 101, "0", "100"},        {"frmvel", "cbovelocidade", 255, "1", "255"},
        {"frmSpaceDefault", "cbospace", 255, "1", "255"}, {"frmTxDataAsc", "cbo1", 256, "0", "255"},
        {"frmTerm", "cbo1", 255, "1", "255"},          {"frmRxdata", "cbo1", 62, "0", "z"},
        {"frmSaidas", "txtsaida", 8, "1", "led2"},     {"frmIfSwitch", "txtEntrada", 6, "1", "6"},
        {"frmDispVar", "cbovariavel", 8, "a%", "h%"},  {"frmNumeroLinha", "cbolinha", 2, "1", "2"},
        {"frmAletas", "cbolinha", 0, nullptr, nullptr},
    };
    for (const auto& [dialogName, listName, count, first, last] : lists) {
        auto* list = wizards->dialog(utf8(dialogName))->findChild<QComboBox*>(utf8(listName));
        ASSERT_NE(list, nullptr) << dialogName;
        ASSERT_EQ(list->count(), count) << dialogName;
        // With no items, itemText(0) and itemText(count - 1) would refer to items that do not
        // exist, so the text checks are skipped.
        if (count == 0) continue;
        EXPECT_EQ(list->itemText(0), utf8(first)) << dialogName;
        EXPECT_EQ(list->itemText(count - 1), utf8(last)) << dialogName;
    }
}

// After OK types "pwm(50)", choosing the item again gives a list that still has 101 items and no
// selection, so neither the items nor the choice build up across openings.
TEST_F(WizardTest, ADialogOpenedAgainAfterOkStartsAfresh) {
    choose("pwmw");
    fill("frmPwm", "cboDuty", "50");
    press("frmPwm");
    EXPECT_EQ(text().section('\n', 0, 0), utf8("pwm(50)"));
    choose("pwmw");
    auto* list = control<QComboBox>("frmPwm", "cboDuty");
    EXPECT_EQ(list->count(), 101);
    EXPECT_EQ(list->currentIndex(), -1);
}

// The focus differs by dialog: "frmIfSwitch" opens with Command1 focused, while "frmIfDate" opens
// on its first input, txtDia.
TEST_F(WizardTest, IfSwitchOpensWithOkFocusedAndOthersOnTheirFirstInput) {
    choose("ifsw");
    EXPECT_EQ(dialog("frmIfSwitch")->focusWidget(), control<QPushButton>("frmIfSwitch", "Command1"));
    choose("asasdsd");
    EXPECT_EQ(dialog("frmIfDate")->focusWidget(), control<QLineEdit>("frmIfDate", "txtDia"));
}

} // namespace
