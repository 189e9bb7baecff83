/*
 * Turns key strings into KeyStroke lists and delivers them as synthetic key press and release
 * events to whichever widget has the focus. parseKeyString handles the +, ^ and % prefixes,
 * parenthesised groups, braced key names with repeat counts, and ~ for Enter. sendKeys appends to
 * one process-wide queue, drained from the event loop by a zero-delay timer. When no widget has
 * the focus, delivery retries every 10 ms and drops the whole queue after two seconds.
 */
#include "shell/key_injection.hpp"

#include <array>
#include <chrono>
#include <deque>
#include <optional>

#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace shell {

namespace {

struct NamedKey {
    const char* name;
    int key;
    const char* text;
};

// Names are matched in any case. The text is what the key event carries and is empty for keys that
// type nothing; BS, BKSP and BACKSPACE share one key.
constexpr std::array<NamedKey, 27> kNamedKeys = {{
    {"ENTER", Qt::Key_Return, "\r"},
    {"TAB", Qt::Key_Tab, "\t"},
    {"HOME", Qt::Key_Home, ""},
    {"END", Qt::Key_End, ""},
    {"UP", Qt::Key_Up, ""},
    {"DOWN", Qt::Key_Down, ""},
    {"LEFT", Qt::Key_Left, ""},
    {"RIGHT", Qt::Key_Right, ""},
    {"PGUP", Qt::Key_PageUp, ""},
    {"PGDN", Qt::Key_PageDown, ""},
    {"BS", Qt::Key_Backspace, "\b"},
    {"BKSP", Qt::Key_Backspace, "\b"},
    {"BACKSPACE", Qt::Key_Backspace, "\b"},
    {"DEL", Qt::Key_Delete, ""},
    {"DELETE", Qt::Key_Delete, ""},
    {"INS", Qt::Key_Insert, ""},
    {"INSERT", Qt::Key_Insert, ""},
    {"ESC", Qt::Key_Escape, "\x1b"},
    {"ESCAPE", Qt::Key_Escape, "\x1b"},
    {"F1", Qt::Key_F1, ""},
    {"F2", Qt::Key_F2, ""},
    {"F3", Qt::Key_F3, ""},
    {"F4", Qt::Key_F4, ""},
    {"F5", Qt::Key_F5, ""},
    {"F7", Qt::Key_F7, ""},
    {"F10", Qt::Key_F10, ""},
    {"F12", Qt::Key_F12, ""},
}};

Qt::KeyboardModifiers modifierOf(QChar c) {
    if (c == '+') return Qt::ShiftModifier;
    if (c == '^') return Qt::ControlModifier;
    if (c == '%') return Qt::AltModifier;
    return Qt::NoModifier;
}

KeyStroke characterStroke(QChar c, Qt::KeyboardModifiers modifiers) {
    KeyStroke stroke;
    stroke.modifiers = modifiers;
    if (c == '\r' || c == '\n') {
        stroke.key = Qt::Key_Return;
        stroke.text = "\r";
        return stroke;
    }
    if (c == '\t') {
        stroke.key = Qt::Key_Tab;
        stroke.text = "\t";
        return stroke;
    }
    const QChar upper = c.toUpper();
    // ASCII characters use their uppercase code as the key, so 'a' and 'A' both give Qt::Key_A;
    // other characters get key 0 and rely on the text.
    stroke.key = upper.unicode() < 0x80 ? upper.unicode() : 0;
    // With Ctrl, '@' to '_' map to control characters, e.g. 'c' → 'C' (0x43) & 0x1F = 0x03; with
    // Alt nothing is typed; Shift uppercases the text.
    if (modifiers & Qt::ControlModifier)
        stroke.text = upper.unicode() >= '@' && upper.unicode() <= '_' ? QString(QChar(upper.unicode() & 0x1F)) : QString();
    else if (modifiers & Qt::AltModifier)
        stroke.text = QString();
    else
        stroke.text = (modifiers & Qt::ShiftModifier) ? QString(upper) : QString(c);
    return stroke;
}

// The keys named inside braces; nothing when the content is no key.
std::optional<std::vector<KeyStroke>> bracedKeys(const QString& content, Qt::KeyboardModifiers modifiers) {
    if (content.isEmpty()) return std::nullopt;
    QString name = content;
    int repeat = 1;
    // Only the last blank splits off a count: "DOWN 5" gives DOWN five times. A non-number, or a
    // count outside 0 to 10000, stays part of the name, so "DOWN 20000" matches no key.
    const int blank = content.lastIndexOf(' ');
    if (blank > 0) {
        bool ok = false;
        const int count = content.mid(blank + 1).toInt(&ok);
        if (ok && count >= 0 && count <= 10000) {
            name = content.left(blank);
            repeat = count;
        }
    }
    std::optional<KeyStroke> stroke;
    // A single character is typed as itself, which is how "{+}" types a plus sign; a count of 0
    // gives an empty list that still counts as a key.
    if (name.size() == 1) {
        stroke = characterStroke(name[0], modifiers);
    } else {
        const QString upperName = name.toUpper();
        for (const NamedKey& named : kNamedKeys) {
            if (upperName == QLatin1String(named.name)) {
                stroke = KeyStroke{named.key, modifiers, QString::fromLatin1(named.text)};
                break;
            }
        }
    }
    // On no match parseKeyString types the '{' as a plain character and carries on after it.
    if (!stroke) return std::nullopt;
    return std::vector<KeyStroke>(static_cast<std::size_t>(repeat), *stroke);
}

// How long keys wait for a window to take the focus (a window that was just
// activated gets it a moment later) before they are given up.
constexpr std::chrono::milliseconds kFocusWait{2000};
constexpr std::chrono::milliseconds kFocusRetry{10};

class KeyQueue {
public:
    void add(std::vector<KeyStroke> strokes) {
        for (KeyStroke& stroke : strokes) queue_.push_back(std::move(stroke));
        // The zero delay defers delivery to the event loop, so sendKeys returns before any key
        // arrives.
        if (!queue_.empty()) schedule(std::chrono::milliseconds(0));
    }

    void deliver() {
        scheduled_ = false;
        // Keys queued while delivering (the editor's automatic tab) join the
        // end of the queue and are delivered in this same round.
        while (!queue_.empty()) {
            // The target is looked up again for every stroke, because a key press may move the
            // focus.
            QWidget* target = QApplication::focusWidget();
            if (!target) {
                waitForFocus();
                return;
            }
            waitingSince_.reset();
            const KeyStroke stroke = queue_.front();
            queue_.pop_front();
            QKeyEvent press(QEvent::KeyPress, stroke.key, stroke.modifiers, stroke.text);
            QCoreApplication::sendEvent(target, &press);
            QKeyEvent release(QEvent::KeyRelease, stroke.key, stroke.modifiers, stroke.text);
            // The release goes to whichever widget has the focus after the press, which may be
            // another one; with no focus it is dropped.
            if (QWidget* still = QApplication::focusWidget()) QCoreApplication::sendEvent(still, &release);
        }
    }

    int size() const { return static_cast<int>(queue_.size()); }

private:
    void schedule(std::chrono::milliseconds after) {
        // At most one timer is pending; deliver clears the flag first so it can schedule again.
        if (scheduled_) return;
        scheduled_ = true;
        // The lambda captures this, which holds because the queue is a function-level static that
        // outlives the timer.
        QTimer::singleShot(after, [this] { deliver(); });
    }

    // No widget has the focus, typically while the window that is to receive
    // the keys is still being activated: the keys wait for it, for a while.
    void waitForFocus() {
        const auto now = std::chrono::steady_clock::now();
        if (!waitingSince_) waitingSince_ = now;
        // After two seconds without a focus widget every queued key is dropped, not just the
        // first.
        if (now - *waitingSince_ >= kFocusWait) {
            queue_.clear();
            waitingSince_.reset();
            return;
        }
        schedule(kFocusRetry);
    }

    std::deque<KeyStroke> queue_;
    bool scheduled_ = false;
    std::optional<std::chrono::steady_clock::time_point> waitingSince_;
};

// One queue for the whole process, created on first use.
KeyQueue& keyQueue() {
    static KeyQueue queue;
    return queue;
}

} // namespace

std::vector<KeyStroke> parseKeyString(const QString& keys) {
    std::vector<KeyStroke> strokes;
    // modifiers applies to the next key only; groupModifiers applies to every key inside a
    // parenthesised group.
    Qt::KeyboardModifiers modifiers;
    Qt::KeyboardModifiers groupModifiers;
    bool inGroup = false;
    auto held = [&] { return modifiers | groupModifiers; };
    for (int i = 0; i < keys.size(); ++i) {
        const QChar c = keys[i];
        // A prefix sign as the last character is typed as itself: "a+" types 'a' then '+'.
        if (const Qt::KeyboardModifiers m = modifierOf(c); m != Qt::NoModifier && i + 1 < keys.size()) {
            modifiers |= m;
            continue;
        }
        // "(" opens a group only right after a prefix and with a ")" somewhere later: "+(ab)"
        // types A and B, both shifted. Otherwise it is typed as itself.
        if (c == '(' && modifiers != Qt::NoModifier && !inGroup && keys.indexOf(')', i + 1) > 0) {
            inGroup = true;
            groupModifiers = modifiers;
            modifiers = Qt::NoModifier;
            continue;
        }
        if (c == ')' && inGroup) {
            inGroup = false;
            groupModifiers = Qt::NoModifier;
            continue;
        }
        if (c == '{') {
            // "{}}" escapes the closing brace itself.
            const int close = keys.mid(i + 1, 2) == "}}" ? i + 2 : keys.indexOf('}', i + 1);
            if (close > i) {
                if (auto braced = bracedKeys(keys.mid(i + 1, close - i - 1), held())) {
                    strokes.insert(strokes.end(), braced->begin(), braced->end());
                    // Only the one-key prefix is cleared; a group's modifiers stay in force.
                    modifiers = Qt::NoModifier;
                    i = close;
                    continue;
                }
            }
        }
        // '~' types Enter with whatever modifiers are held.
        strokes.push_back(c == '~' ? characterStroke('\r', held()) : characterStroke(c, held()));
        modifiers = Qt::NoModifier;
    }
    return strokes;
}

QString escapeKeyText(const QString& text) {
    // Each reserved character is wrapped in braces so parseKeyString types it literally: "a+b"
    // becomes "a{+}b".
    static const QString reserved = QStringLiteral("+^%~(){}[]");
    QString escaped;
    for (const QChar c : text) {
        if (reserved.contains(c)) {
            escaped += '{';
            escaped += c;
            escaped += '}';
        } else {
            escaped += c;
        }
    }
    return escaped;
}

void sendKeys(const QString& keys) { keyQueue().add(parseKeyString(keys)); }

// Drains the queue at once instead of waiting for the timer; the pending timer still fires later
// and finds the queue empty.
void deliverQueuedKeys() { keyQueue().deliver(); }

int queuedKeyCount() { return keyQueue().size(); }

} // namespace shell
