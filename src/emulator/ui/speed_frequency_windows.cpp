/*
 * Builds the speedometer and frequency-meter windows, each a view over its own model in the
 * machine. In the speedometer, the start and finish buttons run startTimedRun and finishTimedRun
 * through command. refresh copies button states, the three readings and the bar from the model.
 * When the model enables its timer, refresh starts Timer1. Each tick of Timer1 calls
 * animateSpeedometer and refreshes, and closing stops the timer. In the frequency meter, typed
 * frequencies go straight into the model, and refresh shows the model's frequency and blade count.
 */
#include "emulator/ui/speed_frequency_windows.hpp"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "emulator/machine/machine.hpp"
#include "emulator/machine/speedometer_window.hpp"
#include "emulator/ui/qt_services.hpp"
#include "emulator/ui/qt_text.hpp"

namespace emulator::ui {

SpeedometerWindow::SpeedometerWindow(Machine& machine, std::function<void()> changed, std::function<void()> closed,
                                     QWidget* parent)
    : DeviceWindow(machine, std::move(changed), std::move(closed), parent) {
    setWindowTitle(QStringLiteral("Velocímetro"));
    setObjectName(QStringLiteral("frmDebugVelocimetro"));
    auto* layout = new QVBoxLayout(scrollingPage(this));
    // The group box holds both sensor buttons side by side.
    auto* sensors = new QGroupBox(QStringLiteral("Sensores de Posição"), this);
    sensors->setObjectName(QStringLiteral("Frame1"));
    auto* sensorsLayout = new QHBoxLayout(sensors);
    btnInicio = namedButton(QStringLiteral("btnInicio"), QStringLiteral("Inicia a Medição"), sensors);
    btnFim = namedButton(QStringLiteral("btnFim"), QStringLiteral("Finaliza a Medição"), sensors);
    sensorsLayout->addWidget(btnInicio);
    sensorsLayout->addWidget(btnFim);
    layout->addWidget(sensors);

    auto* readings = new QFormLayout;
    // The three reading labels start empty; refresh fills them from the model.
    lbltempo = namedLabel(QStringLiteral("lbltempo"), {}, this);
    lblEspaco = namedLabel(QStringLiteral("lblEspaco"), {}, this);
    lblVelocidade = namedLabel(QStringLiteral("lblVelocidade"), {}, this);
    readings->addRow(namedLabel(QStringLiteral("Label5"), QStringLiteral("Tempo:"), this), lbltempo);
    readings->addRow(namedLabel(QStringLiteral("Label3"), QStringLiteral("Espaço Definido:"), this), lblEspaco);
    readings->addRow(namedLabel(QStringLiteral("Label1"), QStringLiteral("Velocidade:"), this), lblVelocidade);
    layout->addLayout(readings);
    pbVelocidade = new QProgressBar(this);
    pbVelocidade->setObjectName(QStringLiteral("pbVelocidade"));
    // The model's pbVelocidade is shown on a 0 to 100 scale with no percentage text.
    pbVelocidade->setRange(0, 100);
    pbVelocidade->setTextVisible(false);
    layout->addWidget(pbVelocidade);
    Command3 = closeButton(QStringLiteral("Command3"));
    layout->addWidget(Command3);

    Timer1.setInterval(kSpeedometerAnimationMs);
    // A tick that finds the model unloaded does nothing, and it does not stop the timer.
    connect(&Timer1, &QTimer::timeout, this, [this] {
        if (!machine_.speedometer_window.isLoaded()) return;
        animateSpeedometer(machine_);
        refresh();
    });
    // Both buttons go through command, so a click is ignored while no model is loaded.
    connect(btnInicio, &QPushButton::clicked, this, [this] { command(&startTimedRun); });
    connect(btnFim, &QPushButton::clicked, this, [this] { command(&finishTimedRun); });
    refresh();
}

void SpeedometerWindow::refresh() {
    const SpeedometerWindowModel* model = machine_.speedometer_window.get();
    if (!model) return;
    btnInicio->setEnabled(model->btnInicio_enabled);
    btnFim->setEnabled(model->btnFim_enabled);
    lbltempo->setText(toQt(model->lbltempo));
    lblEspaco->setText(toQt(model->lblEspaco));
    lblVelocidade->setText(toQt(model->lblVelocidade));
    pbVelocidade->setValue(model->pbVelocidade);
    // refresh only ever starts the timer. For example, the model turns timer1_enabled on, the next
    // refresh starts Timer1, and every 15 ms it animates until the window closes.
    if (model->timer1_enabled && !Timer1.isActive()) Timer1.start();
}

void SpeedometerWindow::closeEvent(QCloseEvent* event) {
    // The timer stops before the base close handling, so no further tick animates the machine once
    // the window is closing.
    Timer1.stop();
    DeviceWindow::closeEvent(event);
}

FrequencyWindow::FrequencyWindow(Machine& machine, std::function<void()> changed, std::function<void()> closed,
                                 QWidget* parent)
    : DeviceWindow(machine, std::move(changed), std::move(closed), parent) {
    setWindowTitle(QStringLiteral("Frequencímetro"));
    setObjectName(QStringLiteral("frmFrequencimetro"));
    auto* layout = new QVBoxLayout(scrollingPage(this));
    auto* form = new QFormLayout;
    txtFreq = new QLineEdit(this);
    txtFreq->setObjectName(QStringLiteral("txtFreq"));
    // The typed frequency is capped at five characters.
    txtFreq->setMaxLength(5);
    lblAletas = namedLabel(QStringLiteral("lblAletas"), {}, this);
    form->addRow(namedLabel(QStringLiteral("Label1"), QStringLiteral("Frequência:"), this), txtFreq);
    form->addRow(namedLabel(QStringLiteral("Label2"), QStringLiteral("Aletas:"), this), lblAletas);
    layout->addLayout(form);
    Command1 = closeButton(QStringLiteral("Command1"));
    layout->addWidget(Command1);
    connect(txtFreq, &QLineEdit::textEdited, this, [this](const QString& text) {
        // Each keystroke sets the model's txtFreq directly, without command, so no change callback
        // runs while typing.
        if (auto* model = machine_.frequency_window.get()) model->txtFreq.set(fromQt(text));
    });
    refresh();
}

void FrequencyWindow::refresh() {
    const FrequencyWindowModel* model = machine_.frequency_window.get();
    if (!model) return;
    // The box keeps its cursor, while the blade-count label is simply overwritten.
    setTextKeepingCursor(txtFreq, toQt(model->txtFreq.text()));
    lblAletas->setText(toQt(model->lblAletas));
}

} // namespace emulator::ui
