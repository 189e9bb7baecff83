// The emulator's two windows that stand on their own beside the main
// window: the settings and the stopwatch's buttons.
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <tuple>

#include "emulator/machine/device_windows.hpp"
#include "emulator/machine/machine.hpp"
#include "emulator/ui/device_windows.hpp"
#include "emulator/ui/qt_services.hpp"
#include "emulator/ui/qt_text.hpp"

namespace emulator::ui {

ConfigWindow::ConfigWindow(Machine& machine, std::function<void()> changed, std::function<void()> closed)
    : DeviceWindow(machine, std::move(changed), std::move(closed)) {
    setWindowTitle(QStringLiteral("Configurações do Debug"));
    setObjectName(QStringLiteral("frmConfigDebug"));
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    auto* label1 = new QLabel(QStringLiteral("Tempo de Animação:"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    txtAnimacao = new QLineEdit(this);
    txtAnimacao->setObjectName(QStringLiteral("txtAnimacao"));
    // Typing is capped at five characters.
    txtAnimacao->setMaxLength(5);
    auto* label2 = new QLabel(QStringLiteral("ms"), this);
    label2->setObjectName(QStringLiteral("Label2"));
    row->addWidget(label1);
    row->addWidget(txtAnimacao);
    row->addWidget(label2);
    layout->addLayout(row);
    connect(txtAnimacao, &QLineEdit::textEdited, this, [this](const QString& text) {
        // The text is converted to Windows-1252 once, at the edit, and the lambda carries its own
        // copy into the machine action.
        command([value = fromQt(text)](Machine& m) { m.frmConfigDebug().txtAnimacao.set(value); });
    });
    // std::tie unpacks the two returned buttons into Command1 and Command2, in that order.
    // "Atualizar" is paired with updateAnimationTime.
    std::tie(Command1, Command2) =
        addCommandAndCloseButtons(layout, QStringLiteral("Atualizar"), &updateAnimationTime);
    // The box shows the model's value as soon as the window opens.
    refresh();
}

void ConfigWindow::refresh() {
    // Without a loaded config model, refresh changes nothing. Otherwise the box is updated only
    // when its text differs, which keeps the cursor.
    if (const ConfigWindowModel* model = machine_.config_window.get())
        setTextKeepingCursor(txtAnimacao, toQt(model->txtAnimacao.text()));
}

// The stopwatch is four buttons stacked vertically. The first three send a machine action through
// command, and the last closes the window.
StopwatchWindow::StopwatchWindow(Machine& machine, std::function<void()> changed, std::function<void()> closed)
    : DeviceWindow(machine, std::move(changed), std::move(closed)) {
    setWindowTitle(QStringLiteral("Cronômetro"));
    setObjectName(QStringLiteral("frmStopwatch"));
    auto* layout = new QVBoxLayout(this);
    Command1 = new QPushButton(QStringLiteral("Iniciar"), this);
    Command2 = new QPushButton(QStringLiteral("Parar"), this);
    Command3 = new QPushButton(QStringLiteral("Limpar"), this);
    Command4 = closeButton(QStringLiteral("Command4"));
    // The initializer list keeps the fields' order, so the counter numbers the buttons 1 to 4 and
    // each name matches its field. Command4 gets the same name closeButton gave it.
    int number = 1;
    for (QPushButton* button : {Command1, Command2, Command3, Command4}) {
        button->setObjectName(QStringLiteral("Command%1").arg(number++));
        // Buttons stretch to the window's width but keep their height.
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        layout->addWidget(button);
    }
    // Each of the three buttons runs its own stopwatch action on the machine.
    connect(Command1, &QPushButton::clicked, this, [this] { command(&startStopwatch); });
    connect(Command2, &QPushButton::clicked, this, [this] { command(&stopStopwatch); });
    connect(Command3, &QPushButton::clicked, this, [this] { command(&clearStopwatch); });
}

} // namespace emulator::ui
