#include "shell/source_text_edit.hpp"

#include <QKeyEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "shell/key_injection.hpp"

namespace shell {

namespace {

rtf::Colour fromQColor(const QColor& colour) {
    return {static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
            static_cast<std::uint8_t>(colour.blue())};
}

rtf::Colour colourOf(const QTextCharFormat& format) {
    if (format.foreground().style() == Qt::NoBrush) return rtf::kBlack;
    return fromQColor(format.foreground().color());
}

std::u32string toU32(const QString& text) {
    std::u32string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    for (const auto c : text.toUcs4()) out.push_back(c == 0x2028 || c == 0x2029 ? U'\n' : static_cast<char32_t>(c));
    return out;
}

QColor colourFor(ColourChange change) {
    switch (change) {
    case ColourChange::Blue:
        return toQColor(rtf::kBlue);
    case ColourChange::Red:
        return toQColor(rtf::kRed);
    default:
        return toQColor(rtf::kBlack);
    }
}

} // namespace

QColor toQColor(rtf::Colour colour) { return QColor(colour.red, colour.green, colour.blue); }

SourceTextEdit::SourceTextEdit(QWidget* parent) : GuardedTextEdit(parent) {
    setObjectName("txtedit");
    setAcceptRichText(false);
    setLineWrapMode(QTextEdit::NoWrap);
    setTabChangesFocus(false);
}

rtf::Document SourceTextEdit::richText() const {
    rtf::Document document;
    for (QTextBlock block = this->document()->begin(); block.isValid(); block = block.next()) {
        if (block != this->document()->begin()) document.append(U"\n", rtf::kBlack);
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.isValid()) document.append(toU32(fragment.text()), colourOf(fragment.charFormat()));
        }
    }
    return document;
}

void SourceTextEdit::setRichText(const rtf::Document& document) {
    QTextDocument* doc = this->document();
    doc->setUndoRedoEnabled(false);
    clear();
    QTextCursor cursor(doc);
    cursor.beginEditBlock();
    QTextCharFormat format = currentCharFormat();
    for (const rtf::Run& run : document.runs) {
        format.setForeground(toQColor(run.colour));
        cursor.insertText(QString::fromUcs4(run.text.data(), static_cast<qsizetype>(run.text.size())), format);
    }
    cursor.endEditBlock();
    doc->setUndoRedoEnabled(true);
    moveCursor(QTextCursor::Start);
    setTextColor(toQColor(rtf::kBlack));
}

int SourceTextEdit::findWholeWord(const QString& text, int from) {
    if (text.isEmpty()) return -1;
    const QTextCursor hit = document()->find(text, std::max(0, from), QTextDocument::FindWholeWords);
    if (hit.isNull()) return -1;
    setTextCursor(hit);
    return hit.selectionStart();
}

int SourceTextEdit::caretLine() const {
    const QTextCursor cursor = textCursor();
    return document()->findBlock(cursor.selectionStart()).blockNumber();
}

void SourceTextEdit::setInsertionColour(const QColor& colour) { setTextColor(colour); }

bool SourceTextEdit::typed(char32_t character) {
    const KeyOutcome outcome = typing_.onCharacter(character);
    if (outcome.colour != ColourChange::None) setInsertionColour(colourFor(outcome.colour));
    return outcome.queueTab;
}

void SourceTextEdit::inputMethodEvent(QInputMethodEvent* event) {
    // A composed string arrives as one insertion; each of its characters
    // passes the rules, and the last colour they set applies to all of it.
    for (const auto code : event->commitString().toUcs4())
        if (typed(code)) sendKeys(QStringLiteral("{TAB}"));
    QTextEdit::inputMethodEvent(event);
}

void SourceTextEdit::keyPressEvent(QKeyEvent* event) {
    // Delete comes with a character of its own on some platforms, but it
    // types nothing, like the caret keys.
    const auto codes = event->key() == Qt::Key_Delete ? QList<uint>() : event->text().toUcs4();
    if (codes.size() == 1 && typed(codes.front())) sendKeys(QStringLiteral("{TAB}"));
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter) {
        QTextEdit::keyPressEvent(event);
        return;
    }
    // The new line goes on in the colour the line break was typed in, not in
    // that of the text the break pushed down to it.
    const QTextCharFormat insertion = currentCharFormat();
    if (event->modifiers() != Qt::NoModifier && event->modifiers() != Qt::KeypadModifier) {
        // Every Enter is a new line of the program, never a soft line break.
        QKeyEvent plain(event->type(), Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QTextEdit::keyPressEvent(&plain);
        event->setAccepted(plain.isAccepted());
    } else {
        QTextEdit::keyPressEvent(event);
    }
    setCurrentCharFormat(insertion);
}

} // namespace shell
