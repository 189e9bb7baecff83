/*
 * Builds the Variáveis window: an integer box and a character box for each register, side by side
 * in two groups, plus a "general" box and a close button. Integer and character edits go to the
 * machine's setIntegerRegister and setCharacterRegister, and "general" edits go straight into the
 * model, all only while the variables model is loaded. refresh copies every value back from the
 * model. The window derives from QWidget, not PeripheralWindow, so it keeps its own one-shot
 * closed callback.
 */
#include "emulator/ui/variables_window.hpp"

#include <QCloseEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "emulator/machine/machine.hpp"
#include "emulator/ui/qt_services.hpp"
#include "emulator/ui/qt_text.hpp"

namespace emulator::ui {

VariablesWindow::VariablesWindow(Machine& machine, std::function<void()> closed, QWidget* parent)
    : QWidget(parent), machine_(machine), closed_(std::move(closed)) {
    setWindowTitle(QStringLiteral("Variáveis"));
    setObjectName(QStringLiteral("frmvariaveis"));
    auto* layout = new QVBoxLayout(scrollingPage(this));
    auto* frames = new QHBoxLayout;
    auto* integers = new QGroupBox(QStringLiteral("Variáveis Inteiras"), this);
    auto* characters = new QGroupBox(QStringLiteral("Variáveis Caractere"), this);
    auto* integerForm = new QFormLayout(integers);
    auto* characterForm = new QFormLayout(characters);
    // The letters name the registers by index, so letters[k] requires kRegisterCount to be at most
    // eight.
    const QString letters = QStringLiteral("abcdefgh");
    for (int k = 0; k < kRegisterCount; ++k) {
        const auto index = static_cast<std::size_t>(k);
        txtInt[index] = new QLineEdit(integers);
        txtInt[index]->setMaxLength(static_cast<int>(kIntegerRegisterLimit));
        // For k = 0 the boxes are named "txtAint" and "txtAstr", and their rows are labelled "a%:"
        // and "a$:". Only %1 is replaced; the % or $ after it stays.
        txtInt[index]->setObjectName(QStringLiteral("txt%1int").arg(letters[k].toUpper()));
        integerForm->addRow(QStringLiteral("%1%:").arg(letters[k]), txtInt[index]);
        connect(txtInt[index], &QLineEdit::textEdited, this, [this, k](const QString& text) {
            // k is captured by value, so each box writes its own register.
            if (machine_.variables_window.isLoaded()) machine_.setIntegerRegister(k, fromQt(text));
        });
        txtStr[index] = new QLineEdit(characters);
        txtStr[index]->setMaxLength(static_cast<int>(kCharacterRegisterLimit));
        txtStr[index]->setObjectName(QStringLiteral("txt%1str").arg(letters[k].toUpper()));
        characterForm->addRow(QStringLiteral("%1$:").arg(letters[k]), txtStr[index]);
        connect(txtStr[index], &QLineEdit::textEdited, this, [this, k](const QString& text) {
            if (machine_.variables_window.isLoaded()) machine_.setCharacterRegister(k, fromQt(text));
        });
    }
    frames->addWidget(integers);
    frames->addWidget(characters);
    layout->addLayout(frames);

    auto* general = new QFormLayout;
    txtGeneral = new QLineEdit(this);
    txtGeneral->setObjectName(QStringLiteral("txtGeneral"));
    general->addRow(QStringLiteral("general:"), txtGeneral);
    layout->addLayout(general);
    connect(txtGeneral, &QLineEdit::textEdited, this, [this](const QString& text) {
        // Unlike the register boxes, "general" is stored by the model's own set, not through a
        // machine call.
        if (auto* model = machine_.variables_window.get()) model->general.set(fromQt(text));
    });

    Command1 = new QPushButton(QStringLiteral("Fechar"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    layout->addWidget(Command1);
    // Closing goes to the MDI frame when there is one, which then triggers closeEvent here.
    connect(Command1, &QPushButton::clicked, this, [this] { closeWindowOrFrame(this); });
    refresh();
}

void VariablesWindow::refresh() {
    const VariablesModel* model = machine_.variables_window.get();
    if (!model) return;
    // The loop runs over txtInt's size and uses the same index into txtStr and the model's two
    // arrays.
    for (std::size_t k = 0; k < txtInt.size(); ++k) {
        setTextKeepingCursor(txtInt[k], toQt(model->integers[k].text()));
        setTextKeepingCursor(txtStr[k], toQt(model->characters[k].text()));
    }
    setTextKeepingCursor(txtGeneral, toQt(model->general.text()));
}

void VariablesWindow::closeEvent(QCloseEvent* event) {
    // std::exchange empties closed_ first, so the callback runs on the first close only.
    if (auto closed = std::exchange(closed_, nullptr)) closed();
    QWidget::closeEvent(event);
}

} // namespace emulator::ui
