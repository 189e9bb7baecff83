#pragma once
// frmEEPROM, "Memória EEPROM": pick an address to see its byte, type another
// and store it with "Modificar". The image itself belongs to the machine.
#include "emulator/ui/device_windows.hpp"

class QComboBox;

namespace emulator::ui {

class EepromWindow : public DeviceWindow {
    Q_OBJECT
public:
    EepromWindow(Machine& machine, std::function<void()> changed, std::function<void()> closed,
                 QWidget* parent = nullptr);
    void refresh() override;

    QComboBox* cboEndereco = nullptr;  // addresses 1..256, list only
    QComboBox* cboConteudo = nullptr;  // the byte, typed
    QPushButton* Command2 = nullptr;   // "Modificar"
    QPushButton* Command1 = nullptr;   // "Fechar"
};

} // namespace emulator::ui
