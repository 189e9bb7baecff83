/*
 * Declares the three send-only panel windows. Each is a SerialPanelWindow that owns its protocol
 * model, built on the panel link, and the widgets whose values feed that model. Their timer and
 * click handlers are public members. model() gives read-only access to the state each panel keeps.
 */
#pragma once
// The panels that only send: frmInOut ("Controle das Saídas"), frmConPWM
// ("Controle do PWM") and frmDisplay ("Display").
#include <array>

#include "panels/panel_window.hpp"
#include "panels/protocol/output_panels.hpp"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QTimer;

namespace panels {

class OutputControlWindow : public SerialPanelWindow {
    Q_OBJECT
public:
    explicit OutputControlWindow(PanelContext& context);
    void Timer1_Timer();
    bool runUnbound(const QString& name) override;
    const OutputControl& model() const { return model_; }

protected:
    void begin() override;

private:
    OutputControl model_;
    // One box per output, filled in the constructor, in the order of kOutputBoxNames.
    std::array<QCheckBox*, kOutputCount> boxes_{};
    QTimer* timer1_;
};

class PwmControlWindow : public SerialPanelWindow {
    Q_OBJECT
public:
    explicit PwmControlWindow(PanelContext& context);
    void Timer1_Timer();
    const PwmControl& model() const { return model_; }

protected:
    void begin() override;

private:
    PwmControl model_;
    QSlider* sl1_;
    QLabel* lblPWM_;
    QTimer* timer1_;
};

class DisplayWindow : public SerialPanelWindow {
    Q_OBJECT
public:
    explicit DisplayWindow(PanelContext& context);
    void btnEnviar_Click();
    void Command2_Click();  // "Limpar"

protected:
    // The load-guard hook; only this panel has a button to disable.
    void disableEnviar() override;

private:
    DisplayText model_;
    QLineEdit* txtLinha1_;
    QLineEdit* txtLinha2_;
    QPushButton* btnEnviar_;
};

} // namespace panels
