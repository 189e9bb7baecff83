#pragma once
// frmDebug, "Debugação do Programa": a view of the emulator window's model.
// Buttons, keys and timers go to the machine's commands; the user's edits
// of inputs and text boxes go back into the model.
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace emulator {
class Machine;
}

namespace emulator::ui {

// An output circle: filled with its colour while the output is on.
class OutputLampWidget : public QWidget {
public:
    explicit OutputLampWidget(QWidget* parent = nullptr);
    void setLamp(bool visible, int fillColour);
    bool lampVisible() const { return visible_; }
    int lampColour() const { return fill_colour_; }
    QSize sizeHint() const override { return {22, 22}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool visible_ = false;
    int fill_colour_ = 0;
};

class DebugWindow : public QWidget {
    Q_OBJECT
public:
    // changed is called after every command so that all views refresh;
    // closed when the window closes (its model is then discarded).
    DebugWindow(Machine& machine, std::function<void()> changed, std::function<void()> closed,
                QWidget* parent = nullptr);

    // Shows the model's state and sets the run timer to follow run mode.
    void refresh();

    QPushButton* cmdExecutar = nullptr;
    QPushButton* Command1 = nullptr;  // "Reiniciar / Resetar"
    QPushButton* Command2 = nullptr;  // "Parar"
    QPushButton* Command3 = nullptr;  // "Fechar"
    QPushButton* Command4 = nullptr;  // "Recarregar Programa"
    QPushButton* Command5 = nullptr;  // "Executar Direto" / "Parar"
    QPushButton* Command6 = nullptr;  // "Limpar" transmit box
    QPushButton* Command7 = nullptr;  // "Limpar" display
    QPushButton* Command8 = nullptr;  // "Limpar" outputs
    std::array<QCheckBox*, 6> entrada{};
    std::array<OutputLampWidget*, 6> out{};
    QLineEdit* txtDisplay1 = nullptr;
    QLineEdit* txtDisplay2 = nullptr;
    QLineEdit* txtRecepcao = nullptr;
    QPlainTextEdit* txtTxData = nullptr;
    QLabel* lblEstado = nullptr;
    QTimer Timer1;  // run mode
    QTimer Timer2;  // device tick

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void command(const std::function<void(Machine&)>& action);
    void buildControls();

    Machine& machine_;
    std::function<void()> changed_;
    std::function<void()> closed_;
    bool refreshing_ = false;
    // The transmit box's text as last shown or typed: the box reads a
    // carriage return back as a line break, so it cannot be compared itself.
    std::string shown_tx_data_;
};

} // namespace emulator::ui
