/*
 * Implements the shared base of the emulator's peripheral windows and two helpers that name the
 * controls they create. Subclasses build their controls and route each user action through
 * command. command skips the action while refreshing_ is set or while modelLoaded() reports no
 * model. After an action runs, the changed callback runs. On the first close, the closed callback
 * runs once.
 */
#include "emulator/ui/peripheral_window.hpp"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

#include "emulator/ui/qt_services.hpp"

namespace emulator::ui {

PeripheralWindow::PeripheralWindow(Machine& machine, std::function<void()> changed, std::function<void()> closed,
                                   QWidget* parent)
    : QWidget(parent), machine_(machine), changed_(std::move(changed)), closed_(std::move(closed)) {}

void PeripheralWindow::closeEvent(QCloseEvent* event) {
    // std::exchange empties closed_ before calling it, so a second close event (the frame closing,
    // then the widget) never runs the callback twice.
    if (auto closed = std::exchange(closed_, nullptr)) closed();
    QWidget::closeEvent(event);
}

QPushButton* PeripheralWindow::makeCloseButton(const char* name, QWidget* parent) {
    auto* button = makeNamedButton(name, QStringLiteral("Fechar"), parent);
    // Closing through closeWindowOrFrame closes the MDI frame when there is one, so no empty frame
    // is left behind.
    connect(button, &QPushButton::clicked, this, [this] { closeWindowOrFrame(this); });
    return button;
}

void PeripheralWindow::command(const std::function<void(Machine&)>& action) {
    // This also keeps changed_ from running when the action was skipped.
    if (refreshing_ || !modelLoaded()) return;
    action(machine_);
    if (changed_) changed_();
}

QLabel* makeNamedLabel(const char* name, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    // The control's name is taken as UTF-8, so names with accents keep them.
    label->setObjectName(QString::fromUtf8(name));
    return label;
}

QPushButton* makeNamedButton(const char* name, const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromUtf8(name));
    return button;
}

} // namespace emulator::ui
