#pragma once
// What a wizard dialog's Ok types: the inputs are checked against what the
// compiler accepts, then the variant of the head and language is filled in.
#include <variant>

#include <QString>
#include <QStringList>

#include "wizards/dialog_table.hpp"

namespace wizards {

struct Refusal {
    int input = 0;    // index of the offending input
    QString message;  // shown in a message box
};

struct Composition {
    // The whole key string: statement, tabs and comment when ticked, Enter.
    QString keys;
};

// values: the text of each input, in the order of description.inputs.
std::variant<Composition, Refusal> composeStatement(const DialogDescription& description, const QString& head,
                                                    const QStringList& values, bool portuguese, bool comment);

// The checked form of one value ("2.50", "07"), or the refusal's message.
struct CheckedValue {
    bool accepted = false;
    QString text;  // the value to type, or the message
};
CheckedValue acceptedValue(const InputDescription& input, const QString& value, std::optional<double> tighterHigh = {});

} // namespace wizards
