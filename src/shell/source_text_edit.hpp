#pragma once
// txtedit: the rich-text control of the editor. Every character it is given
// as a key (typed or injected) passes the colouring state machine first; an
// Enter queues the automatic tab. The text converts to and from the
// coloured document of the .vko file.
#include "common/qt/guarded_text_edit.hpp"
#include "shell/rich_text.hpp"
#include "shell/typing_colour.hpp"

namespace shell {

class SourceTextEdit : public commonqt::GuardedTextEdit {
    Q_OBJECT
public:
    explicit SourceTextEdit(QWidget* parent = nullptr);

    rtf::Document richText() const;
    // Replaces the whole text; the insertion colour becomes black.
    void setRichText(const rtf::Document& document);

    // Finds the text from the position, whole words only and in any letter
    // case; a hit becomes the selection. The hit's position, or -1.
    int findWholeWord(const QString& text, int from);

    // Zero-based line of the caret (the selection's start).
    int caretLine() const;

    // The colour given to the selection or, with none, to the next typed text.
    void setInsertionColour(const QColor& colour);

    const TypingColourMachine& typing() const { return typing_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Characters composed through an input method (dead keys for ã, ç ...)
    // are typed characters too.
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    // Runs the colouring rules for one typed character; true when it asks
    // for the automatic tab.
    bool typed(char32_t character);

    TypingColourMachine typing_;
};

QColor toQColor(rtf::Colour colour);

} // namespace shell
