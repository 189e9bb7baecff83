// What the statement items and the wizard dialogs type into the editor.
#include "wizards/comment_box.hpp"
#include "wizards/dialog_table.hpp"
#include "wizards/wizard_fixture.hpp"

namespace {

using testing_support::WizardTest;

// Turns the expected UTF-8 literals into QStrings, so accented text compares correctly.
QString utf8(const char* text) { return QString::fromUtf8(text); }
// Returns the text before the first '\n', or the whole text when there is no line break.
QString firstLine(const QString& text) { return text.section('\n', 0, 0); }

// The Enter shows up as a '\n' after the statement; the first line changes with the language in
// effect when the item is chosen.
TEST_F(WizardTest, OscTypesTheStatementOfTheLanguageAndEnter) {
    portuguese();
    choose("osc");
    EXPECT_EQ(firstLine(text()), utf8("oscilar(display)"));
    EXPECT_TRUE(text().contains('\n'));
    english();
    window->txtedit()->clear();
    choose("osc");
    EXPECT_EQ(firstLine(text()), utf8("osc(disp)"));
    EXPECT_TRUE(text().contains('\n'));
}

TEST_F(WizardTest, DirectItemsTypeWithOrWithoutEnter) {
    choose("txdatawizdate");  // Type: no Enter
    EXPECT_EQ(text(), utf8("txdata(date$)"));
    window->txtedit()->clear();
    choose("stopwizard");  // one blank, though its caption has two
    EXPECT_EQ(firstLine(text()), utf8("stop pulse_counter$"));
    window->txtedit()->clear();
    portuguese();
    choose("beginw");  // its own caption
    EXPECT_EQ(firstLine(text()), utf8("iniciar cronômetro"));
    window->txtedit()->clear();
    choose("Else1");  // at the focus, no Enter
    EXPECT_EQ(text(), utf8("senão"));
}

// After OK the dialog closes, so dialog() returns null. The comment comes after two tabs on the
// same line.
TEST_F(WizardTest, DisplayDateInEnglishWithItsComment) {
    choose("dispwizdate");
    fill("frmNumeroLinha", "cbolinha", "1");
    tickComment("frmNumeroLinha");
    press("frmNumeroLinha");
    EXPECT_EQ(firstLine(text()), utf8("disp(1)(date$)\t\t;mostra a data no display"));
    EXPECT_TRUE(text().contains('\n'));
    EXPECT_EQ(dialog("frmNumeroLinha"), nullptr);
}

TEST_F(WizardTest, IfNotSwitchInPortugueseWithItsComment) {
    portuguese();
    choose("ifnotsw");
    fill("frmIfSwitch", "txtEntrada", "6");
    tickComment("frmIfSwitch");
    press("frmIfSwitch");
    EXPECT_EQ(firstLine(text()), utf8("se não sensor(6) então\t\t;se a entrada é falsa..."));
    EXPECT_TRUE(text().contains('\n'));
}

// The message goes to sink.texts exactly once. Nothing is typed, and the dialog stays open so the
// value can be corrected.
TEST_F(WizardTest, DelayWithTextThatIsNoNumberTypesNothingAndStaysOpen) {
    choose(utf8("delay_msvariávelcte"));
    fill("frmDelayMsCte", "txttempo", "abc");
    press("frmDelayMsCte");
    ASSERT_EQ(sink.texts.size(), 1u);
    EXPECT_EQ(sink.texts[0], utf8("O valor do tempo tem que ser numérico!"));
    EXPECT_EQ(text(), QString());
    EXPECT_NE(dialog("frmDelayMsCte"), nullptr);
}

// With every box empty, only one message is shown, the one asking for the year, and focus moves to
// txtAno.
TEST_F(WizardTest, DateWithEveryBoxEmptyAsksOnlyForTheYear) {
    choose("asasdsd");
    press("frmIfDate");
    ASSERT_EQ(sink.texts.size(), 1u);
    EXPECT_EQ(sink.texts[0], utf8("Preencha o Ano!"));
    EXPECT_EQ(dialog("frmIfDate")->focusWidget(), control<QLineEdit>("frmIfDate", "txtAno"));
    EXPECT_EQ(text(), QString());
    EXPECT_NE(dialog("frmIfDate"), nullptr);
}

// Each of these characters reaches the editor unchanged inside the statement.
TEST_F(WizardTest, ReservedCharactersOfATextAreTypedLiterally) {
    choose("txdatastring");
    fill("frmTxData", "txtTxdata", "+^%~{}()[]");
    press("frmTxData");
    EXPECT_EQ(firstLine(text()), utf8("txdata(+^%~{}()[])"));
}

// Command2 closes each dialog. Escape, even after a value has been filled in, closes the dialog
// without typing anything.
TEST_F(WizardTest, FecharClosesEveryDialogAndEscTypesNothing) {
    const char* dialogs[][2] = {{"ifrxdatapar", "frmRxdata"}, {"outv1", "frmOutVoltage"}, {"ifsw", "frmIfSwitch"},
                                {"pwmw", "frmPwm"}};
    for (const auto& [itemName, dialogName] : dialogs) {
        choose(itemName);
        ASSERT_NE(dialog(dialogName), nullptr) << dialogName;
        press(dialogName, "Command2");
        EXPECT_EQ(dialog(dialogName), nullptr) << dialogName;
    }
    choose("outv1");
    fill("frmOutVoltage", "txtOutVoltage", "2.5");
    QTest::keyClick(dialog("frmOutVoltage"), Qt::Key_Escape);
    settle();
    EXPECT_EQ(dialog("frmOutVoltage"), nullptr);
    EXPECT_EQ(text(), QString());
}

// The description table holds 24 dialogs; adding the comment box makes 25. The comment box comes
// from commentBox() and the others from dialog(name). Each one is shown and closed twice, once
// with Fechar and once with Escape.
TEST_F(WizardTest, FecharAndEscCloseEachOfTheTwentyFiveDialogsWithoutTyping) {
    QStringList names{"frmWizardCabecalho"};
    for (const wizards::DialogDescription& description : wizards::dialogDescriptions()) names << QString::fromUtf8(description.name);
    ASSERT_EQ(names.size(), 25);
    for (const QString& name : names) {
        for (const bool byEsc : {false, true}) {
            QDialog* opened = name == "frmWizardCabecalho" ? static_cast<QDialog*>(wizards->commentBox())
                                                           : wizards->dialog(name);
            ASSERT_NE(opened, nullptr) << name.toStdString();
            opened->show();
            settle();
            if (byEsc)
                QTest::keyClick(opened, Qt::Key_Escape);
            else
                press(name, "Command2");
            settle();
            EXPECT_EQ(dialog(name), nullptr) << name.toStdString() << (byEsc ? " Esc" : " Fechar");
        }
    }
    EXPECT_EQ(text(), QString());
}

// "dispnumerolinha" reuses the "frmAletas" dialog. It adds 2 items to its 255 (257 in all) and
// changes its caption and label. Reopening "frmAdRead" from another item keeps txtMedicao, and the
// value typed on OK follows the last item chosen.
TEST_F(WizardTest, ReopeningKeepsTheInputsAndAppendsToTheList) {
    choose("aletas");
    auto* list = control<QComboBox>("frmAletas", "cbolinha");
    ASSERT_EQ(list->count(), 255);
    choose("dispnumerolinha");
    EXPECT_EQ(list->count(), 257);
    EXPECT_EQ(dialog("frmAletas")->windowTitle(), utf8("Disp Rpm$"));
    EXPECT_EQ(control<QLabel>("frmAletas", "lblnome")->text(), utf8("Linha"));
    choose("tensaoreferwi");
    fill("frmAdRead", "txtMedicao", "2.5");
    choose("adreadwinmaior");
    EXPECT_EQ(control<QLineEdit>("frmAdRead", "txtMedicao")->text(), utf8("2.5"));
    press("frmAdRead");
    // The last head decides; the voltage in the compiler's four characters.
    EXPECT_EQ(firstLine(text()), utf8("if ad_read$>2.50 then"));
}

// Português is chosen while the dialog is open, and the typed statement is still Portuguese,
// because the language is read when OK is pressed.
TEST_F(WizardTest, TheLanguageIsReadWhenOkIsPressed) {
    choose("counterwizard");
    fill("frmCounter", "txtContador", "500");
    portuguese();
    press("frmCounter");
    EXPECT_EQ(firstLine(text()), utf8("contador(500)"));
}

// Setting today fixes the date line. Each line is 54 characters: ";*" (2) + "MOTOR" (5) + 46
// spaces + "*" (1); 2 + 45 x + 6 + 1; 2 + 10 for the date + 41 + 1; and 2 + "Versão: 1.00" (12) +
// 39 + 1.
TEST_F(WizardTest, CommentBoxLinesAreFiftyFourCharactersWide) {
    choose("cab13");
    auto* box = qobject_cast<wizards::CommentBoxDialog*>(dialog("frmWizardCabecalho"));
    ASSERT_NE(box, nullptr);
    box->today = QDate(2009, 2, 1);
    fill("frmWizardCabecalho", "txtNomeProg", "MOTOR");
    fill("frmWizardCabecalho", "txtNomeDe", QString(45, 'x'));
    press("frmWizardCabecalho");
    const QStringList lines = text().split('\n');
    ASSERT_GE(lines.size(), 8);
    const QString border = utf8(";* * * * * * * * * * * * * * * * * * * * * * * * * * *");
    EXPECT_EQ(lines[0], border);
    EXPECT_EQ(lines[1], utf8(";*MOTOR") + QString(46, ' ') + "*");
    EXPECT_EQ(lines[2], utf8(";*") + QString(45, 'x') + QString(6, ' ') + "*");
    EXPECT_EQ(lines[3], utf8(";*01/02/2009") + QString(41, ' ') + "*");
    EXPECT_EQ(lines[4], utf8(";*Versão: 1.00") + QString(39, ' ') + "*");
    EXPECT_EQ(lines[5], border);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(lines[i].size(), 54) << i;
    EXPECT_EQ(lines[6], QString());
    // Each Enter's automatic tab waits behind the keys already queued.
    EXPECT_EQ(lines[7], QString(8, '\t'));
}

// Only txtNomeProg is filled, so the second content line is all spaces. The border comes right
// after it, followed by an empty line.
TEST_F(WizardTest, FunctionBlockWhenTheFirstLabelIsNotTheProgramName) {
    choose("BlocoWizard");
    fill("frmWizardCabecalho", "txtNomeProg", "MOTOR");
    press("frmWizardCabecalho");
    const QStringList lines = text().split('\n');
    ASSERT_GE(lines.size(), 6);
    EXPECT_EQ(lines[1], utf8(";*MOTOR") + QString(46, ' ') + "*");
    EXPECT_EQ(lines[2], utf8(";*") + QString(51, ' ') + "*");
    EXPECT_EQ(lines[3], wizards::commentBorderLine());
    EXPECT_EQ(lines[4], QString());
}

} // namespace

namespace {

// "frmhipot" is shown directly rather than through a menu item. With the comment ticked, OK types
// the statement followed by two tabs and the comment. Fechar on the reshown dialog closes it.
TEST_F(WizardTest, HypotenuseDialogTypesTheHypotenuseStatementAndFecharClosesIt) {
    wizards->dialog("frmhipot")->show();
    tickComment("frmhipot");
    press("frmhipot");
    EXPECT_EQ(firstLine(text()), utf8("a%=hipot(b%,c%)\t\t;calcula a hipotenusa em função dos argumentos"));
    wizards->dialog("frmhipot")->show();
    press("frmhipot", "Command2");
    EXPECT_EQ(dialog("frmhipot"), nullptr);
}

// QPointer becomes null if the list is deleted, so the last check accepts either a deleted list or
// a hidden one once the header entry has opened the comment box.
TEST_F(WizardTest, ModelListOpensTheCommentBoxWhichUnloadsIt) {
    QPointer<QWidget> list = wizards->modelList();
    auto* header = list->findChild<QAction*>("cav1");
    ASSERT_NE(header, nullptr);
    header->trigger();
    settle();
    ASSERT_NE(dialog("frmWizardCabecalho"), nullptr);
    EXPECT_EQ(control<QLabel>("frmWizardCabecalho", "lbl1")->text(), utf8("Nome do Programa"));
    EXPECT_TRUE(list.isNull() || !list->isVisible());
}

} // namespace

namespace {

// Return in a box acts as OK: the dialog closes and the English statement is typed, because
// English is the starting language.
TEST_F(WizardTest, EnterInAnInputActsAsOk) {
    choose("counterwizard");
    auto* box = control<QLineEdit>("frmCounter", "txtContador");
    box->setFocus();
    QTest::keyClicks(box, "500");
    QTest::keyClick(box, Qt::Key_Return);
    settle();
    EXPECT_EQ(dialog("frmCounter"), nullptr);
    EXPECT_EQ(firstLine(text()), utf8("counter(500)"));
}

} // namespace
