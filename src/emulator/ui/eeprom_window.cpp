/*
 * Builds the EEPROM window as a DeviceWindow view over the machine's EEPROM model. Choosing an
 * address runs selectEepromAddress through command(), which refreshes every view so that the
 * content box shows the model's value. Typing in the content box writes straight into the model
 * without any refresh, and "Modificar" runs modifyEeprom through command(). refresh() matches the
 * model's address text against the list and sets the typed content while keeping the caret in
 * place.
 */
#include "emulator/ui/eeprom_window.hpp"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "emulator/machine/eeprom_window.hpp"
#include "emulator/machine/machine.hpp"
#include "emulator/ui/qt_services.hpp"
#include "emulator/ui/qt_text.hpp"

namespace emulator::ui {

EepromWindow::EepromWindow(Machine& machine, std::function<void()> changed, std::function<void()> closed,
                           QWidget* parent)
    : DeviceWindow(machine, std::move(changed), std::move(closed), parent) {
    setWindowTitle(QStringLiteral("Memória EEPROM"));
    setObjectName(QStringLiteral("frmEEPROM"));
    auto* layout = new QVBoxLayout(scrollingPage(this));
    auto* frame = new QGroupBox(QStringLiteral("Memória"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* form = new QFormLayout(frame);
    cboEndereco = new QComboBox(frame);
    cboEndereco->setObjectName(QStringLiteral("cboEndereco"));
    // Items are added in address order starting at kFirstEepromAddress. List index i therefore
    // stands for address i + kFirstEepromAddress, and the activated handler relies on this.
    for (int address = kFirstEepromAddress; address <= kLastEepromAddress; ++address)
        cboEndereco->addItem(QString::number(address));
    // Nothing is selected until the model names an address.
    cboEndereco->setCurrentIndex(-1);
    cboConteudo = new QComboBox(frame);
    cboConteudo->setObjectName(QStringLiteral("cboConteudo"));
    cboConteudo->setEditable(true);
    form->addRow(namedLabel(QStringLiteral("Label1"), QStringLiteral("Endereço:"), frame), cboEndereco);
    form->addRow(namedLabel(QStringLiteral("Label2"), QStringLiteral("Conteúdo:"), frame), cboConteudo);
    layout->addWidget(frame);
    auto* buttons = new QHBoxLayout;
    Command2 = namedButton(QStringLiteral("Command2"), QStringLiteral("Modificar"), this);
    Command1 = closeButton(QStringLiteral("Command1"));
    buttons->addWidget(Command2);
    buttons->addWidget(Command1);
    layout->addLayout(buttons);

    // activated fires only on a user choice, not on setCurrentIndex in refresh(), so this handler
    // needs no refreshing_ guard.
    connect(cboEndereco, &QComboBox::activated, this, [this](int index) {
        command([index](Machine& m) { selectEepromAddress(m, index + kFirstEepromAddress); });
    });
    // editTextChanged also fires when refresh() sets the text, hence the guard. This handler
    // bypasses command(), so typing refreshes no views, and the text is dropped if no model
    // exists.
    connect(cboConteudo, &QComboBox::editTextChanged, this, [this](const QString& text) {
        if (refreshing_) return;
        if (auto* model = machine_.eeprom_window.get()) model->cboConteudo = fromQt(text);
    });
    connect(Command2, &QPushButton::clicked, this, [this] { command(&modifyEeprom); });
    refresh();
}

void EepromWindow::refresh() {
    const EepromWindowModel* model = machine_.eeprom_window.get();
    if (!model) return;
    refreshing_ = true;
    // findText returns -1 when the text is not listed. Both that case and an empty model address
    // give -1, which clears the selection.
    const int index = model->cboEndereco.empty() ? -1 : cboEndereco->findText(toQt(model->cboEndereco));
    if (cboEndereco->currentIndex() != index) cboEndereco->setCurrentIndex(index);
    setTextKeepingCursor(cboConteudo->lineEdit(), toQt(model->cboConteudo));
    refreshing_ = false;
}

} // namespace emulator::ui
