/*
 * Shows a text file decoded from Windows-1252 in an unwrapped, editable box, in bold dark red,
 * above a Fechar button. Edits stay in the box, and nothing writes them back.
 */
#include "shell/ascii_window.hpp"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/cp1252.hpp"
#include "common/file_io.hpp"
#include "common/qt/guarded_text_edit.hpp"

namespace shell {

AsciiWindow::AsciiWindow(const QString& asciiPath, QWidget* parent)
    : ToolWindow(QStringLiteral("frmAscii"), QStringLiteral("Ascii"), parent) {
    txtAscii_ = new commonqt::GuardedPlainTextEdit(this);
    txtAscii_->setObjectName(QStringLiteral("txtAscii"));
    txtAscii_->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtAscii_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtAscii_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The style hint lets Qt choose another sans serif font when MS Sans Serif is absent.
    QFont font(QStringLiteral("MS Sans Serif"), 12, QFont::Bold);
    font.setStyleHint(QFont::SansSerif);
    txtAscii_->setFont(font);
    QPalette colours = txtAscii_->palette();
    colours.setColor(QPalette::Text, QColor(192, 0, 0));
    txtAscii_->setPalette(colours);

    // The file's own bytes, line breaks included; a table that cannot be
    // read is simply empty.
    const auto bytes = fileio::readFile(asciiPath.toStdString());
    // A failed read leaves the box empty and shows no message.
    if (bytes) {
        QString text = QString::fromStdString(cp1252::toUtf8(*bytes));
        // Each CR LF pair becomes a single \n, so every line break in the box is one character.
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        txtAscii_->setPlainText(text);
    }

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(closeButton(QStringLiteral("Fechar"), QStringLiteral("Command1")));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(txtAscii_);
    layout->addLayout(buttons);
    resize(520, 460);
}

} // namespace shell
