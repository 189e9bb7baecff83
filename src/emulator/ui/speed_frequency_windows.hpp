#pragma once
// frmDebugVelocimetro, "Velocímetro": the user times a run between two
// position sensors with two buttons; its bar animates once the program has
// started the speed measurement. frmFrequencimetro, "Frequencímetro": the
// frequency the user types and the blade count the program sets.
#include <QTimer>

#include "emulator/ui/device_windows.hpp"

class QLineEdit;
class QProgressBar;

namespace emulator::ui {

// The animation's step: the 1 ms timer of a desktop of this kind fires about
// every 15 ms, which sets the pace the bar climbs at.
inline constexpr int kSpeedometerAnimationMs = 15;

class SpeedometerWindow : public DeviceWindow {
    Q_OBJECT
public:
    SpeedometerWindow(Machine& machine, std::function<void()> changed, std::function<void()> closed,
                      QWidget* parent = nullptr);
    void refresh() override;

    QPushButton* btnInicio = nullptr;  // "Inicia a Medição"
    QPushButton* btnFim = nullptr;     // "Finaliza a Medição"
    QLabel* lbltempo = nullptr;
    QLabel* lblEspaco = nullptr;
    QLabel* lblVelocidade = nullptr;
    QProgressBar* pbVelocidade = nullptr;
    QPushButton* Command3 = nullptr;   // "Fechar"
    QTimer Timer1;                     // the bar's animation
    void closeEvent(QCloseEvent* event) override;
};

class FrequencyWindow : public DeviceWindow {
    Q_OBJECT
public:
    FrequencyWindow(Machine& machine, std::function<void()> changed, std::function<void()> closed,
                    QWidget* parent = nullptr);
    void refresh() override;

    QLineEdit* txtFreq = nullptr;
    QLabel* lblAletas = nullptr;
    QPushButton* Command1 = nullptr;  // "Fechar"
};

} // namespace emulator::ui
