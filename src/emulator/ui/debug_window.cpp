/*
 * Builds the program debug window over the machine's DebugWindowModel: input checkboxes, painted
 * output lamps, display, reception and transmission boxes, run buttons and two timers. Button
 * clicks and timer ticks go through command, which runs a machine function and then calls changed.
 * refresh copies the model into the widgets while refreshing_ is raised, so the signals this copy
 * raises do not write back into the model. Text the user types into the boxes goes straight into
 * the model. closeEvent stops both timers and calls closed only once.
 */
#include "emulator/ui/debug_window.hpp"

#include <utility>

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/qt/guarded_text_edit.hpp"
#include "emulator/machine/emulator_window.hpp"
#include "emulator/machine/instruction_set.hpp"
#include "emulator/machine/machine.hpp"
#include "emulator/ui/qt_services.hpp"
#include "emulator/ui/qt_text.hpp"

namespace emulator::ui {

namespace {

// The machine keeps colours as the host's BGR numbers (red in the low byte).
QColor fromHostColour(int colour) { return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF); }

} // namespace

// The 18-pixel minimum leaves a 16-pixel circle after the 2-pixel margin used in paintEvent.
OutputLampWidget::OutputLampWidget(QWidget* parent) : QWidget(parent) { setMinimumSize(18, 18); }

// Repaints only when the visibility or the colour actually changes, so a refresh on every tick
// does not repaint unchanged lamps.
void OutputLampWidget::setLamp(bool visible, int fillColour) {
    if (visible == visible_ && fillColour == fill_colour_) return;
    visible_ = visible;
    fill_colour_ = fillColour;
    update();
}

void OutputLampWidget::paintEvent(QPaintEvent*) {
    if (!visible_) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The fill is read as a host BGR number: kColourGreen 65280 (0x00FF00) gives green, and
    // kColourRed 255 gives red.
    painter.setBrush(fromHostColour(fill_colour_));
    painter.setPen(Qt::black);
    // The circle's diameter is the shorter side less 2, and the circle is centred; e.g. a 30x18
    // widget gets a 16-pixel circle at (7, 1).
    const int side = std::min(width(), height()) - 2;
    painter.drawEllipse((width() - side) / 2, (height() - side) / 2, side, side);
}

DebugWindow::DebugWindow(Machine& machine, std::function<void()> changed, std::function<void()> closed, QWidget* parent)
    : QWidget(parent), machine_(machine), changed_(std::move(changed)), closed_(std::move(closed)) {
    setWindowTitle(QStringLiteral("Debugação do Programa"));
    setObjectName(QStringLiteral("frmDebug"));
    buildControls();
    // Timer1 is the run-mode timer; its interval and on/off state are taken from the model in
    // refresh.
    connect(&Timer1, &QTimer::timeout, this, [this] { command(&runTimerTick); });
    Timer2.setInterval(kTickIntervalMs);
    // Timer2 is started here at kTickIntervalMs, and refresh stops it again if the model's
    // timer2_enabled is false.
    connect(&Timer2, &QTimer::timeout, this, [this] { command(&runDeviceTick); });
    Timer2.start();
    refresh();
}

void DebugWindow::buildControls() {
    auto* layout = new QGridLayout(scrollingPage(this));

    auto* inputs = new QGroupBox(QStringLiteral("Entradas"), this);
    auto* inputsLayout = new QVBoxLayout(inputs);
    for (int k = 0; k < 6; ++k) {
        entrada[k] = new QCheckBox(QStringLiteral("Entrada %1").arg(k + 1), inputs);
        entrada[k]->setObjectName(QStringLiteral("entrada%1").arg(k + 1));
        inputsLayout->addWidget(entrada[k]);
        // The check value is written straight into the model, not through command, so no step runs
        // and changed is not called; the guard stops refresh's own setChecked from echoing back.
        connect(entrada[k], &QCheckBox::toggled, this, [this, k](bool checked) {
            if (refreshing_ || !machine_.debug_window.isLoaded()) return;
            machine_.debug_window.get()->entrada[static_cast<std::size_t>(k)] = checked ? 1 : 0;
        });
    }
    layout->addWidget(inputs, 0, 0);

    auto* outputs = new QGroupBox(QStringLiteral("Saídas"), this);
    auto* outputsLayout = new QGridLayout(outputs);
    for (int k = 0; k < 6; ++k) {
        out[k] = new OutputLampWidget(outputs);
        out[k]->setObjectName(QStringLiteral("out%1").arg(k + 1));
        // Each lamp sits in row 0 above its number label in row 1; the Limpar button spans all six
        // columns of row 2.
        outputsLayout->addWidget(out[k], 0, k, Qt::AlignCenter);
        outputsLayout->addWidget(new QLabel(QString::number(k + 1), outputs), 1, k, Qt::AlignCenter);
    }
    Command8 = new QPushButton(QStringLiteral("Limpar"), outputs);
    outputsLayout->addWidget(Command8, 2, 0, 1, 6);
    layout->addWidget(outputs, 0, 1);

    auto* display = new QGroupBox(QStringLiteral("Display"), this);
    auto* displayLayout = new QVBoxLayout(display);
    txtDisplay1 = new QLineEdit(display);
    txtDisplay2 = new QLineEdit(display);
    QFont mono(QStringLiteral("Monospace"));
    mono.setStyleHint(QFont::TypeWriter);
    txtDisplay1->setFont(mono);
    txtDisplay2->setFont(mono);
    Command7 = new QPushButton(QStringLiteral("Limpar"), display);
    displayLayout->addWidget(txtDisplay1);
    displayLayout->addWidget(txtDisplay2);
    displayLayout->addWidget(Command7);
    layout->addWidget(display, 1, 0, 1, 2);
    connect(txtDisplay1, &QLineEdit::textEdited, this,
            [this](const QString& text) {
                // textEdited is emitted only for user edits, not for text set in code, so these
                // handlers need no refreshing_ check.
                if (auto* model = machine_.debug_window.get()) model->txtDisplay1 = fromQt(text);
            });
    connect(txtDisplay2, &QLineEdit::textEdited, this,
            [this](const QString& text) {
                if (auto* model = machine_.debug_window.get()) model->txtDisplay2 = fromQt(text);
            });

    auto* reception = new QGroupBox(QStringLiteral("Recepção de Dados"), this);
    auto* receptionLayout = new QHBoxLayout(reception);
    receptionLayout->addWidget(new QLabel(QStringLiteral("Caractere:"), reception));
    txtRecepcao = new QLineEdit(reception);
    // One character, like the model's LimitedText limit of 1; the received-character test compares
    // only this box's first byte.
    txtRecepcao->setMaxLength(1);
    receptionLayout->addWidget(txtRecepcao);
    layout->addWidget(reception, 2, 0);
    connect(txtRecepcao, &QLineEdit::textEdited, this,
            [this](const QString& text) {
                if (auto* model = machine_.debug_window.get()) model->txtRecepcao.set(fromQt(text));
            });

    auto* transmission = new QGroupBox(QStringLiteral("Transmissão de Dados"), this);
    auto* transmissionLayout = new QVBoxLayout(transmission);
    txtTxData = new commonqt::GuardedPlainTextEdit(transmission);
    txtTxData->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtTxData->setMaximumHeight(60);
    Command6 = new QPushButton(QStringLiteral("Limpar"), transmission);
    transmissionLayout->addWidget(txtTxData);
    transmissionLayout->addWidget(Command6);
    layout->addWidget(transmission, 2, 1);
    connect(txtTxData, &QPlainTextEdit::textChanged, this, [this] {
        // textChanged also fires for setPlainText, hence the refreshing_ check. shown_tx_data_ is
        // updated as well, so the next refresh sees no difference and does not reset the box.
        if (auto* model = machine_.debug_window.get(); model && !refreshing_) {
            model->txtTxData = fromQt(txtTxData->toPlainText());
            shown_tx_data_ = model->txtTxData;
        }
    });

    auto* commands = new QGroupBox(QStringLiteral("Comando"), this);
    auto* commandsLayout = new QHBoxLayout(commands);
    // Command5 has no caption here; refresh sets it from the model's command5_caption, which
    // switches between the run and stop texts.
    Command5 = new QPushButton(commands);
    Command4 = new QPushButton(QStringLiteral("Recarregar Programa"), commands);
    commandsLayout->addWidget(Command5);
    commandsLayout->addWidget(Command4);
    layout->addWidget(commands, 3, 0, 1, 2);

    auto* buttons = new QHBoxLayout;
    cmdExecutar = new QPushButton(QStringLiteral("Executar Passo a Passo "), this);
    Command1 = new QPushButton(QStringLiteral("Reiniciar / Resetar"), this);
    Command2 = new QPushButton(QStringLiteral("Parar"), this);
    Command3 = new QPushButton(QStringLiteral("Fechar"), this);
    for (QPushButton* button : {cmdExecutar, Command1, Command2, Command3}) buttons->addWidget(button);
    layout->addLayout(buttons, 4, 0, 1, 2);

    lblEstado = new QLabel(this);
    layout->addWidget(lblEstado, 5, 0, 1, 2);

    const std::pair<QObject*, const char*> named[] = {
        {txtDisplay1, "txtDisplay1"}, {txtDisplay2, "txtDisplay2"}, {txtRecepcao, "txtRecepcao"},
        {txtTxData, "txtTxData"},     {lblEstado, "lblEstado"},     {cmdExecutar, "cmdExecutar"},
        {Command1, "Command1"},       {Command2, "Command2"},       {Command3, "Command3"},
        {Command4, "Command4"},       {Command5, "Command5"},       {Command6, "Command6"},
        {Command7, "Command7"},       {Command8, "Command8"},       {&Timer1, "Timer1"},
        {&Timer2, "Timer2"},
    };
    // Gives every control and both timers its object name from one table.
    for (const auto& [control, name] : named) control->setObjectName(QString::fromLatin1(name));

    // Each button routes through command, so a click does nothing while no model is loaded, and
    // changed follows every action.
    connect(cmdExecutar, &QPushButton::clicked, this, [this] { command(&Executar); });
    connect(Command1, &QPushButton::clicked, this, [this] { command(&resetProgram); });
    connect(Command2, &QPushButton::clicked, this, [this] { command(&stopRunMode); });
    connect(Command4, &QPushButton::clicked, this, [this] { command(&reloadProgram); });
    connect(Command5, &QPushButton::clicked, this, [this] { command(&toggleRunMode); });
    connect(Command6, &QPushButton::clicked, this, [this] { command(&clearTransmitBox); });
    connect(Command7, &QPushButton::clicked, this, [this] { command(&clearDisplay); });
    connect(Command8, &QPushButton::clicked, this, [this] { command(&clearOutputs); });
    // Fechar does not go through command, so it works whether or not the model is loaded.
    connect(Command3, &QPushButton::clicked, this, [this] { closeWindowOrFrame(this); });
}

void DebugWindow::command(const std::function<void(Machine&)>& action) {
    // Clicks, keys and ticks are ignored once the model has been discarded.
    if (!machine_.debug_window.isLoaded()) return;
    // A step that waits lets events in: the window may close meanwhile.
    const auto changed = changed_;
    // changed is copied before action runs, so the call after it does not depend on this window's
    // members staying intact.
    action(machine_);
    if (changed) changed();
}

void DebugWindow::refresh() {
    const DebugWindowModel* model = machine_.debug_window.get();
    if (!model) return;
    refreshing_ = true;
    // Six inputs and six lamps, the sizes of the model's arrays.
    for (std::size_t k = 0; k < 6; ++k) {
        entrada[k]->setChecked(model->entrada[k] != 0);
        out[k]->setLamp(model->out[k].visible, model->out[k].fill_colour);
    }
    // setTextKeepingCursor is used for the line edits so that a refresh does not move the caret
    // while the user types.
    setTextKeepingCursor(txtDisplay1, toQt(model->txtDisplay1));
    setTextKeepingCursor(txtDisplay2, toQt(model->txtDisplay2));
    setTextKeepingCursor(txtRecepcao, toQt(model->txtRecepcao.text()));
    // The transmit box is rewritten only when the model's text differs from what was last shown,
    // because setPlainText would reset the cursor and scroll position on every refresh.
    if (model->txtTxData != shown_tx_data_) {
        shown_tx_data_ = model->txtTxData;
        txtTxData->setPlainText(toQt(shown_tx_data_));
    }
    lblEstado->setText(QString::fromStdString(model->lblEstado));
    Command5->setText(QString::fromStdString(model->command5_caption));
    // Setting an interval starts a running timer over: only a new one is set,
    // or the refresh at every tick would keep a long interval from ending.
    if (model->timer1_interval > 0 && Timer1.interval() != model->timer1_interval)
        Timer1.setInterval(model->timer1_interval);
    // Each timer starts only if stopped and stops only if running, so an active timer is not
    // restarted by every refresh.
    if (model->timer1_enabled && !Timer1.isActive()) Timer1.start();
    if (!model->timer1_enabled && Timer1.isActive()) Timer1.stop();
    if (model->timer2_enabled && !Timer2.isActive()) Timer2.start();
    if (!model->timer2_enabled && Timer2.isActive()) Timer2.stop();
    refreshing_ = false;
}

void DebugWindow::keyPressEvent(QKeyEvent* event) {
    int keyCode = 0;
    // F7 and F16 map to the machine's key codes; any other key goes to QWidget's default handling.
    if (event->key() == Qt::Key_F7) keyCode = kKeyF7;
    else if (event->key() == Qt::Key_F16) keyCode = kKeyReset;
    // With no model loaded even these keys go to the default handler; otherwise the event is
    // accepted so it does not propagate.
    if (keyCode != 0 && machine_.debug_window.isLoaded()) {
        command([keyCode](Machine& machine) { emulatorKeyDown(machine, keyCode); });
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void DebugWindow::closeEvent(QCloseEvent* event) {
    Timer1.stop();
    Timer2.stop();
    // std::exchange empties closed_ before the call, so a second close event finds nothing to
    // call.
    if (auto closed = std::exchange(closed_, nullptr)) closed();
    QWidget::closeEvent(event);
}

} // namespace emulator::ui
