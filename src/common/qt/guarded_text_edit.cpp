/*
 * Both text boxes override Qt's two mime-data hooks so that each first asks holdsText. Only data
 * holding text reaches the base class; other data is refused by the check and inserts nothing.
 */
#include "common/qt/guarded_text_edit.hpp"

#include <QMimeData>

namespace commonqt {

// A null pointer counts as no text, so hasText is never called on it.
bool holdsText(const QMimeData* data) { return data != nullptr && data->hasText(); }

bool GuardedTextEdit::canInsertFromMimeData(const QMimeData* source) const {
    return holdsText(source) && QTextEdit::canInsertFromMimeData(source);
}

void GuardedTextEdit::insertFromMimeData(const QMimeData* source) {
    if (holdsText(source)) QTextEdit::insertFromMimeData(source);
}

bool GuardedPlainTextEdit::canInsertFromMimeData(const QMimeData* source) const {
    return holdsText(source) && QPlainTextEdit::canInsertFromMimeData(source);
}

void GuardedPlainTextEdit::insertFromMimeData(const QMimeData* source) {
    if (holdsText(source)) QPlainTextEdit::insertFromMimeData(source);
}

} // namespace commonqt
