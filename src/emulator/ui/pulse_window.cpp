/*
 * Builds the pulse-counter window: a "Contagem:" box and a "Contar" button above a close button.
 * Typing writes the count straight into the pulse_window model without going through command.
 * "Contar" runs countPulse through command. refresh copies the model's count back into the box
 * whenever the model exists.
 */
#include "emulator/ui/pulse_window.hpp"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "emulator/machine/machine.hpp"
#include "emulator/machine/pulse_counter.hpp"
#include "emulator/ui/qt_services.hpp"
#include "emulator/ui/qt_text.hpp"

namespace emulator::ui {

PulseWindow::PulseWindow(Machine& machine, std::function<void()> changed, std::function<void()> closed,
                         QWidget* parent)
    : DeviceWindow(machine, std::move(changed), std::move(closed), parent) {
    setWindowTitle(QStringLiteral("Contador de Pulsos"));
    setObjectName(QStringLiteral("frmDebugPulsos"));
    // The controls sit on a scrolling page, so a small tiled frame scrolls instead of squeezing
    // them.
    auto* layout = new QVBoxLayout(scrollingPage(this));
    auto* row = new QHBoxLayout;
    txtContagem = new QLineEdit(this);
    txtContagem->setObjectName(QStringLiteral("txtContagem"));
    row->addWidget(namedLabel(QStringLiteral("Label1"), QStringLiteral("Contagem:"), this));
    // The stretch factor of 1 gives the box all spare width in the row, beside its fixed label.
    row->addWidget(txtContagem, 1);
    layout->addLayout(row);
    auto* buttons = new QHBoxLayout;
    Command1 = namedButton(QStringLiteral("Command1"), QStringLiteral("Contar"), this);
    Command2 = closeButton(QStringLiteral("Command2"));
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    layout->addLayout(buttons);
    connect(txtContagem, &QLineEdit::textEdited, this, [this](const QString& text) {
        // Each keystroke is converted to Windows-1252 bytes and stored only while the model
        // exists. It bypasses command, so no change callback runs per keystroke.
        if (auto* model = machine_.pulse_window.get()) model->txtContagem = fromQt(text);
    });
    connect(Command1, &QPushButton::clicked, this, [this] { command(&countPulse); });
    refresh();
}

void PulseWindow::refresh() {
    // With no model loaded, refresh leaves the box's text as it was.
    if (const PulseWindowModel* model = machine_.pulse_window.get())
        setTextKeepingCursor(txtContagem, toQt(model->txtContagem));
}

} // namespace emulator::ui
