#pragma once
// Keystroke injection: a key string ("A%{=}5{ENTER}", "^{HOME}", "{DOWN 3}")
// becomes key events delivered, in order, to the widget that has the focus
// when they are delivered. sendKeys only queues them and returns; they are
// delivered from the event loop, so a key handler that sends keys sees them
// arrive after it has returned, behind any keys already waiting.
//
// Notation: characters stand for themselves except + ^ % ~ ( ) { }.
// "+", "^" and "%" hold Shift, Ctrl and Alt for the next key or for a group
// in parentheses ("+(ab)"); "~" is Enter; braces name a key ("{ENTER}",
// "{TAB}", "{HOME}", "{DOWN}", "{F3}" ...), escape a character ("{(}",
// "{%}", "{{}") and may carry a repeat count ("{TAB 2}"). Text that does not
// follow the notation (a lone "(" or an unclosed "{") is typed as it stands.
#include <vector>

#include <QKeyEvent>
#include <QString>

namespace shell {

struct KeyStroke {
    int key = 0;
    Qt::KeyboardModifiers modifiers;
    QString text;
    friend bool operator==(const KeyStroke&, const KeyStroke&) = default;
};

std::vector<KeyStroke> parseKeyString(const QString& keys);

// The text with every reserved character braced, so that it types itself.
QString escapeKeyText(const QString& text);

// Queues the keys for the focused widget.
void sendKeys(const QString& keys);

// Delivers every queued key now (the event loop does this on its own).
// While no widget has the focus the keys wait for one, up to two seconds.
void deliverQueuedKeys();

// Keys still waiting.
int queuedKeyCount();

} // namespace shell
