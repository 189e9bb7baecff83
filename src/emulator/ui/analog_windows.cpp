#include "emulator/ui/analog_windows.hpp"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include "emulator/machine/analog_windows.hpp"
#include "emulator/machine/machine.hpp"
#include "emulator/ui/qt_services.hpp"
#include "emulator/ui/qt_text.hpp"

namespace emulator::ui {

namespace {

QSlider* makeStepsSlider(Qt::Orientation orientation, QWidget* parent) {
    auto* slider = new QSlider(orientation, parent);
    slider->setObjectName(QStringLiteral("Slider1"));
    slider->setRange(0, 255);
    return slider;
}

void setSliderQuietly(QSlider* slider, int value) {
    if (slider->value() != value) slider->setValue(value);
}

} // namespace

AdWindow::AdWindow(Machine& machine, std::function<void()> changed, std::function<void()> closed, QWidget* parent)
    : PeripheralWindow(machine, std::move(changed), std::move(closed), parent) {
    setWindowTitle(QStringLiteral("A/D"));
    setObjectName(QStringLiteral("frmAD"));
    auto* layout = new QVBoxLayout(scrollingPage(this));
    Label1 = makeNamedLabel("Label1", QStringLiteral("Faixa 1"), this);
    Slider1 = makeStepsSlider(Qt::Horizontal, this);
    lblAd1 = makeNamedLabel("lblAd1", {}, this);
    Command1 = makeCloseButton("Command1", this);
    auto* row = new QHBoxLayout;
    row->addWidget(Label1);
    row->addWidget(Slider1, 1);
    row->addWidget(lblAd1);
    layout->addLayout(row);
    layout->addWidget(Command1);
    connect(Slider1, &QSlider::valueChanged, this,
            [this](int value) { command([value](Machine& m) { moveAdSlider(m, value); }); });
    refresh();
}

bool AdWindow::modelLoaded() const { return machine_.ad_window.isLoaded(); }

void AdWindow::refresh() {
    const AdWindowModel* model = machine_.ad_window.get();
    if (!model) return;
    refreshing_ = true;
    setSliderQuietly(Slider1, model->slider_value);
    lblAd1->setText(toQt(model->lblAd1));
    refreshing_ = false;
}

ComparatorWindow::ComparatorWindow(Machine& machine, std::function<void()> changed, std::function<void()> closed,
                                   QWidget* parent)
    : PeripheralWindow(machine, std::move(changed), std::move(closed), parent) {
    setWindowTitle(QStringLiteral("Comparador"));
    setObjectName(QStringLiteral("frmComparador"));
    auto* layout = new QGridLayout(scrollingPage(this));
    Slider1 = makeStepsSlider(Qt::Vertical, this);
    Slider1->setMinimumHeight(120);
    lblTensao = makeNamedLabel("lblTensao", {}, this);
    lblVref = makeNamedLabel("lblVref", {}, this);
    lblResultado = makeNamedLabel("lblResultado", {}, this);
    Command1 = makeCloseButton("Command1", this);
    layout->addWidget(Slider1, 0, 0, 3, 1);
    layout->addWidget(lblTensao, 0, 1);
    layout->addWidget(makeNamedLabel("Label1", QStringLiteral("V"), this), 0, 2);
    layout->addWidget(makeNamedLabel("Label3", QStringLiteral("Vref:"), this), 1, 1);
    layout->addWidget(lblVref, 1, 2);
    layout->addWidget(makeNamedLabel("Label2", QStringLiteral("V"), this), 1, 3);
    layout->addWidget(lblResultado, 2, 1, 1, 3);
    layout->addWidget(Command1, 3, 0, 1, 4);
    connect(Slider1, &QSlider::valueChanged, this,
            [this](int value) { command([value](Machine& m) { moveComparatorSlider(m, value); }); });
    refresh();
}

bool ComparatorWindow::modelLoaded() const { return machine_.comparator_window.isLoaded(); }

void ComparatorWindow::refresh() {
    const ComparatorWindowModel* model = machine_.comparator_window.get();
    if (!model) return;
    refreshing_ = true;
    setSliderQuietly(Slider1, model->slider_value);
    lblTensao->setText(toQt(model->lblTensao));
    lblVref->setText(toQt(model->lblVref));
    lblResultado->setText(toQt(model->lblResultado));
    refreshing_ = false;
}

OutputVoltageWindow::OutputVoltageWindow(Machine& machine, std::function<void()> changed, std::function<void()> closed,
                                         QWidget* parent)
    : PeripheralWindow(machine, std::move(changed), std::move(closed), parent) {
    setWindowTitle(QStringLiteral("D/A"));
    setObjectName(QStringLiteral("frmOutTensao"));
    auto* layout = new QVBoxLayout(scrollingPage(this));
    auto* row = new QHBoxLayout;
    lblTensao = makeNamedLabel("lblTensao", {}, this);
    row->addWidget(makeNamedLabel("Label1", QStringLiteral("Tensão:"), this));
    row->addWidget(lblTensao, 1);
    layout->addLayout(row);
    Command1 = makeCloseButton("Command1", this);
    layout->addWidget(Command1);
    refresh();
}

bool OutputVoltageWindow::modelLoaded() const { return machine_.output_voltage_window.isLoaded(); }

void OutputVoltageWindow::refresh() {
    if (const OutputVoltageWindowModel* model = machine_.output_voltage_window.get())
        lblTensao->setText(toQt(model->lblTensao));
}

} // namespace emulator::ui
