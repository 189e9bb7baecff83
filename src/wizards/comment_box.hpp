#pragma once
// The framed comment boxes of the program header and the function block:
// lines of 54 characters, ";*", the text, blanks up to column 53, "*".
#include <QDate>
#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;

namespace shell {
class MainWindow;
}

namespace wizards {

// ";* * * ... *": a semicolon and 27 asterisks one blank apart.
QString commentBorderLine();
// ";*" + text + blanks to fill 51 columns (none when the text is longer) + "*".
QString commentContentLine(const QString& text);
inline const QString kVersionLine = QStringLiteral(";*Versão: 1.00                                       *");

// The key strings the comment box wizard sends: the header (name, developer,
// date, version) or the function block (name, comment); texts typed literally.
QString headerKeys(const QString& program, const QString& developer, const QDate& date);
QString functionBlockKeys(const QString& function, const QString& comment);

// frmWizardCabecalho: two labelled boxes of at most 45 characters; the
// caption of lbl1 decides between the header and the function block.
class CommentBoxDialog : public QDialog {
    Q_OBJECT
public:
    explicit CommentBoxDialog(shell::MainWindow& main);
    void setLabels(const QString& first, const QString& second);
    QLabel* lbl1() const { return lbl1_; }
    QLabel* lbl2() const { return lbl2_; }
    void ok();
    // The date of the header; the system's date unless a test sets one.
    QDate today;

private:
    shell::MainWindow& main_;
    QLabel* lbl1_;
    QLabel* lbl2_;
    QLineEdit* txtNomeProg_;
    QLineEdit* txtNomeDe_;
};

} // namespace wizards
