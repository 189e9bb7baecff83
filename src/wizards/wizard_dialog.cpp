/*
 * Builds a non-modal wizard dialog from a DialogDescription. Each input gets one grid row with its
 * label and either a combo box filled by listItems or a line edit. Below the inputs sit the
 * comment check box, Ok and Fechar. Ok collects values() and passes them to composeStatement
 * together with the window title, the language flag and the tick. A Refusal shows its message and
 * focuses the input it names. A Composition closes the dialog and types its keys into the editor.
 */
#include "wizards/wizard_dialog.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "shell/goto_dialog.hpp"
#include "shell/main_window.hpp"
#include "wizards/statement_composer.hpp"

namespace wizards {

namespace {

QStringList numbers(int first, int last) {
    QStringList items;
    for (int n = first; n <= last; ++n) items << QString::number(n);
    return items;
}

// The range is inclusive, so letters('a', 'h') gives the eight strings "a" through "h".
QStringList letters(char first, char last) {
    QStringList items;
    for (char c = first; c <= last; ++c) items << QString(QChar(c));
    return items;
}

} // namespace

// Registers gives "a%" to "h%". Outputs gives 1 to 6 followed by "led1" and "led2", eight items.
// Characters gives 10 digits, 26 upper-case and 26 lower-case letters, 62 items. The final return
// covers values outside the listed enumerators.
QStringList listItems(ListFill fill) {
    switch (fill) {
    case ListFill::None: return {};
    case ListFill::Lines: return numbers(1, 2);
    case ListFill::Registers: {
        QStringList items;
        for (const QString& letter : letters('a', 'h')) items << letter + '%';
        return items;
    }
    case ListFill::Inputs: return numbers(1, 6);
    case ListFill::Outputs: return numbers(1, 6) << QStringLiteral("led1") << QStringLiteral("led2");
    case ListFill::Characters: return numbers(0, 9) + letters('A', 'Z') + letters('a', 'z');
    case ListFill::OneTo255: return numbers(1, 255);
    case ListFill::ZeroTo255: return numbers(0, 255);
    case ListFill::ZeroTo100: return numbers(0, 100);
    }
    return {};
}

WizardDialog::WizardDialog(const DialogDescription& description, shell::MainWindow& main, bool commentTicked)
    : QDialog(&main), description_(description), main_(main) {
    setObjectName(QString::fromUtf8(description.name));
    setWindowTitle(QString::fromUtf8(description.caption));
    // Closing deletes the dialog later, through the event loop, so a closed dialog must not be
    // reused.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);

    auto* layout = new QGridLayout(this);
    buildInputs();
    for (std::size_t i = 0; i < inputs_.size(); ++i) {
        layout->addWidget(labels_[i], static_cast<int>(i), 0);
        layout->addWidget(inputs_[i], static_cast<int>(i), 1);
    }
    auto* bottom = new QHBoxLayout;
    chkComentar_ = new QCheckBox(QString::fromUtf8(description.commentCaption), this);
    chkComentar_->setObjectName("chkComentar");
    chkComentar_->setChecked(commentTicked);
    auto* okButton = new QPushButton(QStringLiteral("Ok"), this);
    okButton->setObjectName("Command1");
    okButton->setDefault(true);
    okButton->setAutoDefault(true);
    auto* closeButton = new QPushButton(QStringLiteral("Fechar"), this);
    closeButton->setObjectName("Command2");
    closeButton->setAutoDefault(false);
    bottom->addWidget(chkComentar_);
    bottom->addStretch(1);
    bottom->addWidget(okButton);
    bottom->addWidget(closeButton);
    // The button row goes in the row just after the last input and spans both columns. With no
    // inputs, that is row 0.
    layout->addLayout(bottom, static_cast<int>(inputs_.size()), 0, 1, 2);
    connect(okButton, &QPushButton::clicked, this, [this] { ok(); });
    // Fechar and Esc close the dialog and type nothing.
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);

    // Tab order: the inputs top to bottom, Ok, Fechar, the check box; in
    // frmIfSwitch Ok and Fechar come first, so Ok has the focus at opening.
    std::vector<QWidget*> order;
    if (description.buttonsFirst) order = {okButton, closeButton};
    order.insert(order.end(), inputs_.begin(), inputs_.end());
    if (!description.buttonsFirst) order.insert(order.end(), {okButton, closeButton});
    order.push_back(chkComentar_);
    // Chains each widget to the next in order, from Ok or the first input down to the check box.
    for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
    // The focus goes to Ok when buttonsFirst is set, to the first input otherwise, and to Ok if
    // the description has no inputs.
    order.front()->setFocus();
}

void WizardDialog::buildInputs() {
    for (const InputDescription& description : description_.inputs) {
        auto* label = new QLabel(QString::fromUtf8(description.label), this);
        if (description.labelName) label->setObjectName(QString::fromUtf8(description.labelName));
        QWidget* widget = nullptr;
        if (description.kind == InputKind::List) {
            auto* list = new QComboBox(this);
            list->setEditable(false);
            list->addItems(listItems(description.fill));
            // A list opens with nothing chosen, and values() then reports an empty string for it.
            list->setCurrentIndex(-1);
            widget = list;
        } else {
            auto* box = new QLineEdit(this);
            // A maxLength of 0 or less keeps the QLineEdit default limit.
            if (description.maxLength > 0) box->setMaxLength(description.maxLength);
            widget = box;
        }
        widget->setObjectName(QString::fromUtf8(description.name));
        label->setBuddy(widget);
        inputs_.push_back(widget);
        labels_.push_back(label);
    }
}

// Returns one string per input in row order, so its indices match Refusal::input and the index
// taken by appendItems.
QStringList WizardDialog::values() const {
    QStringList texts;
    for (QWidget* widget : inputs_) {
        if (auto* list = qobject_cast<QComboBox*>(widget))
            texts << (list->currentIndex() >= 0 ? list->currentText() : QString());
        else if (auto* box = qobject_cast<QLineEdit*>(widget))
            texts << box->text();
    }
    return texts;
}

// New items go after the existing ones, and the earlier choice, or no choice (-1), is restored.
// Inputs that are not lists are ignored.
void WizardDialog::appendItems(int index, const QStringList& items) {
    if (auto* list = qobject_cast<QComboBox*>(input(index))) {
        const int chosen = list->currentIndex();
        list->addItems(items);
        list->setCurrentIndex(chosen);
    }
}

void WizardDialog::ok() {
    // Any non-zero portuguese_mode counts as Portuguese.
    const bool portuguese = main_.state().portuguese_mode != 0;
    const auto result = composeStatement(description_, windowTitle(), values(), portuguese, chkComentar_->isChecked());
    if (const auto* refusal = std::get_if<Refusal>(&result)) {
        main_.messages().show(refusal->message);
        input(refusal->input)->setFocus();
        return;
    }
    // keys is copied into a local before close() schedules deletion. The member main_ is still
    // readable within this call, because deletion waits for the event loop.
    const QString keys = std::get<Composition>(result).keys;
    // The dialog goes first, so that the editor keeps the focus it is given.
    close();
    main_.focusEditor();
    shell::sendKeysOnceFocused(main_.txtedit(), keys);
}

} // namespace wizards
