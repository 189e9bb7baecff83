#pragma once
// The small device windows as views over their sub-models in the machine:
// flags, LEDs, down-counter, PWM, phone, the emulator settings and the
// stopwatch's buttons. Each shows its model at refresh(), writes the user's
// edits back into it, and reports "Fechar" so its model is discarded.
#include <QWidget>
#include <array>
#include <functional>
#include <utility>

#include "emulator/ui/debug_window.hpp"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QVBoxLayout;

namespace emulator {
class Machine;
}

namespace emulator::ui {

class DeviceWindow : public QWidget {
    Q_OBJECT
public:
    // changed after every command of the window, so that all views refresh;
    // closed when the window closes.
    DeviceWindow(Machine& machine, std::function<void()> changed, std::function<void()> closed,
                 QWidget* parent = nullptr);

    virtual void refresh() = 0;

protected:
    void closeEvent(QCloseEvent* event) override;
    // A "Fechar" button, named as given, that closes the window (or its frame).
    QPushButton* closeButton(const QString& name);
    // The "Fechar" button named Command1 below the window's controls, which
    // stay together at the top when the window is tiled into more room.
    QPushButton* addCloseButtonLast(QVBoxLayout* layout);
    // A row of the window's own command, named Command1, and "Fechar",
    // named Command2.
    std::pair<QPushButton*, QPushButton*> addCommandAndCloseButtons(QVBoxLayout* layout, const QString& caption,
                                                                    void (*action)(Machine&));
    // Runs a command of the window while its model exists, then refreshes.
    void command(const std::function<void(Machine&)>& action);

    Machine& machine_;
    bool refreshing_ = false;

private:
    std::function<void()> changed_;
    std::function<void()> closed_;
};

// A label or a button carrying its control's name.
QLabel* namedLabel(const QString& name, const QString& text, QWidget* parent);
QPushButton* namedButton(const QString& name, const QString& text, QWidget* parent);

// frmDebugFlag, "Flag".
class FlagWindow : public DeviceWindow {
    Q_OBJECT
public:
    FlagWindow(Machine& machine, std::function<void()> changed, std::function<void()> closed);
    void refresh() override;

    QGroupBox* Frame1 = nullptr;
    std::array<QCheckBox*, 8> chkFlag{};
    QPushButton* Command1 = nullptr;  // "Fechar"
};

// frmDebugLeds, "Leds".
class LedWindow : public DeviceWindow {
    Q_OBJECT
public:
    LedWindow(Machine& machine, std::function<void()> changed, std::function<void()> closed);
    void refresh() override;

    OutputLampWidget* led1 = nullptr;
    OutputLampWidget* led2 = nullptr;
    QPushButton* Command1 = nullptr;  // "Fechar"
};

// frmDebugContador, "Contador".
class CounterWindow : public DeviceWindow {
    Q_OBJECT
public:
    CounterWindow(Machine& machine, std::function<void()> changed, std::function<void()> closed);
    void refresh() override;

    QLineEdit* txtContador = nullptr;
    QPushButton* Command1 = nullptr;  // "Contar"
    QPushButton* Command2 = nullptr;  // "Fechar"
};

// frmDebugPWM, "PWM".
class PwmWindow : public DeviceWindow {
    Q_OBJECT
public:
    PwmWindow(Machine& machine, std::function<void()> changed, std::function<void()> closed);
    void refresh() override;

    QLabel* lblPorcentagem = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton* Command1 = nullptr;  // "Fechar"
};

// frmDebugPhone, "Chamar Telefone".
class PhoneWindow : public DeviceWindow {
    Q_OBJECT
public:
    PhoneWindow(Machine& machine, std::function<void()> changed, std::function<void()> closed);
    void refresh() override;

    QGroupBox* Frame1 = nullptr;
    QLabel* lblTelefone = nullptr;
    QPushButton* Command1 = nullptr;  // "Fechar"
};

// frmConfigDebug, "Configurações do Debug": a window of its own.
class ConfigWindow : public DeviceWindow {
    Q_OBJECT
public:
    ConfigWindow(Machine& machine, std::function<void()> changed, std::function<void()> closed);
    void refresh() override;

    QLineEdit* txtAnimacao = nullptr;
    QPushButton* Command1 = nullptr;  // "Atualizar"
    QPushButton* Command2 = nullptr;  // "Fechar"
};

// frmStopwatch, "Cronômetro": buttons only, a window of its own.
class StopwatchWindow : public DeviceWindow {
    Q_OBJECT
public:
    StopwatchWindow(Machine& machine, std::function<void()> changed, std::function<void()> closed);
    void refresh() override {}

    QPushButton* Command1 = nullptr;  // "Iniciar"
    QPushButton* Command2 = nullptr;  // "Parar"
    QPushButton* Command3 = nullptr;  // "Limpar"
    QPushButton* Command4 = nullptr;  // "Fechar"
};

} // namespace emulator::ui
