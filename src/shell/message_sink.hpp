#pragma once
// Message boxes go through one sink, so tests can record them instead of
// blocking on a dialog.
#include <QString>

#include "compiler/compile_host.hpp"

class QWidget;

namespace shell {

using compiler::MessageIcon;

// The title of plain message boxes.
inline const QString kApplicationTitle = QStringLiteral("Orvane IDE");

class MessageSink {
public:
    virtual ~MessageSink() = default;
    // An empty title means the application's own title.
    virtual void show(const QString& text, const QString& title = {}, MessageIcon icon = MessageIcon::None) = 0;
};

// Modal message boxes with an OK button, over the given parent.
class DialogMessageSink : public MessageSink {
public:
    explicit DialogMessageSink(QWidget* parent) : parent_(parent) {}
    void show(const QString& text, const QString& title, MessageIcon icon) override;

private:
    QWidget* parent_;
};

} // namespace shell
