#pragma once
// The statement items of Modelos > Monitor as data: for each item its
// submenu, control name, the captions it shows (at start-up, after "Inglês",
// after "Português"), and what it does when chosen: type a key string of the
// wizard language, type its own caption, or open a wizard dialog with a head.
#include <span>

namespace wizards {

enum class ItemAction {
    TypeAndEnter,       // focus the editor, type, Enter
    Type,               // focus the editor, type
    TypeAtFocus,        // type into whatever has the focus
    OwnCaptionAndEnter, // focus the editor, type the item's caption, Enter
    Dialog,             // set the dialog's head, show it
    FocusThenDialog,    // focus the editor, then as Dialog
    DialogOwnCaption,   // show the dialog with the caption it has
    FillAletas,         // append a list, label it, set the head, show
    CommentBox,         // label frmWizardCabecalho, show it
};

struct StatementItem {
    const char* menu;               // control name of its submenu
    const char* name;               // control name of the item
    const char* startCaption;
    const char* englishCaption;     // written by "Inglês"; null: never rewritten
    const char* portugueseCaption;  // written by "Português"; null: never rewritten
    ItemAction action;
    const char* english = nullptr;     // key string of the typing kinds
    const char* portuguese = nullptr;
    const char* dialog = nullptr;      // object name of the dialog
    const char* head = nullptr;        // head (window caption); FillAletas: head too
    const char* label1 = nullptr;      // FillAletas: lblnome; CommentBox: lbl1
    const char* label2 = nullptr;      // CommentBox: lbl2
    int listLast = 0;                  // FillAletas: the list "1" to listLast
};

// The 85 items in menu order.
std::span<const StatementItem> statementItems();

// The item of that control name, or null.
const StatementItem* findStatementItem(const char* name);

} // namespace wizards
