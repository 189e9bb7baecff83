/*
 * Shows each message as a modal box over the parent with only an OK button, and returns once the
 * user closes it.
 */
#include "shell/message_sink.hpp"

#include <QMessageBox>

namespace shell {

void DialogMessageSink::show(const QString& text, const QString& title, MessageIcon icon) {
    QMessageBox box(parent_);
    box.setText(text);
    box.setWindowTitle(title.isEmpty() ? kApplicationTitle : title);
    // Any icon other than Exclamation or Information shows no icon.
    box.setIcon(icon == MessageIcon::Exclamation   ? QMessageBox::Warning
                : icon == MessageIcon::Information ? QMessageBox::Information
                                                   : QMessageBox::NoIcon);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

} // namespace shell
