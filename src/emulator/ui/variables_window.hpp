#pragma once
// frmvariaveis, "Variáveis": the register boxes. The text of a box is the
// register; what the user types goes straight into the model.
#include <QWidget>
#include <array>
#include <functional>

class QLineEdit;
class QPushButton;

namespace emulator {
class Machine;
}

namespace emulator::ui {

class VariablesWindow : public QWidget {
    Q_OBJECT
public:
    // closed is called when the window closes (its registers are then reset).
    VariablesWindow(Machine& machine, std::function<void()> closed, QWidget* parent = nullptr);

    void refresh();

    std::array<QLineEdit*, 8> txtInt{};  // txtAint .. txtHint
    std::array<QLineEdit*, 8> txtStr{};  // txtAstr .. txtHstr
    QLineEdit* txtGeneral = nullptr;
    QPushButton* Command1 = nullptr;     // "Fechar"

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Machine& machine_;
    std::function<void()> closed_;
};

} // namespace emulator::ui
