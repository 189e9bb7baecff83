/*
 * Builds the framed comment boxes as key strings and runs frmWizardCabecalho, whose Ok types one
 * of them into the main window's editor. Each box line is escaped and followed by Enter, and each
 * box ends with Enter, Home and Tab. The first label's caption, which setLabels may replace, picks
 * between two boxes: the program header, built from both boxes and today, and the two-line
 * function block.
 */
#include "wizards/comment_box.hpp"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "shell/goto_dialog.hpp"
#include "shell/key_injection.hpp"
#include "shell/main_window.hpp"

namespace wizards {

namespace {

// This is the width between the leading ";*" and the closing "*", so each content line is 54
// characters long: "Teste" gets 46 blanks, 2 + 5 + 46 + 1.
constexpr int kTextColumns = 51;
// This is the input cap of both boxes, below the 51 columns, so a typed name is always padded and
// never overruns the frame.
constexpr int kBoxLimit = 45;

// Each box line is escaped so that its characters type themselves, then ended with Enter.
QString lineKeys(const QString& line) { return shell::escapeKeyText(line) + QStringLiteral("{ENTER}"); }

} // namespace

QString commentBorderLine() {
    QString line = QStringLiteral(";*");
    for (int i = 1; i < 27; ++i) line += QStringLiteral(" *");
    return line;
}

QString commentContentLine(const QString& text) {
    const int fill = kTextColumns - static_cast<int>(text.size());
    return QStringLiteral(";*") + text + QString(fill > 0 ? fill : 0, QLatin1Char(' ')) + QLatin1Char('*');
}

QString headerKeys(const QString& program, const QString& developer, const QDate& date) {
    return QStringLiteral("{HOME}") + lineKeys(commentBorderLine()) + lineKeys(commentContentLine(program)) +
           lineKeys(commentContentLine(developer)) +
           lineKeys(commentContentLine(date.toString(QStringLiteral("dd/MM/yyyy")))) + lineKeys(kVersionLine) +
           lineKeys(commentBorderLine()) + QStringLiteral("{ENTER}{HOME}{TAB}");
}

QString functionBlockKeys(const QString& function, const QString& comment) {
    return QStringLiteral("{HOME}") + lineKeys(commentBorderLine()) + lineKeys(commentContentLine(function)) +
           lineKeys(commentContentLine(comment)) + lineKeys(commentBorderLine()) + QStringLiteral("{ENTER}{HOME}{TAB}");
}

CommentBoxDialog::CommentBoxDialog(shell::MainWindow& main) : QDialog(&main), main_(main) {
    setObjectName("frmWizardCabecalho");
    setWindowTitle(QStringLiteral("Organizacional"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    today = QDate::currentDate();
    auto* layout = new QGridLayout(this);
    lbl1_ = new QLabel(QStringLiteral("Nome do Programa"), this);
    lbl1_->setObjectName("lbl1");
    lbl2_ = new QLabel(QStringLiteral("Nome do Desenvolvedor"), this);
    lbl2_->setObjectName("lbl2");
    txtNomeProg_ = new QLineEdit(this);
    txtNomeProg_->setObjectName("txtNomeProg");
    txtNomeProg_->setMaxLength(kBoxLimit);
    txtNomeDe_ = new QLineEdit(this);
    txtNomeDe_->setObjectName("txtNomeDe");
    txtNomeDe_->setMaxLength(kBoxLimit);
    layout->addWidget(lbl1_, 0, 0);
    layout->addWidget(txtNomeProg_, 0, 1);
    layout->addWidget(lbl2_, 1, 0);
    layout->addWidget(txtNomeDe_, 1, 1);
    auto* okButton = new QPushButton(QStringLiteral("Ok"), this);
    okButton->setObjectName("Command1");
    // Enter in either box presses Ok, and Fechar is kept from becoming the default when it takes
    // the focus.
    okButton->setDefault(true);
    auto* closeButton = new QPushButton(QStringLiteral("Fechar"), this);
    closeButton->setObjectName("Command2");
    closeButton->setAutoDefault(false);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(okButton);
    bottom->addWidget(closeButton);
    layout->addLayout(bottom, 2, 0, 1, 2);
    connect(okButton, &QPushButton::clicked, this, [this] { ok(); });
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    txtNomeProg_->setFocus();
}

void CommentBoxDialog::setLabels(const QString& first, const QString& second) {
    lbl1_->setText(first);
    lbl2_->setText(second);
}

void CommentBoxDialog::ok() {
    // The comparison includes the trailing colon, which the constructor's caption lacks, so the
    // header is typed only after setLabels sets exactly "Nome do Programa:"; any other caption
    // makes both boxes feed the function block.
    const QString keys = lbl1_->text() == QStringLiteral("Nome do Programa:")
                             ? headerKeys(txtNomeProg_->text(), txtNomeDe_->text(), today)
                             : functionBlockKeys(txtNomeProg_->text(), txtNomeDe_->text());
    // The dialog deletes itself on close, so the keys are composed first; the editor then takes
    // the focus before the keys are sent to it.
    close();
    main_.focusEditor();
    shell::sendKeysOnceFocused(main_.txtedit(), keys);
}

} // namespace wizards
