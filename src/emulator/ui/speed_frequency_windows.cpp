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
    : PeripheralWindow(machine, std::move(changed), std::move(closed), parent) {
    setWindowTitle(QStringLiteral("Velocímetro"));
    setObjectName(QStringLiteral("frmDebugVelocimetro"));
    auto* layout = new QVBoxLayout(scrollingPage(this));
    auto* sensors = new QGroupBox(QStringLiteral("Sensores de Posição"), this);
    sensors->setObjectName(QStringLiteral("Frame1"));
    auto* sensorsLayout = new QHBoxLayout(sensors);
    btnInicio = makeNamedButton("btnInicio", QStringLiteral("Inicia a Medição"), sensors);
    btnFim = makeNamedButton("btnFim", QStringLiteral("Finaliza a Medição"), sensors);
    sensorsLayout->addWidget(btnInicio);
    sensorsLayout->addWidget(btnFim);
    layout->addWidget(sensors);

    auto* readings = new QFormLayout;
    lbltempo = makeNamedLabel("lbltempo", {}, this);
    lblEspaco = makeNamedLabel("lblEspaco", {}, this);
    lblVelocidade = makeNamedLabel("lblVelocidade", {}, this);
    readings->addRow(makeNamedLabel("Label5", QStringLiteral("Tempo:"), this), lbltempo);
    readings->addRow(makeNamedLabel("Label3", QStringLiteral("Espaço Definido:"), this), lblEspaco);
    readings->addRow(makeNamedLabel("Label1", QStringLiteral("Velocidade:"), this), lblVelocidade);
    layout->addLayout(readings);
    pbVelocidade = new QProgressBar(this);
    pbVelocidade->setObjectName(QStringLiteral("pbVelocidade"));
    pbVelocidade->setRange(0, 100);
    pbVelocidade->setTextVisible(false);
    layout->addWidget(pbVelocidade);
    Command3 = makeCloseButton("Command3", this);
    layout->addWidget(Command3);

    Timer1.setInterval(kSpeedometerAnimationMs);
    connect(&Timer1, &QTimer::timeout, this, [this] {
        if (!modelLoaded()) return;
        animateSpeedometer(machine_);
        refresh();
    });
    connect(btnInicio, &QPushButton::clicked, this, [this] { command(&startTimedRun); });
    connect(btnFim, &QPushButton::clicked, this, [this] { command(&finishTimedRun); });
    refresh();
}

bool SpeedometerWindow::modelLoaded() const { return machine_.speedometer_window.isLoaded(); }

void SpeedometerWindow::refresh() {
    const SpeedometerWindowModel* model = machine_.speedometer_window.get();
    if (!model) return;
    btnInicio->setEnabled(model->btnInicio_enabled);
    btnFim->setEnabled(model->btnFim_enabled);
    lbltempo->setText(toQt(model->lbltempo));
    lblEspaco->setText(toQt(model->lblEspaco));
    lblVelocidade->setText(toQt(model->lblVelocidade));
    pbVelocidade->setValue(model->pbVelocidade);
    if (model->timer1_enabled && !Timer1.isActive()) Timer1.start();
}

void SpeedometerWindow::closeEvent(QCloseEvent* event) {
    Timer1.stop();
    PeripheralWindow::closeEvent(event);
}

FrequencyWindow::FrequencyWindow(Machine& machine, std::function<void()> changed, std::function<void()> closed,
                                 QWidget* parent)
    : PeripheralWindow(machine, std::move(changed), std::move(closed), parent) {
    setWindowTitle(QStringLiteral("Frequencímetro"));
    setObjectName(QStringLiteral("frmFrequencimetro"));
    auto* layout = new QVBoxLayout(scrollingPage(this));
    auto* form = new QFormLayout;
    txtFreq = new QLineEdit(this);
    txtFreq->setObjectName(QStringLiteral("txtFreq"));
    txtFreq->setMaxLength(5);
    lblAletas = makeNamedLabel("lblAletas", {}, this);
    form->addRow(makeNamedLabel("Label1", QStringLiteral("Frequência:"), this), txtFreq);
    form->addRow(makeNamedLabel("Label2", QStringLiteral("Aletas:"), this), lblAletas);
    layout->addLayout(form);
    Command1 = makeCloseButton("Command1", this);
    layout->addWidget(Command1);
    connect(txtFreq, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (auto* model = machine_.frequency_window.get()) model->txtFreq.set(fromQt(text));
    });
    refresh();
}

bool FrequencyWindow::modelLoaded() const { return machine_.frequency_window.isLoaded(); }

void FrequencyWindow::refresh() {
    const FrequencyWindowModel* model = machine_.frequency_window.get();
    if (!model) return;
    setTextKeepingCursor(txtFreq, toQt(model->txtFreq.text()));
    lblAletas->setText(toQt(model->lblAletas));
}

} // namespace emulator::ui
