/*
 * Builds the window for the parallel-port I/O panels and drives its ParallelPanel model. The
 * window holds an outputs box, where each of the four rows has a label, a lamp and that output's
 * buttons from the layout, then an inputs box with four lamps, then the close button. A button
 * click, the poll timer and runUnbound all go the same way: they call the model, copy its lamps to
 * the widgets with showLamps, and then check unusable(). When the port cannot be used,
 * reportUnusable stops the poll and greys the buttons. The poll timer starts only from Form_Load.
 */
#include "panels/parallel_windows.hpp"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "panels/panel_shapes.hpp"
#include "panels/protocol/panel_texts.hpp"

namespace panels {

namespace {

// Width and height of every lamp, in pixels.
constexpr int kLampPixels = 18;

QColor qColour(Colour colour) { return QColor(colour.red, colour.green, colour.blue); }

// The final return is reached only for a value outside the three enumerators.
QString actionCaption(OutputAction action) {
    switch (action) {
    case OutputAction::On: return QStringLiteral("Ligar");
    case OutputAction::Reverse: return QStringLiteral("Inverter");
    case OutputAction::Off: return QStringLiteral("Desligar");
    }
    return {};
}

// Each lamp starts hidden and dark red. showLamps sets its colour and whether it shows.
LampShape* lamp(const QString& name, QWidget* parent) {
    auto* made = new LampShape(name, qColour(kLampDarkRed), parent);
    made->setFixedSize(kLampPixels, kLampPixels);
    // A lamp keeps its place while dark, so that the buttons do not move.
    QSizePolicy policy = made->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    made->setSizePolicy(policy);
    made->hide();
    return made;
}

} // namespace

ParallelPanelWindow::ParallelPanelWindow(const ParallelLayout& layout, ParallelPort& port,
                                         std::function<void(const QString&)> message)
    : PanelWindow(QString::fromLatin1(layout.windowName), QString::fromLatin1(layout.caption)), model_(layout, port),
      port_(port), message_(std::move(message)) {
    auto* outputs = new QGroupBox(QStringLiteral("Saídas"), this);
    auto* outputGrid = new QGridLayout(outputs);
    for (int i = 0; i < 4; ++i) {
        outputGrid->addWidget(new QLabel(QStringLiteral("OUT %1").arg(i + 1), outputs), i, 0);
        outputLamps_[static_cast<std::size_t>(i)] = lamp(QStringLiteral("shOut%1").arg(i + 1), outputs);
        outputGrid->addWidget(outputLamps_[static_cast<std::size_t>(i)], i, 1);
    }
    // The next free column of each output row. Column 0 holds the label and column 1 the lamp. The
    // Paralela's three buttons on row 0 therefore land in columns 2, 3 and 4, in layout order.
    // row.output must be 0 to 3.
    std::array<int, 4> column{2, 2, 2, 2};
    for (const OutputButton& row : layout.buttons) {
        QPushButton* button = namedButton(actionCaption(row.action), QString::fromLatin1(row.controlName));
        // The name is captured by value, so the click passes the same control name that the
        // model's press looks up.
        const QString name = button->objectName();
        connect(button, &QPushButton::clicked, this, [this, name] { press(name); });
        outputGrid->addWidget(button, row.output, column[static_cast<std::size_t>(row.output)]++);
        buttons_.push_back(button);
    }
    auto* inputs = new QGroupBox(QStringLiteral("Entradas"), this);
    auto* inputGrid = new QGridLayout(inputs);
    for (int i = 0; i < 4; ++i) {
        inputGrid->addWidget(new QLabel(QStringLiteral("INP %1").arg(i + 1), inputs), i, 0);
        inputLamps_[static_cast<std::size_t>(i)] = lamp(QStringLiteral("shInput%1").arg(i + 1), inputs);
        inputGrid->addWidget(inputLamps_[static_cast<std::size_t>(i)], i, 1);
    }
    // The empty column to the right takes the extra width, so the input lamps stay at the left.
    inputGrid->setColumnStretch(2, 1);
    auto* layoutBox = new QVBoxLayout(this);
    layoutBox->addWidget(outputs);
    layoutBox->addWidget(inputs);
    layoutBox->addWidget(closeButton(QStringLiteral("Fechar"), QStringLiteral("Command13")), 0, Qt::AlignRight);
    // The timer comes back stopped. Only Form_Load starts it.
    timer1_ = addTimer(QStringLiteral("Timer1"), ParallelPanel::kPollInterval, [this] { Timer1_Timer(); });
}

void ParallelPanelWindow::Form_Load() {
    // The byte image is reset first. With the port unusable the panel reports it and the poll
    // never starts.
    model_.port_value = 0;
    if (model_.unusable()) {
        reportUnusable();
        return;
    }
    timer1_->start();
}

void ParallelPanelWindow::press(const QString& controlName) {
    // A press can itself fail to write, so unusable() is checked again after the lamps are shown.
    if (model_.unusable()) return;
    model_.press(controlName.toStdString());
    showLamps();
    if (model_.unusable()) reportUnusable();
}

bool ParallelPanelWindow::runUnbound(const QString& name) {
    // A panel that is closing, or whose port failed, runs nothing and reports false.
    if (closing() || model_.unusable()) return false;
    const bool ran = model_.runUnbound(name.toStdString());
    showLamps();
    if (model_.unusable()) reportUnusable();
    return ran;
}

void ParallelPanelWindow::Timer1_Timer() {
    model_.poll();
    showLamps();
    if (model_.unusable()) reportUnusable();
}

void ParallelPanelWindow::showLamps() {
    for (std::size_t i = 0; i < 4; ++i) {
        outputLamps_[i]->setColour(qColour(model_.outputLamps[i].colour));
        outputLamps_[i]->setVisible(model_.outputLamps[i].shown);
        // Input lamps only change visibility. Their colour stays the dark red set by lamp().
        inputLamps_[i]->setVisible(model_.inputLamps[i].shown);
    }
}

void ParallelPanelWindow::reportUnusable() {
    timer1_->stop();
    for (QPushButton* button : buttons_) button->setEnabled(false);
    // The timer stop and the greying repeat on every call, but the message box appears only the
    // first time.
    if (reported_) return;
    reported_ = true;
    message_(QString::fromStdString(texts::parallelPortUnavailable(port_.deviceName())));
}

} // namespace panels
