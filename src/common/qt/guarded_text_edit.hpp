#pragma once
// Text boxes that paste only data holding text. Qt 6.4's text controls end
// the program when a paste hands them data with no format at all, which is
// what the X11 clipboard and selection give while no program owns them; a
// paste or a drop of such data inserts nothing here. Every multi-line text
// box of the IDE is one of these; line edits need no guard, as they take
// only the clipboard's text. Data with no plain text (HTML alone, say) is
// refused too, which suits boxes that take plain text only.
#include <QPlainTextEdit>
#include <QTextEdit>

class QMimeData;

namespace commonqt {

// True when the data holds text to insert; a dropped file counts, its name
// being the text.
bool holdsText(const QMimeData* data);

class GuardedTextEdit : public QTextEdit {
    Q_OBJECT
public:
    using QTextEdit::QTextEdit;

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
};

class GuardedPlainTextEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
};

} // namespace commonqt
