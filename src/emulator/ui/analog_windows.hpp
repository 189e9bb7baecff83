#pragma once
// The analog windows: frmAD (the A/D input as a slider), frmComparador (the
// comparator's input slider, reference and result) and frmOutTensao (the
// D/A output voltage).
#include "emulator/ui/device_windows.hpp"

class QLabel;
class QSlider;

namespace emulator::ui {

class AdWindow : public DeviceWindow {
    Q_OBJECT
public:
    AdWindow(Machine& machine, std::function<void()> changed, std::function<void()> closed, QWidget* parent = nullptr);
    void refresh() override;

    QSlider* Slider1 = nullptr;
    QLabel* Label1 = nullptr;  // "Faixa 1"
    QLabel* lblAd1 = nullptr;
    QPushButton* Command1 = nullptr;  // "Fechar"
};

class ComparatorWindow : public DeviceWindow {
    Q_OBJECT
public:
    ComparatorWindow(Machine& machine, std::function<void()> changed, std::function<void()> closed,
                     QWidget* parent = nullptr);
    void refresh() override;

    QSlider* Slider1 = nullptr;
    QLabel* lblTensao = nullptr;
    QLabel* lblVref = nullptr;
    QLabel* lblResultado = nullptr;
    QPushButton* Command1 = nullptr;  // "Fechar"
};

class OutputVoltageWindow : public DeviceWindow {
    Q_OBJECT
public:
    OutputVoltageWindow(Machine& machine, std::function<void()> changed, std::function<void()> closed,
                        QWidget* parent = nullptr);
    void refresh() override;

    QLabel* lblTensao = nullptr;
    QPushButton* Command1 = nullptr;  // "Fechar"
};

} // namespace emulator::ui
