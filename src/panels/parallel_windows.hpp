#pragma once
// The I/O board panels on the parallel port: frmParalela ("Paralela") and
// frmXinterface ("X-Interface"), one window class over the two layouts.
#include <QString>
#include <array>
#include <functional>
#include <vector>

#include "panels/panel_window.hpp"
#include "panels/protocol/parallel_panels.hpp"

class QPushButton;
class QTimer;

namespace panels {

class LampShape;

class ParallelPanelWindow : public PanelWindow {
    Q_OBJECT
public:
    // message: a plain message box.
    ParallelPanelWindow(const ParallelLayout& layout, ParallelPort& port, std::function<void(const QString&)> message);

    // Form_Load: port_value is 0 and the poll starts; when the port cannot
    // be used the panel says so once and its buttons go grey.
    void Form_Load();
    // An output button by its control name (Command1 ...).
    void press(const QString& controlName);
    void Timer1_Timer();
    bool runUnbound(const QString& name) override;
    const ParallelPanel& model() const { return model_; }

private:
    void showLamps();
    // Says once that the port cannot be used and stops the panel's work.
    void reportUnusable();

    ParallelPanel model_;
    ParallelPort& port_;
    std::function<void(const QString&)> message_;
    std::array<LampShape*, 4> outputLamps_{};
    std::array<LampShape*, 4> inputLamps_{};
    std::vector<QPushButton*> buttons_;
    QTimer* timer1_;
    bool reported_ = false;
};

} // namespace panels
