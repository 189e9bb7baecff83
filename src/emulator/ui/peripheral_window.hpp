#pragma once
// A peripheral window of the emulator as a view over its sub-model in the
// machine: it shows the model at every refresh, sends the user's actions to
// the machine (then every open view refreshes), and on closing discards the
// model, so the next use starts from the design values.
#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;

namespace emulator {
class Machine;
}

namespace emulator::ui {

class PeripheralWindow : public QWidget {
    Q_OBJECT
public:
    // changed: after every user action, so that all views refresh.
    // closed: when the window closes (its model is then discarded).
    PeripheralWindow(Machine& machine, std::function<void()> changed, std::function<void()> closed,
                     QWidget* parent = nullptr);

    // Shows the model; nothing when the model is gone.
    virtual void refresh() = 0;

protected:
    void closeEvent(QCloseEvent* event) override;

    // A "Fechar" button, named as the window names it, that closes the
    // window (or its frame).
    QPushButton* makeCloseButton(const char* name, QWidget* parent);

    // Runs a user action on the machine while the model exists, then lets
    // every view refresh.
    void command(const std::function<void(Machine&)>& action);
    virtual bool modelLoaded() const = 0;

    Machine& machine_;
    bool refreshing_ = false;

private:
    std::function<void()> changed_;
    std::function<void()> closed_;
};

// A label or a button carrying its control's name.
QLabel* makeNamedLabel(const char* name, const QString& text, QWidget* parent);
QPushButton* makeNamedButton(const char* name, const QString& text, QWidget* parent);

} // namespace emulator::ui
