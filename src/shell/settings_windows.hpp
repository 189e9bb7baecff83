#pragma once
// frmConfig and frmDispositivo: the settings form, which checks its fields
// and applies nothing, and the controller-model chooser, which writes the
// model to status panel 2.
#include <functional>

#include "shell/tool_window.hpp"

class QComboBox;
class QLineEdit;

namespace shell {

// "Configurações do Sistema".
class ConfigWindow : public ToolWindow {
    Q_OBJECT
public:
    // message: the plain message box for the first empty field.
    explicit ConfigWindow(std::function<void(const QString&)> message, QWidget* parent = nullptr);
    QComboBox* list(const QString& controlName) const;
    QLineEdit* txtindent() const { return txtindent_; }
    // "Ok": the message of the first empty field; the form stays open.
    void okClicked();

private:
    std::function<void(const QString&)> message_;
    QLineEdit* txtindent_ = nullptr;
};

// "Dispositivo".
class DeviceWindow : public ToolWindow {
    Q_OBJECT
public:
    // panel2: status panel 2 of the main window.
    explicit DeviceWindow(std::function<void(const QString&)> panel2, QWidget* parent = nullptr);
    QComboBox* cboModelo() const { return cboModelo_; }
    // "Selecionar": the chosen model (empty when none) to panel 2, then close.
    void selecionarClicked();

private:
    std::function<void(const QString&)> panel2_;
    QComboBox* cboModelo_;
};

} // namespace shell
