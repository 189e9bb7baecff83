#pragma once
// The main window's menu bar as data: every menu, submenu, item and
// separator in display order, with its control name, caption and the state
// it has when the program starts. The window builds the bar from these rows
// and attaches the commands by control name.
#include <vector>

#include <QString>

class QAction;
class QMenuBar;

namespace shell {

enum class MenuEntry {
    Menu,       // a top-level menu of the bar
    TopItem,    // a top-level entry of the bar with no items of its own
    Submenu,    // a menu inside another menu
    Item,       // an item that runs a command
    Separator,
};

enum class Tick { None, Unticked, Ticked };

struct MenuRow {
    MenuEntry entry;
    QString parent;   // control name of the menu it belongs to; empty for the bar
    QString name;     // control name; empty for a separator
    QString caption;
    bool enabled = true;  // at start
    Tick tick = Tick::None;
};

// Every row, in display order; a row's parent comes before it.
const std::vector<MenuRow>& menuTree();

// Builds the rows into the bar. Items get their control name as object name;
// menus and submenus give it to their menu and to its menu action.
void buildMenuTree(QMenuBar* bar);

} // namespace shell
