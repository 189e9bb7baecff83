#pragma once
// The terminal frmTerminal ("Terminal") and the plotter frmOsciloscopio
// ("Programa de Amostragem de Conversão A/D").
#include "panels/panel_window.hpp"
#include "panels/protocol/plotter.hpp"
#include "panels/protocol/terminal.hpp"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace panels {

class LineShape;

class TerminalWindow : public SerialPanelWindow {
    Q_OBJECT
public:
    explicit TerminalWindow(PanelContext& context);
    void btnEnviar_Click();
    void Timer1_Timer();
    void Command1_Click();  // "Limpar" of "Bytes Tx"
    void Command3_Click();  // "Limpar" of "Bytes Rx"

protected:
    void begin() override;
    void disableEnviar() override;

private:
    Terminal model_;
    QLineEdit* txtCaractere_;
    QPushButton* btnEnviar_;
    QPlainTextEdit* txtTx_;
    QPlainTextEdit* txtRx_;
    QTimer* timer1_;
};

// The bars of the chart, drawn from the plotter's samples.
class PlotBars : public QWidget {
    Q_OBJECT
public:
    PlotBars(const Plotter& plotter, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const Plotter& plotter_;
};

class PlotterWindow : public SerialPanelWindow {
    Q_OBJECT
public:
    explicit PlotterWindow(PanelContext& context);
    void Timer1_Timer();
    const Plotter& model() const { return model_; }

protected:
    void begin() override;
    void paintEvent(QPaintEvent* event) override;

private:
    Plotter model_;
    PlotBars* bars_;
    LineShape* linr_;
    QTimer* timer1_;
};

} // namespace panels
