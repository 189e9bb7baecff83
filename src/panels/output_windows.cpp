/*
 * Builds the three send-only panels. The outputs panel mirrors its six check boxes into
 * model_.ticked as they toggle and hands a periodic tick to the model. The PWM panel copies the
 * slider into the model on each tick and shows the label the model produces. The display panel
 * sends its two lines, converted to Windows-1252, when Enviar is clicked. Only the outputs and PWM
 * panels have timers.
 */
#include "panels/output_windows.hpp"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

#include "panels/panel_text.hpp"
#include "panels/qt_panel_link.hpp"

namespace panels {

namespace {

// Object names of the boxes for outputs 1 to 6, in that order, used as they stand.
constexpr std::array<const char*, kOutputCount> kOutputBoxNames{"opsaida1", "optsaida2", "optsaida3",
                                                                "optsaida4", "optsaida5", "optsaida6"};

} // namespace

OutputControlWindow::OutputControlWindow(PanelContext& context)
    : SerialPanelWindow(SerialPanel::InOut, QStringLiteral("frmInOut"), QStringLiteral("Controle das Saídas"), context),
      model_(context.link) {
    auto* frame = new QGroupBox(QStringLiteral("Controle das Saídas"), this);
    auto* grid = new QGridLayout(frame);
    // Row i % 3 and column i / 3: outputs 1 to 3 fill the first column and 4 to 6 the second; for
    // example i = 4 lands in row 1, column 1.
    for (int i = 0; i < kOutputCount; ++i) {
        auto* box = new QCheckBox(QStringLiteral("Saída %1").arg(i + 1), frame);
        box->setObjectName(QString::fromLatin1(kOutputBoxNames[static_cast<std::size_t>(i)]));
        // Each toggle writes the model directly, so the next tick sees the boxes as they are
        // without reading the widgets.
        connect(box, &QCheckBox::toggled, this, [this, i](bool on) { model_.ticked[static_cast<std::size_t>(i)] = on; });
        grid->addWidget(box, i % 3, i / 3);
        boxes_[static_cast<std::size_t>(i)] = box;
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addWidget(closeButton(QStringLiteral("Fechar"), QStringLiteral("Command1")), 0, Qt::AlignRight);
    timer1_ = addTimer(QStringLiteral("Timer1"), OutputControl::kTickInterval, [this] { Timer1_Timer(); });
}

// The model is loaded before the timer starts, so the first tick works on loaded state.
void OutputControlWindow::begin() {
    model_.load();
    timer1_->start();
}

void OutputControlWindow::Timer1_Timer() { model_.tick(); }

// After the model runs the named routine, its ticked states are pushed back into the boxes. A box
// whose state changes emits toggled, which writes the same value back to the model.
bool OutputControlWindow::runUnbound(const QString& name) {
    if (closing() || !model_.runUnbound(name.toStdString())) return false;
    for (std::size_t i = 0; i < boxes_.size(); ++i) boxes_[i]->setChecked(model_.ticked[i]);
    return true;
}

PwmControlWindow::PwmControlWindow(PanelContext& context)
    : SerialPanelWindow(SerialPanel::ConPwm, QStringLiteral("frmConPWM"), QStringLiteral("Controle do PWM"), context),
      model_(context.link) {
    sl1_ = new QSlider(Qt::Horizontal, this);
    sl1_->setObjectName(QStringLiteral("sl1"));
    // Percent from 0 to 100, with arrows moving 1, page keys moving 10, and a tick mark every 10.
    sl1_->setRange(0, 100);
    sl1_->setSingleStep(1);
    sl1_->setPageStep(10);
    sl1_->setTickPosition(QSlider::TicksBelow);
    sl1_->setTickInterval(10);
    sl1_->setMinimumWidth(240);
    lblPWM_ = new QLabel(this);
    lblPWM_->setObjectName(QStringLiteral("lblPWM"));
    lblPWM_->setMinimumWidth(60);
    auto* row = new QHBoxLayout;
    row->addWidget(sl1_);
    row->addWidget(lblPWM_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(closeButton(QStringLiteral("Fechar"), QStringLiteral("Command1")), 0, Qt::AlignRight);
    timer1_ = addTimer(QStringLiteral("Timer1"), PwmControl::kTickInterval, [this] { Timer1_Timer(); });
}

// Unlike the outputs panel there is no load; the timer alone drives the model.
void PwmControlWindow::begin() { timer1_->start(); }

// The slider is sampled on each tick rather than on every change, so the model gets at most one
// value per interval.
void PwmControlWindow::Timer1_Timer() {
    model_.value = sl1_->value();
    model_.tick();
    lblPWM_->setText(QString::fromStdString(model_.label));
}

DisplayWindow::DisplayWindow(PanelContext& context)
    : SerialPanelWindow(SerialPanel::Display, QStringLiteral("frmDisplay"), QStringLiteral("Display"), context),
      model_(context.link, [&context] { context.link.delay(); }) {
    QFont font(QStringLiteral("Arial"), 12);
    font.setBold(true);
    const auto line = [this, &font](const char* name) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(name));
        // The edit stops input at the length of a display line; 18 'W' widths size the field for
        // the widest text.
        edit->setMaxLength(static_cast<int>(kDisplayLineLength));
        edit->setFont(font);
        edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QString(18, QLatin1Char('W'))));
        return edit;
    };
    txtLinha1_ = line("txtLinha1");
    txtLinha2_ = line("txtLinha2");
    btnEnviar_ = namedButton(QStringLiteral("Enviar"), QStringLiteral("btnEnviar"));
    QPushButton* limpar = namedButton(QStringLiteral("Limpar"), QStringLiteral("Command2"));
    connect(btnEnviar_, &QPushButton::clicked, this, &DisplayWindow::btnEnviar_Click);
    connect(limpar, &QPushButton::clicked, this, &DisplayWindow::Command2_Click);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnEnviar_);
    buttons->addWidget(limpar);
    buttons->addWidget(closeButton(QStringLiteral("Fechar"), QStringLiteral("Command1")));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(txtLinha1_);
    layout->addWidget(txtLinha2_);
    layout->addLayout(buttons);
}

// Both lines are converted to Windows-1252 bytes before sending, and focus returns to the first
// line for the next entry.
void DisplayWindow::btnEnviar_Click() {
    model_.send(lineBytes(txtLinha1_->text()), lineBytes(txtLinha2_->text()));
    txtLinha1_->setFocus();
}

void DisplayWindow::Command2_Click() {
    txtLinha1_->clear();
    txtLinha2_->clear();
    txtLinha1_->setFocus();
}

// Called from Form_Load when the load guard asks for it; the panel still opens, but Enviar stays
// disabled.
void DisplayWindow::disableEnviar() { btnEnviar_->setEnabled(false); }

} // namespace panels
