/*
 * Builds the Qt widgets for the A/D, comparator and D/A windows and keeps them in step with the
 * machine's window models. Each refresh reads its model and returns early when none exists. A
 * slider the user moves is sent to the machine through command with the matching move function.
 * refreshing_ is raised while refresh writes the slider, so the valueChanged that this write emits
 * is not taken for a user move.
 */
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

// Both sliders get the object name Slider1 and the range 0..255.
QSlider* makeStepsSlider(Qt::Orientation orientation, QWidget* parent) {
    auto* slider = new QSlider(orientation, parent);
    slider->setObjectName(QStringLiteral("Slider1"));
    slider->setRange(0, 255);
    return slider;
}

// Skips setValue when the position already matches, so no valueChanged is emitted for an unchanged
// value.
void setSliderQuietly(QSlider* slider, int value) {
    if (slider->value() != value) slider->setValue(value);
}

} // namespace

AdWindow::AdWindow(Machine& machine, std::function<void()> changed, std::function<void()> closed, QWidget* parent)
    : DeviceWindow(machine, std::move(changed), std::move(closed), parent) {
    setWindowTitle(QStringLiteral("A/D"));
    setObjectName(QStringLiteral("frmAD"));
    auto* layout = new QVBoxLayout(scrollingPage(this));
    Label1 = namedLabel(QStringLiteral("Label1"), QStringLiteral("Faixa 1"), this);
    Slider1 = makeStepsSlider(Qt::Horizontal, this);
    lblAd1 = namedLabel(QStringLiteral("lblAd1"), {}, this);
    Command1 = closeButton(QStringLiteral("Command1"));
    auto* row = new QHBoxLayout;
    row->addWidget(Label1);
    row->addWidget(Slider1, 1);
    row->addWidget(lblAd1);
    layout->addLayout(row);
    layout->addWidget(Command1);
    // Only the user's moves reach the machine. During refresh the flag drops the signal, so
    // writing the model's own value back does not issue a second move.
    connect(Slider1, &QSlider::valueChanged, this, [this](int value) {
        if (!refreshing_) command([value](Machine& m) { moveAdSlider(m, value); });
    });
    // The first refresh fills the widgets if the model already exists; otherwise they keep their
    // construction values until a later refresh.
    refresh();
}

void AdWindow::refresh() {
    const AdWindowModel* model = machine_.ad_window.get();
    if (!model) return;
    // The flag must stay raised until after setSliderQuietly, because the valueChanged handler
    // runs synchronously inside setValue.
    refreshing_ = true;
    setSliderQuietly(Slider1, model->slider_value);
    lblAd1->setText(toQt(model->lblAd1));
    refreshing_ = false;
}

ComparatorWindow::ComparatorWindow(Machine& machine, std::function<void()> changed, std::function<void()> closed,
                                   QWidget* parent)
    : DeviceWindow(machine, std::move(changed), std::move(closed), parent) {
    setWindowTitle(QStringLiteral("Comparador"));
    setObjectName(QStringLiteral("frmComparador"));
    auto* layout = new QGridLayout(scrollingPage(this));
    Slider1 = makeStepsSlider(Qt::Vertical, this);
    Slider1->setMinimumHeight(120);
    lblTensao = namedLabel(QStringLiteral("lblTensao"), {}, this);
    lblVref = namedLabel(QStringLiteral("lblVref"), {}, this);
    lblResultado = namedLabel(QStringLiteral("lblResultado"), {}, this);
    Command1 = closeButton(QStringLiteral("Command1"));
    // The slider spans rows 0 to 2 of column 0, the voltage, reference and result rows sit to its
    // right, and the close button takes the whole bottom row.
    layout->addWidget(Slider1, 0, 0, 3, 1);
    layout->addWidget(lblTensao, 0, 1);
    layout->addWidget(namedLabel(QStringLiteral("Label1"), QStringLiteral("V"), this), 0, 2);
    layout->addWidget(namedLabel(QStringLiteral("Label3"), QStringLiteral("Vref:"), this), 1, 1);
    layout->addWidget(lblVref, 1, 2);
    layout->addWidget(namedLabel(QStringLiteral("Label2"), QStringLiteral("V"), this), 1, 3);
    layout->addWidget(lblResultado, 2, 1, 1, 3);
    layout->addWidget(Command1, 3, 0, 1, 4);
    connect(Slider1, &QSlider::valueChanged, this, [this](int value) {
        // Same guard as the A/D slider: a change made during refresh is not sent back as a
        // comparator move.
        if (!refreshing_) command([value](Machine& m) { moveComparatorSlider(m, value); });
    });
    refresh();
}

void ComparatorWindow::refresh() {
    const ComparatorWindowModel* model = machine_.comparator_window.get();
    if (!model) return;
    refreshing_ = true;
    // The three labels are copied after the slider, all inside the refreshing_ window.
    setSliderQuietly(Slider1, model->slider_value);
    lblTensao->setText(toQt(model->lblTensao));
    lblVref->setText(toQt(model->lblVref));
    lblResultado->setText(toQt(model->lblResultado));
    refreshing_ = false;
}

OutputVoltageWindow::OutputVoltageWindow(Machine& machine, std::function<void()> changed, std::function<void()> closed,
                                         QWidget* parent)
    : DeviceWindow(machine, std::move(changed), std::move(closed), parent) {
    setWindowTitle(QStringLiteral("D/A"));
    setObjectName(QStringLiteral("frmOutTensao"));
    auto* layout = new QVBoxLayout(scrollingPage(this));
    auto* row = new QHBoxLayout;
    lblTensao = namedLabel(QStringLiteral("lblTensao"), {}, this);
    row->addWidget(namedLabel(QStringLiteral("Label1"), QStringLiteral("Tensão:"), this));
    row->addWidget(lblTensao, 1);
    layout->addLayout(row);
    Command1 = closeButton(QStringLiteral("Command1"));
    layout->addWidget(Command1);
    refresh();
}

// This window has no slider, so it needs no refreshing_ guard; only the voltage label is copied,
// and only when the model exists.
void OutputVoltageWindow::refresh() {
    if (const OutputVoltageWindowModel* model = machine_.output_voltage_window.get())
        lblTensao->setText(toQt(model->lblTensao));
}

} // namespace emulator::ui
