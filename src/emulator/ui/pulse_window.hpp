#pragma once
// frmDebugPulsos, "Contador de Pulsos": the count the pulse-counter
// instructions read, typed by the user or counted up with "Contar".
#include "emulator/ui/device_windows.hpp"

class QLineEdit;

namespace emulator::ui {

class PulseWindow : public DeviceWindow {
    Q_OBJECT
public:
    PulseWindow(Machine& machine, std::function<void()> changed, std::function<void()> closed,
                QWidget* parent = nullptr);
    void refresh() override;

    QLineEdit* txtContagem = nullptr;
    QPushButton* Command1 = nullptr;  // "Contar"
    QPushButton* Command2 = nullptr;  // "Fechar"
};

} // namespace emulator::ui
