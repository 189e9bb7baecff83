/*
 * Builds the small device windows as Qt views over the machine's per-window models. DeviceWindow
 * holds the machine, a changed callback and a closed callback. Its command() runs a user action on
 * the machine and then calls changed, so that every view refreshes. Each subclass's refresh()
 * reads its model and pushes the values into the widgets. Edits flow back through command(). While
 * refresh() runs, refreshing_ is set so that the widgets' own change signals do not write the
 * shown values back. Closing a window calls closed at most once, and after that command() ignores
 * every action.
 */
#include "emulator/ui/device_windows.hpp"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <tuple>

#include "emulator/machine/device_windows.hpp"
#include "emulator/machine/machine.hpp"
#include "emulator/ui/qt_services.hpp"
#include "emulator/ui/qt_text.hpp"

namespace emulator::ui {

namespace {

// The LEDs' fill colours as host numbers (red in the low byte).
constexpr int kLed1DarkGreen = 128 << 8;
// 192 sits in the low byte alone, so only red is set. The LED above is 128 << 8, which is 32768:
// 128 in the byte above red, with red at zero.
constexpr int kLed2Red = 192;

} // namespace

// The parent widget takes ownership of the label through Qt's parent-child tree. The object name
// matches the control's field name in the window.
QLabel* namedLabel(const QString& name, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

QPushButton* namedButton(const QString& name, const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    return button;
}

DeviceWindow::DeviceWindow(Machine& machine, std::function<void()> changed, std::function<void()> closed,
                           QWidget* parent)
    : QWidget(parent), machine_(machine), changed_(std::move(changed)), closed_(std::move(closed)) {}

// std::exchange clears closed_ before calling it. A second close event therefore cannot call it
// again, and command() treats the window as closed from this point on.
void DeviceWindow::closeEvent(QCloseEvent* event) {
    if (auto closed = std::exchange(closed_, nullptr)) closed();
    QWidget::closeEvent(event);
}

// The lambda captures this, and this window is the connection's context, so the connection is
// dropped when the window is destroyed.
QPushButton* DeviceWindow::closeButton(const QString& name) {
    QPushButton* button = namedButton(name, QStringLiteral("Fechar"), this);
    connect(button, &QPushButton::clicked, this, [this] { closeWindowOrFrame(this); });
    return button;
}

QPushButton* DeviceWindow::addCloseButtonLast(QVBoxLayout* layout) {
    QPushButton* button = closeButton(QStringLiteral("Command1"));
    layout->addWidget(button);
    layout->addStretch();  // tiled into more room, the controls stay together
    return button;
}

// action is a plain function pointer copied into the click slot. Because it goes through
// command(), it runs only while the model is live and is always followed by a refresh of all
// views.
std::pair<QPushButton*, QPushButton*> DeviceWindow::addCommandAndCloseButtons(QVBoxLayout* layout,
                                                                                const QString& caption,
                                                                                void (*action)(Machine&)) {
    QPushButton* commandButton = namedButton(QStringLiteral("Command1"), caption, this);
    connect(commandButton, &QPushButton::clicked, this, [this, action] { command(action); });
    QPushButton* close = closeButton(QStringLiteral("Command2"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(commandButton);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    return {commandButton, close};
}

// Every user edit and command button passes through here. closed_ doubles as the live flag, so a
// signal that arrives after closing leaves the machine unchanged.
void DeviceWindow::command(const std::function<void(Machine&)>& action) {
    if (!closed_) return;  // closed: its model is gone
    action(machine_);
    // changed_ may be empty. In that case the machine still changes, but no view is refreshed.
    if (changed_) changed_();
}

FlagWindow::FlagWindow(Machine& machine, std::function<void()> changed, std::function<void()> closed)
    : DeviceWindow(machine, std::move(changed), std::move(closed)) {
    setWindowTitle(QStringLiteral("Flag"));
    setObjectName(QStringLiteral("frmDebugFlag"));
    auto* layout = new QVBoxLayout(scrollingPage(this));
    Frame1 = new QGroupBox(QStringLiteral("Controle dos Flags"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* grid = new QGridLayout(Frame1);
    // k runs from 0 to 7, while names and captions count from 1. For example, k = 5 gives chkFlag6
    // at row 5/4 = 1, column 5%4 = 1.
    for (int k = 0; k < 8; ++k) {
        auto*& box = chkFlag[static_cast<std::size_t>(k)];
        box = new QCheckBox(QStringLiteral("Flag%1").arg(k + 1), Frame1);
        box->setObjectName(QStringLiteral("chkFlag%1").arg(k + 1));
        grid->addWidget(box, k / 4, k % 4);  // flags 1 to 4, then 5 to 8
        connect(box, &QCheckBox::toggled, this, [this, k](bool checked) {
            // setChecked in refresh() also emits toggled. Without this return, each refresh would
            // run a command, call changed, and refresh every view again from inside a refresh.
            if (refreshing_) return;
            // The model stores each flag as 1 or 0 rather than as a bool.
            command([k, checked](Machine& m) { m.frmDebugFlag().chkFlag[static_cast<std::size_t>(k)] = checked ? 1 : 0; });
        });
    }
    layout->addWidget(Frame1);
    Command1 = addCloseButtonLast(layout);
    // Shows the model as it stands at construction. Like the other refresh() methods, it does
    // nothing when the model is absent.
    refresh();
}

void FlagWindow::refresh() {
    const FlagWindowModel* model = machine_.flag_window.get();
    // With no model the widgets keep their last values.
    if (!model) return;
    refreshing_ = true;
    for (std::size_t k = 0; k < chkFlag.size(); ++k) chkFlag[k]->setChecked(model->chkFlag[k] != 0);
    refreshing_ = false;
}

LedWindow::LedWindow(Machine& machine, std::function<void()> changed, std::function<void()> closed)
    : DeviceWindow(machine, std::move(changed), std::move(closed)) {
    setWindowTitle(QStringLiteral("Leds"));
    setObjectName(QStringLiteral("frmDebugLeds"));
    auto* layout = new QVBoxLayout(scrollingPage(this));
    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* grid = new QGridLayout(frame);
    led1 = new OutputLampWidget(frame);
    led1->setObjectName(QStringLiteral("led1"));
    led2 = new OutputLampWidget(frame);
    led2->setObjectName(QStringLiteral("led2"));
    grid->addWidget(led1, 0, 0, Qt::AlignCenter);
    grid->addWidget(led2, 0, 1, Qt::AlignCenter);
    grid->addWidget(namedLabel(QStringLiteral("Label1"), QStringLiteral("Led1"), frame), 1, 0, Qt::AlignCenter);
    grid->addWidget(namedLabel(QStringLiteral("Label2"), QStringLiteral("Led2"), frame), 1, 1, Qt::AlignCenter);
    layout->addWidget(frame);
    Command1 = addCloseButtonLast(layout);
    refresh();
}

// Each LED's colour is fixed here. Only its visibility comes from the model, so an off LED is not
// filled.
void LedWindow::refresh() {
    const LedWindowModel* model = machine_.led_window.get();
    if (!model) return;
    led1->setLamp(model->led1_visible, kLed1DarkGreen);
    led2->setLamp(model->led2_visible, kLed2Red);
}

CounterWindow::CounterWindow(Machine& machine, std::function<void()> changed, std::function<void()> closed)
    : DeviceWindow(machine, std::move(changed), std::move(closed)) {
    setWindowTitle(QStringLiteral("Contador"));
    setObjectName(QStringLiteral("frmDebugContador"));
    auto* layout = new QVBoxLayout(scrollingPage(this));
    auto* row = new QHBoxLayout;
    row->addWidget(namedLabel(QStringLiteral("Label1"), QStringLiteral("Contador:"), this));
    txtContador = new QLineEdit(this);
    txtContador->setObjectName(QStringLiteral("txtContador"));
    row->addWidget(txtContador);
    layout->addLayout(row);
    // textEdited fires only on user edits, not on setText. Unlike the flag boxes, this handler
    // therefore needs no refreshing_ guard.
    connect(txtContador, &QLineEdit::textEdited, this, [this](const QString& text) {
        command([count = fromQt(text)](Machine& m) { m.frmDebugContador().txtContador = count; });
    });
    // countDown runs on the machine through command(). All views then refresh, and the box shows
    // the model's new count.
    std::tie(Command1, Command2) = addCommandAndCloseButtons(layout, QStringLiteral("Contar"), &countDown);
    layout->addStretch();
    refresh();
}

void CounterWindow::refresh() {
    // Each keystroke runs a command and then a refresh of this same box, so the text is written
    // back while the user is still typing. That is why this uses the helper rather than setText.
    if (const CounterWindowModel* model = machine_.counter_window.get())
        setTextKeepingCursor(txtContador, toQt(model->txtContador));
}

PwmWindow::PwmWindow(Machine& machine, std::function<void()> changed, std::function<void()> closed)
    : DeviceWindow(machine, std::move(changed), std::move(closed)) {
    setWindowTitle(QStringLiteral("PWM"));
    setObjectName(QStringLiteral("frmDebugPWM"));
    auto* layout = new QVBoxLayout(scrollingPage(this));
    lblPorcentagem = namedLabel(QStringLiteral("lblPorcentagem"), QString(), this);
    lblPorcentagem->setAlignment(Qt::AlignCenter);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    // The percentage is shown by lblPorcentagem instead of by the bar.
    ProgressBar1->setTextVisible(false);
    layout->addWidget(lblPorcentagem);
    layout->addWidget(ProgressBar1);
    Command1 = addCloseButtonLast(layout);
    refresh();
}

void PwmWindow::refresh() {
    const PwmWindowModel* model = machine_.pwm_window.get();
    if (!model) return;
    lblPorcentagem->setText(toQt(model->lblPorcentagem));
    // The range is set first because QProgressBar ignores a value outside its current range. For
    // example, with a bar still at 0..100 and a model of 0..200 holding 150, calling setValue(150)
    // first would leave the old value.
    if (ProgressBar1->minimum() != model->progress_min || ProgressBar1->maximum() != model->progress_max)
        ProgressBar1->setRange(model->progress_min, model->progress_max);
    ProgressBar1->setValue(model->progress_value);
}

PhoneWindow::PhoneWindow(Machine& machine, std::function<void()> changed, std::function<void()> closed)
    : DeviceWindow(machine, std::move(changed), std::move(closed)) {
    setWindowTitle(QStringLiteral("Chamar Telefone"));
    setObjectName(QStringLiteral("frmDebugPhone"));
    auto* layout = new QVBoxLayout(scrollingPage(this));
    Frame1 = new QGroupBox(QStringLiteral("Telefone..."), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* frameLayout = new QVBoxLayout(Frame1);
    lblTelefone = namedLabel(QStringLiteral("lblTelefone"), QString(), Frame1);
    lblTelefone->setMinimumWidth(160);
    frameLayout->addWidget(lblTelefone);
    layout->addWidget(Frame1);
    Command1 = addCloseButtonLast(layout);
    refresh();
}

void PhoneWindow::refresh() {
    // With no model, the label keeps the last number it showed.
    if (const PhoneWindowModel* model = machine_.phone_window.get()) lblTelefone->setText(toQt(model->lblTelefone));
}

} // namespace emulator::ui
