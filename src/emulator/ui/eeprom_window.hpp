#pragma once
// frmEEPROM, "Memória EEPROM": pick an address to see its byte, type another
// and store it with "Modificar". The image itself belongs to the machine.
#include "emulator/ui/peripheral_window.hpp"

class QComboBox;

namespace emulator::ui {

class EepromWindow : public PeripheralWindow {
    Q_OBJECT
public:
    EepromWindow(Machine& machine, std::function<void()> changed, std::function<void()> closed,
                 QWidget* parent = nullptr);
    void refresh() override;

    QComboBox* cboEndereco = nullptr;  // addresses 1..256, list only
    QComboBox* cboConteudo = nullptr;  // the byte, typed
    QPushButton* Command2 = nullptr;   // "Modificar"
    QPushButton* Command1 = nullptr;   // "Fechar"

protected:
    bool modelLoaded() const override;
};

} // namespace emulator::ui
