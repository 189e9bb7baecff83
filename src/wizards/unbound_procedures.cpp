/*
 * Holds main-window procedures that no menu item or event calls, as a table of kinds with optional
 * text, and runs one at a time. makeProcedures builds the table once for unboundProcedures.
 * runUnboundProcedure switches on the kind. Text and banners become key strings for
 * shell::sendKeys, and banner lines come from bannerLines through the comment-box helpers. Window
 * openers go to the context hook or to openWindowByDefault. The save step takes its file name from
 * a hook or a dialog.
 */
#include "wizards/unbound_procedures.hpp"

#include <vector>

#include <QAction>
#include <QFileDialog>
#include <QStringList>
#include <QWidget>

#include "common/cp1252.hpp"
#include "common/file_io.hpp"
#include "shell/key_injection.hpp"
#include "shell/main_window.hpp"
#include "shell/shell_commands.hpp"
#include "wizards/comment_box.hpp"

namespace wizards {

namespace {

using U = UnboundKind;

// The table's order is fixed: first the typed texts in the order of texts, then 17 CaptionAtFocus,
// 3 CaptionThenUnload, the two banners, the three window openers, Search and Save.
std::vector<UnboundProcedure> makeProcedures() {
    std::vector<UnboundProcedure> table;
    const char* const texts[] = {
        // inputs and blocks
        "if switch(nº entrada) then", "if not switch(nº entrada) then", "if switch(1) then", "else", "end if",
        // outputs
        "set(nº saída)", "clr(nº saída)", "osc(out((nº saída))", "toggle(out((nº saída))",
        // serial
        "term(tempo)", "txdata(bin$(variável))", "txdata(hex$(variável))", "txdata(oct$(variável))",
        "txdata(variável)", "txdata(stopwatch$)", "txdata(read_memory$)", "txdata(date$)",
        "txdata_asc(código da tabela ASCII)", "txdata_asc(time$)", "txdata_asc(freq$)", "if rxdata$=parâmetro then",
        // display
        "cld", "disp(nº linha)(string de caracteres)", "disp(nº linha)(ad_read$(decimal))",
        "disp(nº linha)(ad_read$(voltage))", "disp(nº linha)(freq$)", "disp(nº linha)(month$)",
        "disp(nº linha)(speed$)", "disp(nº linha)(variável)", "disp(nº linha)(bin$(variável))",
        "disp(nº linha)(hex$(variável))", "disp(nº linha)(oct$(variável))", "disp(nº linha)(pulse_counter$)",
        "disp(nº linha)(stopwatch$)", "disp(nº linha)(rpm$)", "disp(nº linha)(date$)", "disp(nº linha)(time$)",
        "osc(disp)", "no osc(disp)", "rotate display to left", "rotate display to right",
        // delays
        "delay_ms(tempo)", "delay_seg(tempo)", "delay_ms(variável)", "delay_seg(variável)",
        // date and time
        "if time$=hora_minuto then", "if time$>hora_minuto then", "if time$<hora_minuto then", "if date$>data then",
        // PWM
        "pwm(duty cycle)", "inc pwm", "dec pwm", "clr pwm",
        // speed
        "on speed", "space default= ", "if speed$=velocidade then", "if speed$>velocidade then",
        "if speed$<velocidade then",
        // pulse counter
        "input6 as counter", "counter(valor)", "clear pulse_counter$", "begin pulse_counter$", "stop pulse_counter$",
        "input6 as pulse_counter$", "if pulse_counter$=parâmetro then", "if pulse_counter$>parâmetro then",
        "if pulse_counter$>parâmetro then", "if pulse_counter$<parâmetro then",
        // frequency and blades
        "input6 as input", "input6 as frequecimeter", "aletas_default=valor",
        // comparator
        "vref=tensao de referência",
    };
    // The array of pointers is local, but each pointer targets a string literal with static
    // storage, so the stored text stays valid after this function returns.
    for (const char* text : texts) table.push_back({U::TextAtFocus, text});
    // These entries and the next three groups carry no text, so their text stays null.
    for (int i = 0; i < 17; ++i) table.push_back({U::CaptionAtFocus});
    for (int i = 0; i < 3; ++i) table.push_back({U::CaptionThenUnload});
    table.push_back({U::Banner, "Bloco"});
    table.push_back({U::Banner, "Cabeçalho"});
    table.push_back({U::WindowOpener, "frmInOut"});
    table.push_back({U::WindowOpener, "frmStopwatch"});
    table.push_back({U::WindowOpener, "frmDebugVelocimetro"});
    table.push_back({U::Search});
    table.push_back({U::Save});
    return table;
}

// The menu items that open the windows of the window openers.
QString menuItemOpening(const QString& window) {
    // Only two windows have an opening menu item. "frmStopwatch" and any other name get an empty
    // string, which sends openWindowByDefault straight to the existing-widget lookup.
    if (window == QStringLiteral("frmInOut")) return QStringLiteral("ControlSaidas");
    if (window == QStringLiteral("frmDebugVelocimetro")) return QStringLiteral("frmDebugVelocimetro123");
    return {};
}

} // namespace

std::span<const UnboundProcedure> unboundProcedures() {
    static const std::vector<UnboundProcedure> table = makeProcedures();
    return table;
}

// Any name other than "Bloco" yields the "Cabeçalho" banner. Both "Bloco" content strings are
// padded to 51 characters: 17 + 14 + 20 for "Nome da Função" and 18 + 10 + 23 for "Comentário".
QStringList bannerLines(const QString& banner) {
    const QString border = commentBorderLine();
    const QString empty = commentContentLine(QString());
    if (banner == QStringLiteral("Bloco"))
        return {border,
                empty,
                commentContentLine(QString(17, ' ') + QStringLiteral("Nome da Função") + QString(20, ' ')),
                commentContentLine(QString(18, ' ') + QStringLiteral("Comentário") + QString(23, ' ')),
                empty,
                border};
    return {border,
            empty,
            commentContentLine(QStringLiteral("Nome do Programa")),
            commentContentLine(QStringLiteral("Nome do Desenvolvedor")),
            empty,
            commentContentLine(QStringLiteral("Data: xx/xx/xxxx")),
            commentContentLine(QStringLiteral("Versão: x.xx")),
            empty,
            border};
}

void openWindowByDefault(shell::MainWindow& main, const QString& window) {
    const QString opener = menuItemOpening(window);
    // An empty opener skips the lookup entirely. A menuAction result of null also falls through to
    // the widget search.
    if (QAction* item = opener.isEmpty() ? nullptr : main.menuAction(opener)) {
        item->trigger();
    } else if (auto* made = main.findChild<QWidget*>(window)) {
        // A window that no menu opens is shown once the emulator made it.
        made->show();
        // If no child carries that object name, the call does nothing at all.
        made->raise();
    }
}

void runUnboundProcedure(const UnboundProcedure& procedure, UnboundContext& context) {
    shell::MainWindow& main = context.main;
    switch (procedure.kind) {
    case U::TextAtFocus:
        // The parentheses and every other character type themselves.
        shell::sendKeys(shell::escapeKeyText(QString::fromUtf8(procedure.text)));
        return;
    case U::CaptionAtFocus:
        return;
    case U::CaptionThenUnload:
        // Focusing first keeps the order of steps in CaptionThenUnload; nothing is typed before
        // the close.
        main.focusEditor();
        main.close();
        return;
    case U::Banner: {
        QString keys;
        for (const QString& line : bannerLines(QString::fromUtf8(procedure.text)))
            keys += shell::escapeKeyText(line) + QStringLiteral("{ENTER}");
        // Each line ends with {ENTER}, and one more {ENTER} follows the last border, so the cursor
        // ends up one line below the banner.
        shell::sendKeys(keys + QStringLiteral("{ENTER}"));
        return;
    }
    case U::WindowOpener: {
        const QString window = QString::fromUtf8(procedure.text);
        // A set hook replaces the default completely, so tests or callers can open windows without
        // menus.
        if (context.openWindow)
            context.openWindow(window);
        else
            openWindowByDefault(main, window);
        return;
    }
    case U::Search:
        main.commands().toolbarSearch();
        main.txtedit()->setFocus();
        return;
    case U::Save: {
        const QString file = context.chooseSaveFile ? context.chooseSaveFile()
                                                    : QFileDialog::getSaveFileName(&main, QStringLiteral("Salvar"));
        // An empty name, from a cancelled dialog or the hook, writes nothing and shows no message.
        if (file.isEmpty()) return;
        // toStdString yields UTF-8, which is converted to cp1252 before writing. One CRLF is added
        // after the editor's last line.
        const std::string text = cp1252::fromUtf8(main.txtedit()->toPlainText().toStdString()) + "\r\n";
        // If the atomic write fails, the message box is the only sign of it. The file name is
        // passed on as UTF-8 bytes.
        if (!fileio::atomicWriteFile(file.toStdString(), text))
            main.messages().show(QStringLiteral("Não foi possível salvar o arquivo!"));
        return;
    }
    }
}

} // namespace wizards
