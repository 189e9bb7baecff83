#pragma once
// The wizard dialogs as data: their inputs with what each accepts, and the
// statements they type, one variant per head (window caption). A statement
// is a key string in which "@N" stands for the value of input N, escaped so
// that it types itself, and "#N" for that value's first character.
#include <optional>
#include <span>

namespace wizards {

enum class InputKind { List, Text };

// The fixed items a dialog's load puts in a list.
enum class ListFill {
    None,           // filled by the opener, or a text box
    Lines,          // "1", "2"
    Registers,      // "a%" .. "h%"
    Inputs,         // "1" .. "6"
    Outputs,        // "1" .. "6", "led1", "led2"
    Characters,     // "0" .. "9", "A" .. "Z", "a" .. "z"
    OneTo255,
    ZeroTo255,
    ZeroTo100,
};

// What an input must hold before anything is typed.
enum class Accepts {
    Anything,       // any text but the empty one; a high above 0 caps its length
    Unread,         // whatever it holds: the statement does not use it
    WholeNumber,    // digits, within [low, high]
    Number,         // the numeric test, within [low, high]
    Voltage,        // a number from low to high, typed with two decimals ("2.50")
    TwoDigits,      // a whole number within [low, high], typed with two digits ("07")
};

struct InputDescription {
    const char* name;
    const char* label;
    InputKind kind;
    ListFill fill = ListFill::None;
    int maxLength = 0;  // text boxes; 0: no limit
    Accepts accepts = Accepts::Anything;
    double low = 0;
    double high = 0;
    const char* emptyMessage = nullptr;    // null: the out-of-range message
    const char* invalidMessage = nullptr;  // not a number; null: the out-of-range message
    const char* labelName = nullptr;       // object name of its label, where one is named
};

struct Variant {
    const char* head;        // null: any head not matched before
    const char* english;     // null: the choice is refused
    const char* portuguese;  // null: the English text
    const char* comment;
    const char* whenFirstStartsWith = nullptr;  // applies only to such a value of input 1
    std::optional<double> firstAtMost = {};     // a tighter upper limit of input 1
};

struct DialogDescription {
    const char* name;
    const char* caption;  // at design time; empty: set by the opener
    std::span<const InputDescription> inputs;
    std::span<const Variant> variants;
    const char* commentCaption = "Comentar?";
    bool enterBeforeComment = false;  // frmTerm: Enter, then the comment
    bool checkBottomUp = false;       // frmIfDate: year, month, day
    bool buttonsFirst = false;        // frmIfSwitch: Ok has the focus at opening
};

inline constexpr const char* kOutOfRange = "Entrada está fora da faixa!";

std::span<const DialogDescription> dialogDescriptions();
const DialogDescription* findDialogDescription(const char* name);

} // namespace wizards
