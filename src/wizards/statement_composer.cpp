/*
 * Turns a dialog's input texts into the key string its Ok types. composeStatement picks the
 * variant for the head and the first input, and checks each input through acceptedValue, with the
 * first input's limit narrowed by that variant. It then fills in the pattern of the chosen
 * language and adds the comment and Enter in the dialog's order.
 */
#include "wizards/statement_composer.hpp"

#include <algorithm>
#include <cmath>

#include "common/conversions.hpp"
#include "shell/key_injection.hpp"

namespace wizards {

namespace {

// The first match wins: a variant applies when its head is null or equal and its prefix test, if
// any, holds. For "led2" under the Osc head, this picks the led entry above the out(...) one.
const Variant* variantFor(const DialogDescription& description, const QString& head, const QString& first) {
    for (const Variant& variant : description.variants) {
        if (variant.head && head != QString::fromUtf8(variant.head)) continue;
        if (variant.whenFirstStartsWith && !first.startsWith(QString::fromUtf8(variant.whenFirstStartsWith))) continue;
        return &variant;
    }
    return nullptr;
}

// Only ASCII digits pass; a sign, point or blank is refused, and so is empty text.
bool allDigits(const QString& text) {
    if (text.isEmpty()) return false;
    for (const QChar c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

// "@N" becomes value N escaped, "#N" its first character escaped.
QString fill(const char* pattern, const QStringList& values) {
    const QString text = QString::fromUtf8(pattern);
    QString out;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if ((c == '@' || c == '#') && i + 1 < text.size() && text[i + 1].isDigit()) {
            // Only one digit is read, so N runs from 1 to 9, and an index past the values types
            // nothing.
            const int index = text[i + 1].digitValue() - 1;
            const QString value = index >= 0 && index < values.size() ? values[index] : QString();
            out += shell::escapeKeyText(c == '@' ? value : value.left(1));
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

CheckedValue acceptedValue(const InputDescription& input, const QString& value, std::optional<double> tighterHigh) {
    const CheckedValue outOfRange{false, QString::fromUtf8(kOutOfRange)};
    const CheckedValue invalid = input.invalidMessage ? CheckedValue{false, QString::fromUtf8(input.invalidMessage)}
                                                      : outOfRange;
    const auto typed = [](const QString& text) { return CheckedValue{true, text}; };
    // Unread is tested before the empty check, so an empty unread box still passes.
    if (input.accepts == Accepts::Unread) return typed(value);
    if (value.isEmpty()) return input.emptyMessage ? CheckedValue{false, QString::fromUtf8(input.emptyMessage)} : outOfRange;
    const double high = tighterHigh ? std::min(*tighterHigh, input.high) : input.high;
    const std::string bytes = value.toStdString();
    switch (input.accepts) {
    case Accepts::Anything:
        // Here high is a length cap: with 255, a 256-character string is refused.
        if (input.high > 0 && value.size() > input.high) return outOfRange;
        return typed(value);
    case Accepts::Unread:
        return typed(value);
    case Accepts::WholeNumber:
    case Accepts::TwoDigits: {
        if (!allDigits(value)) return invalid;
        const double number = value.toDouble();
        if (number < input.low || number > high) return outOfRange;
        // WholeNumber types the text as entered, so "007" stays "007", while TwoDigits retypes it,
        // so "7" becomes "07".
        if (input.accepts == Accepts::TwoDigits)
            return typed(QStringLiteral("%1").arg(static_cast<int>(number), 2, 10, QChar('0')));
        return typed(value);
    }
    case Accepts::Number: {
        if (!conv::isNumeric(bytes)) return invalid;
        const double number = conv::leadingValue(bytes);
        if (number < input.low || number > high) return outOfRange;
        return typed(value);
    }
    case Accepts::Voltage: {
        // A comma counts as the decimal point, as the compiler reads it.
        QString dotted = value;
        dotted.replace(',', '.');
        const std::string dottedBytes = dotted.toStdString();
        if (!conv::isNumeric(dottedBytes)) return invalid;
        const double volts = conv::leadingValue(dottedBytes);
        // After the range test, the value is cut to hundredths. The 1e-9 keeps 2.3, whose product
        // is 229.99999..., from dropping to 2.29, and "2,567" becomes "2.56", cut rather than
        // rounded.
        if (!(volts >= input.low && volts <= high)) return outOfRange;
        // The compiler reads one digit, a point and two digits.
        return typed(QString::number(std::floor(volts * 100 + 1e-9) / 100, 'f', 2));
    }
    }
    // This is reached only for an Accepts value outside the listed enumerators.
    return outOfRange;
}

std::variant<Composition, Refusal> composeStatement(const DialogDescription& description, const QString& head,
                                                    const QStringList& values, bool portuguese, bool comment) {
    const int count = static_cast<int>(description.inputs.size());
    const QString first = values.isEmpty() ? QString() : values.first();
    const Variant* variant = variantFor(description, head, first);

    // Missing values are padded with empty strings, so every input is checked and an absent one
    // meets its empty rule.
    QStringList accepted = values;
    while (accepted.size() < count) accepted << QString();
    for (int step = 0; step < count; ++step) {
        // With checkBottomUp the last input is checked first, which decides whose message a
        // refusal carries.
        const int i = description.checkBottomUp ? count - 1 - step : step;
        // Only the first input is narrowed, and only when a variant matched: Aletas with "75"
        // meets min(60, 255) and is refused.
        const std::optional<double> tighter = i == 0 && variant ? variant->firstAtMost : std::nullopt;
        const CheckedValue checked = acceptedValue(description.inputs[static_cast<std::size_t>(i)], accepted[i], tighter);
        if (!checked.accepted) return Refusal{i, checked.text};
        accepted[i] = checked.text;
    }
    // A head that names no statement types an empty line.
    if (!variant) return Composition{QStringLiteral("{ENTER}")};
    // A variant with no English text is a refused choice, reported against input index 0 with the
    // out-of-range message.
    if (!variant->english) return Refusal{0, QString::fromUtf8(kOutOfRange)};

    const char* pattern = portuguese && variant->portuguese ? variant->portuguese : variant->english;
    QString keys = fill(pattern, accepted);
    const QString commentKeys = QStringLiteral("{TAB}{TAB}") + shell::escapeKeyText(QString::fromUtf8(variant->comment));
    // With enterBeforeComment the comment follows the Enter on the next line; otherwise it sits
    // two tabs after the statement.
    if (description.enterBeforeComment) {
        keys += QStringLiteral("{ENTER}");
        if (comment) keys += commentKeys;
    } else {
        if (comment) keys += commentKeys;
        keys += QStringLiteral("{ENTER}");
    }
    return Composition{keys};
}

} // namespace wizards
