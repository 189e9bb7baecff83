#include "shell/goto_dialog.hpp"

#include <algorithm>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "common/conversions.hpp"
#include "shell/key_injection.hpp"
#include "shell/main_window.hpp"

namespace shell {

QString gotoLineKeys(const QString& lineText, int lineCount) {
    const std::string text = lineText.toStdString();
    if (!conv::isNumeric(text)) return {};
    const double downs = conv::roundHalfEven(conv::leadingValue(text) - 1);
    // More Downs than lines would only hold the caret on the last line.
    const int count = downs < 1 ? 0 : static_cast<int>(std::min<double>(downs, std::max(lineCount, 0)));
    QString keys = QStringLiteral("^{HOME}");
    // A repeat count in braces goes up to a thousand.
    for (int left = count; left > 0; left -= 1000) keys += QStringLiteral("{DOWN %1}").arg(std::min(left, 1000));
    return keys;
}

GotoDialog::GotoDialog(MainWindow& main, QWidget* parent)
    : LineEntryDialog(QStringLiteral("frmGoto"), QStringLiteral("GoTo"), QStringLiteral("Linha:"),
                      QStringLiteral("txtLinha"), QStringLiteral("Ok"), parent),
      main_(main) {
    connect(actionButton(), &QPushButton::clicked, this, &GotoDialog::Ok);
    connect(closeButton(), &QPushButton::clicked, this, &QDialog::reject);  // Escape too
}

void GotoDialog::Ok() {
    const QString text = box()->text();
    if (text.isEmpty()) return;
    // The dialog goes first, so that the focus it gives up does not come
    // back to it; the keys arrive after this returns, at the editor.
    close();
    main_.focusEditor();
    const QString keys = gotoLineKeys(text, main_.txtedit()->document()->lineCount());
    if (!keys.isEmpty()) sendKeysOnceFocused(main_.txtedit(), keys);
}

void sendKeysOnceFocused(QWidget* target, const QString& keys) {
    if (QApplication::focusWidget() == target) {
        sendKeys(keys);
        return;
    }
    // The window system gives the main window back its focus a moment after
    // the dialog has gone; keys sent before that would reach no control.
    auto* waiting = new QObject(target);
    const auto send = [waiting, keys] {
        if (waiting->property("sent").toBool()) return;
        waiting->setProperty("sent", true);
        sendKeys(keys);
        waiting->deleteLater();
    };
    QObject::connect(qApp, &QApplication::focusChanged, waiting, [target, send](QWidget*, QWidget* now) {
        if (now == target) send();
    });
    QTimer::singleShot(1000, waiting, send);
}

} // namespace shell
