/*
 * Describes the menu bar as a flat table of rows, built once, in which each row names its parent
 * menu by object name. buildMenuTree walks the rows in order, making menus and submenus and
 * recording them by name, so a row's parent must come earlier in the table. Items take their
 * caption, enabled state and tick from the row, and separators take only a parent.
 */
#include "shell/menu_tree.hpp"

#include <map>

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace shell {

namespace {

// The Editar and Executar captions show their key as text after a run of
// blanks; the keys themselves belong to the editor window.
QString spaced(const char* word, int blanks, const char* key) {
    // spaced("Copiar", 26, "Ctrl+C") gives "Copiar", 26 blanks, then "Ctrl+C"; the blank counts
    // differ so the keys line up.
    return QString::fromUtf8(word) + QString(blanks, QLatin1Char(' ')) + QString::fromUtf8(key);
}

// An empty parent places the menu on the bar itself.
MenuRow menu(const char* name, const char* caption) {
    return {MenuEntry::Menu, {}, name, QString::fromUtf8(caption)};
}

MenuRow submenu(const char* parent, const char* name, const char* caption, bool enabled = true) {
    return {MenuEntry::Submenu, parent, name, QString::fromUtf8(caption), enabled};
}

// The QString overload takes the captions built by spaced; the other converts a UTF-8 literal.
MenuRow item(const char* parent, const char* name, const QString& caption, bool enabled = true,
             Tick tick = Tick::None) {
    return {MenuEntry::Item, parent, name, caption, enabled, tick};
}

MenuRow item(const char* parent, const char* name, const char* caption, bool enabled = true, Tick tick = Tick::None) {
    return item(parent, name, QString::fromUtf8(caption), enabled, tick);
}

// A separator has no name or caption, only the menu it goes into.
MenuRow separator(const char* parent) { return {MenuEntry::Separator, parent, {}, {}}; }

constexpr bool kDisabled = false;

// Every parent named here must match the name of an earlier Menu or Submenu row; buildMenuTree
// looks parents up with map::at, which throws otherwise.
std::vector<MenuRow> makeTree() {
    std::vector<MenuRow> r;

    r.push_back(menu("Arquivo", "Arquivo"));
    r.push_back(item("Arquivo", "Novo", "Novo"));
    r.push_back(item("Arquivo", "Abrir", "Abrir"));
    r.push_back(item("Arquivo", "SalvarComo", "Salvar"));
    r.push_back(item("Arquivo", "Fechar", "Fechar"));
    r.push_back(item("Arquivo", "Limpar", "Limpar"));
    r.push_back(separator("Arquivo"));
    // The recent-files submenu starts disabled, and its four items have empty captions.
    r.push_back(submenu("Arquivo", "arq", "Arquivos recentes", kDisabled));
    for (const char* name : {"arq1", "arq2", "arq3", "arq4"}) r.push_back(item("arq", name, ""));
    r.push_back(separator("Arquivo"));
    r.push_back(item("Arquivo", "Imprimir", "Imprimir"));
    r.push_back(separator("Arquivo"));
    r.push_back(item("Arquivo", "Conf", "Configurações", kDisabled));
    r.push_back(separator("Arquivo"));
    r.push_back(item("Arquivo", "Sair", "Sair"));

    r.push_back(menu("Editar", "Editar"));
    r.push_back(item("Editar", "Desfazer", spaced("Desfazer", 22, "Ctrl+Z"), kDisabled));
    r.push_back(separator("Editar"));
    r.push_back(item("Editar", "Recortar", spaced("Recortar", 22, "Ctrl+X"), kDisabled));
    r.push_back(item("Editar", "Copiar", spaced("Copiar", 26, "Ctrl+C"), kDisabled));
    r.push_back(item("Editar", "Colar", spaced("Colar", 28, "Ctrl+V"), kDisabled));
    r.push_back(item("Editar", "Execlkuior", spaced("Excluir", 26, "Del"), kDisabled));
    r.push_back(separator("Editar"));
    r.push_back(item("Editar", "Localizar", spaced("Localizar", 23, "F3")));
    r.push_back(item("Editar", "GoTo", spaced("GoTo", 28, "F4")));
    r.push_back(separator("Editar"));
    r.push_back(item("Editar", "In", "Indentar"));
    r.push_back(item("Editar", "upper", "Maiúscula"));
    r.push_back(item("Editar", "loweer", "Minúscula"));
    r.push_back(item("Editar", "Comentar", "Comentar", kDisabled));

    r.push_back(menu("Ver", "Ver"));
    r.push_back(item("Ver", "MemProg", "Memória de Programa"));
    r.push_back(item("Ver", "Terminal", "Terminal"));
    r.push_back(item("Ver", "Display", "Display"));
    r.push_back(item("Ver", "Semaforo", "Semáforo"));
    r.push_back(item("Ver", "cancela", "Cancela"));
    r.push_back(item("Ver", "tabascii", "Tabela ASCII"));
    r.push_back(item("Ver", "Calculadora", "Calculadora"));
    r.push_back(item("Ver", "ControlSaidas", "Controle das Saídas"));
    r.push_back(item("Ver", "Ploter", "Ploter"));
    r.push_back(item("Ver", "Pwm", "Pwm"));
    r.push_back(item("Ver", "Paralela", "Paralela"));
    r.push_back(item("Ver", "Tabela", "Tabela Periódica"));
    r.push_back(item("Ver", "XInterface", "X-Interface"));

    r.push_back(menu("Models", "Modelos"));
    // Tick::Unticked makes an item checkable but unchecked; below, Inglês starts ticked and
    // Espanhol, with no tick, is not checkable.
    r.push_back(item("Models", "Comentar12", "Sempre Comentar?", true, Tick::Unticked));
    r.push_back(submenu("Models", "Linguagem", "Linguagem"));
    r.push_back(item("Linguagem", "Português", "Português", true, Tick::Unticked));
    r.push_back(item("Linguagem", "Inglês", "Inglês", true, Tick::Ticked));
    r.push_back(item("Linguagem", "Espanhol", "Espanhol"));
    r.push_back(submenu("Models", "Wizard", "Monitor"));
    const char* const statementMenus[][2] = {
        {"OrgWizard", "Organização"}, {"entr1", "Entradas"},       {"saiw", "Saídas"},
        {"Serw", "Serial"},           {"DisplayWizard", "Display"}, {"DelayWiz", "Delay"},
        {"DataeHora", "Data e Hora"}, {"PwmWizard", "Pwm"},         {"Vel", "Velocidade"},
        {"ContadorWiz", "Contador"},  {"freqwiz", "Frequencímetro"}, {"CompWizard", "Comparador"},
        {"adw", "A/D"},               {"dadada", "D/A"},            {"stop", "Stopwatch"},
        {"Perio", "Periodímetro"},
    };
    // Each pair gives a submenu's name and caption, all placed in the "Wizard" submenu captioned
    // Monitor and holding no rows of their own.
    for (const auto& statements : statementMenus) r.push_back(submenu("Wizard", statements[0], statements[1]));

    r.push_back(menu("Executar", "Executar"));
    r.push_back(item("Executar", "LimparComp", "Limpar"));
    r.push_back(item("Executar", "Compilar", spaced("Compilar", 18, "F10")));
    r.push_back(item("Executar", "CompílarDebugar", "Compilar e Debugar"));

    r.push_back(menu("Debug", "Debug"));
    r.push_back(item("Debug", "Executar1", "Executar"));
    r.push_back(item("Debug", "Variáveis", "Variáveis"));
    r.push_back(item("Debug", "Eeprom", "Eeprom"));
    r.push_back(item("Debug", "Comparador", "Comparador"));
    r.push_back(item("Debug", "ad", "A/D"));
    r.push_back(item("Debug", "da", "D/A"));
    r.push_back(item("Debug", "PwmDebug", "Pwm"));
    r.push_back(item("Debug", "frmDebugVelocimetro123", "Velocímetro"));
    r.push_back(item("Debug", "Frequencímetro", "Frequencímetro"));
    r.push_back(item("Debug", "DebugContador", "Contador"));
    r.push_back(item("Debug", "ContPulsos", "Contador de Pulsos"));
    r.push_back(item("Debug", "Flags", "Flags"));
    r.push_back(item("Debug", "Leds", "Leds"));
    r.push_back(item("Debug", "Telefone", "Telefone"));
    r.push_back(separator("Debug"));
    r.push_back(item("Debug", "Config", "Configurações"));

    // The Comunicação menu of the device link goes in here, before Dispositivo.
    r.push_back({MenuEntry::TopItem, {}, "Dispositivo", "Dispositivo", kDisabled});

    r.push_back(menu("Janela", "Janela"));
    r.push_back(item("Janela", "FecharTudo", "Fechar Tudo"));
    r.push_back(separator("Janela"));
    r.push_back(item("Janela", "Vertical", "Vertical"));
    r.push_back(item("Janela", "Horizontal", "Horizontal"));
    r.push_back(item("Janela", "Cascata", "Cascata"));

    r.push_back(menu("Aux", "Auxílio"));
    r.push_back(item("Aux", "Índice", "Índice", kDisabled));
    r.push_back(item("Aux", "Links", "Web Links"));
    r.push_back(separator("Aux"));
    r.push_back(item("Aux", "Sobre", "Sobre"));
    return r;
}

} // namespace

// The table is built on the first call and the same rows are returned after that.
const std::vector<MenuRow>& menuTree() {
    static const std::vector<MenuRow> rows = makeTree();
    return rows;
}

void buildMenuTree(QMenuBar* bar) {
    // The name map lives only for this call; items are not entered in it, so only menus can be
    // parents.
    std::map<QString, QMenu*> menus;
    for (const MenuRow& row : menuTree()) {
        QMenu* parent = row.parent.isEmpty() ? nullptr : menus.at(row.parent);
        switch (row.entry) {
        case MenuEntry::Menu:
        case MenuEntry::Submenu:
        case MenuEntry::TopItem: {
            // A top item is a menu with no items, so the bar's other users
            // find it among the menus; choosing its title is its command.
            QMenu* made = parent ? parent->addMenu(row.caption) : bar->addMenu(row.caption);
            made->setObjectName(row.name);
            // The menu's action takes the same name, which menuAction's first pass skips over.
            made->menuAction()->setObjectName(row.name);
            // The state is set on the menu's action, so a disabled menu shows a greyed title;
            // Dispositivo starts that way.
            made->menuAction()->setEnabled(row.enabled);
            menus[row.name] = made;
            break;
        }
        case MenuEntry::Item: {
            QAction* action = parent->addAction(row.caption);
            action->setObjectName(row.name);
            action->setEnabled(row.enabled);
            // Only rows with a tick are checkable; Tick::Ticked alone starts checked.
            action->setCheckable(row.tick != Tick::None);
            action->setChecked(row.tick == Tick::Ticked);
            break;
        }
        case MenuEntry::Separator:
            parent->addSeparator();
            break;
        }
    }
}

} // namespace shell
