/*
 * Builds two tool windows from fixed tables. ConfigWindow lays out its framed groups from groups()
 * and fills each editable list from itemsOf(). On Ok it walks kChecks in order, reports only the
 * first empty field through the message callback, and otherwise does nothing. DeviceWindow offers
 * the fixed controller models; on Selecionar it passes the current text to its panel callback and
 * closes.
 */
#include "shell/settings_windows.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace shell {

namespace {

// These are the shared colour choices: Combo3 adds Branco after them, and cbocor lists them after
// its four font names.
const QStringList kColours{QStringLiteral("Preto"), QStringLiteral("Vermelho"), QStringLiteral("Verde"),
                           QStringLiteral("Azul")};

// One field of the form: a list or a check box with its caption.
struct Field {
    const char* controlName;
    const char* caption;
    // True gives a check box; false gives an editable list filled by itemsOf.
    bool checkBox;
};

struct Group {
    const char* caption;
    std::vector<Field> fields;
};

// The form's frames and fields, in their order on screen.
const std::vector<Group>& groups() {
    static const std::vector<Group> table{
        {"Fonte do Editor", {{"cbocor", "Letra do Texto:", false}, {"cboTamanho", "Tamanho:", false}}},
        {"Parâmetros", {{"Combo1", "Cor:", false}, {"negreserv", "Negrito", true}, {"italreserv", "Itálico", true}}},
        {"Geral",
         {{"Combo2", "Cor:", false},
          {"Combo3", "Cor de Fundo:", false},
          {"neggeral", "Negrito", true},
          {"italgeral", "Itálico", true}}},
        {"Identação", {{"indentar", "Auto-Identar?", true}}},
        {"Comunicação", {{"cbocom", "C. de Comunicação:", false}}},
        {"Configurações", {{"perguntar", "Perguntar ao fechar?", true}, {"recarregar", "Recarregar o último arquivo?", true}}},
        {"Comentários", {{"cbocomentario", "Cor:", false}}},
    };
    return table;
}

// What each list holds after the load.
QStringList itemsOf(const QString& controlName) {
    if (controlName == QLatin1String("cbocor"))
        return QStringList{QStringLiteral("Arial"), QStringLiteral("Corrier"), QStringLiteral("Corrier New"),
                           QStringLiteral("Timer New Roman")} +
               kColours;
    if (controlName == QLatin1String("cboTamanho")) {
        QStringList sizes;
        // Eleven sizes, 8 through 18.
        for (int size = 8; size <= 18; ++size) sizes << QString::number(size);
        return sizes;
    }
    if (controlName == QLatin1String("cbocom")) return {QStringLiteral("1"), QStringLiteral("2")};
    if (controlName == QLatin1String("Combo3")) return kColours + QStringList{QStringLiteral("Branco")};
    // Every other list, Combo1, Combo2 and cbocomentario, gets the four colours alone.
    return kColours;
}

// The checks of "Ok", in their order: the field and the message when it is empty.
struct Check {
    const char* controlName;
    const char* message;
};
// Every name here except txtindent is a list the constructor creates, so list() finds it;
// txtindent is read from its own field.
constexpr Check kChecks[] = {
    {"cbocor", "Preencha a letra do Texto!"},
    {"cboTamanho", "Preencha o tamanho do Texto!"},
    {"Combo1", "Preencha a cor das palavras reservadas!"},
    {"Combo2", "Preencha a cor das palavras gerais!"},
    {"txtindent", "Preencha o tamanho do TAB!"},
    {"cbocom", "Escolha o canal de comunicação!"},
    {"Combo3", "Escolha a cor de fundo!"},
};

// Listed in the order the chooser shows them.
constexpr const char* kModels[] = {"TRX7702 - 2K",  "TRX7702 - 4K",  "TRX7702 - 8K",
                                   "TRX7702 - 16K", "TRX7702 - 32K", "TRX7702 - 64K"};

} // namespace

ConfigWindow::ConfigWindow(std::function<void(const QString&)> message, QWidget* parent)
    : ToolWindow(QStringLiteral("frmConfig"), QString::fromUtf8("Configurações do Sistema"), parent),
      message_(std::move(message)) {
    auto* grid = new QGridLayout;
    int index = 0;
    for (const Group& group : groups()) {
        auto* frame = new QGroupBox(QString::fromUtf8(group.caption), this);
        auto* form = new QFormLayout(frame);
        for (const Field& field : group.fields) {
            const QString name = QString::fromLatin1(field.controlName);
            if (field.checkBox) {
                // A check box takes the whole row, with its caption on the box itself.
                auto* box = new QCheckBox(QString::fromUtf8(field.caption), frame);
                box->setObjectName(name);
                form->addRow(box);
                continue;
            }
            // A list that also takes typing; it starts with its own name as
            // its text, the comment colour with "Azul".
            auto* list = new QComboBox(frame);
            list->setObjectName(name);
            list->setEditable(true);
            // Typed text stays as the edit text and is never added to the items.
            list->setInsertPolicy(QComboBox::NoInsert);
            list->addItems(itemsOf(name));
            // Because every list starts with non-empty text, the first check to fail on a fresh
            // form is txtindent, whose field starts empty.
            list->setEditText(name == QLatin1String("cbocomentario") ? QStringLiteral("Azul") : name);
            form->addRow(QString::fromUtf8(field.caption), list);
        }
        // Only the Identação frame also gets the tab-size field, after its check box; txtindent_
        // is null until this runs.
        if (QLatin1String(group.caption) == QLatin1String("Identação")) {
            txtindent_ = new QLineEdit(frame);
            txtindent_->setObjectName(QStringLiteral("txtindent"));
            form->addRow(QStringLiteral("Tamanho do TAB (1-8):"), txtindent_);
        }
        // Frames are placed two per row: the seven groups fill rows 0 to 3, and the last one
        // (index 6) sits alone at row 3, column 0.
        grid->addWidget(frame, index / 2, index % 2);
        ++index;
    }

    auto* ok = new QPushButton(QStringLiteral("Ok"), this);
    ok->setObjectName(QStringLiteral("cmdOk"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &ConfigWindow::okClicked);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(closeButton(QStringLiteral("Fechar"), QStringLiteral("cmdFechar")));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
}

// Searches all descendants by object name and returns null when no list has that name.
QComboBox* ConfigWindow::list(const QString& controlName) const { return findChild<QComboBox*>(controlName); }

void ConfigWindow::okClicked() {
    for (const Check& check : kChecks) {
        const QString name = QString::fromLatin1(check.controlName);
        // txtindent is a line edit, not a list, so its text is read directly.
        const QString text = name == QLatin1String("txtindent") ? txtindent_->text() : list(name)->currentText();
        // The loop stops at the first empty field, so each click shows at most one message.
        if (text.isEmpty()) {
            message_(QString::fromUtf8(check.message));
            return;
        }
    }
    // Every field is filled: the settings are read, and nothing is applied.
}

DeviceWindow::DeviceWindow(std::function<void(const QString&)> panel2, QWidget* parent)
    : ToolWindow(QStringLiteral("frmDispositivo"), QStringLiteral("Dispositivo"), parent), panel2_(std::move(panel2)) {
    cboModelo_ = new QComboBox(this);
    cboModelo_->setObjectName(QStringLiteral("cboModelo"));
    for (const char* model : kModels) cboModelo_->addItem(QString::fromLatin1(model));
    // No model is selected at start, so currentText stays empty until the user picks one.
    cboModelo_->setCurrentIndex(-1);

    auto* selecionar = new QPushButton(QStringLiteral("Selecionar"), this);
    selecionar->setObjectName(QStringLiteral("cmdSelecionar"));
    selecionar->setDefault(true);
    connect(selecionar, &QPushButton::clicked, this, &DeviceWindow::selecionarClicked);

    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Modelo:"), this));
    row->addWidget(cboModelo_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(selecionar, 0, Qt::AlignRight);
}

void DeviceWindow::selecionarClicked() {
    // The list is not editable, so the text is one of kModels or empty.
    panel2_(cboModelo_->currentText());
    closeWindow();
}

} // namespace shell
