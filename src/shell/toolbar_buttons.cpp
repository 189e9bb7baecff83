/*
 * Holds the fixed table of the 48 toolbar rows and turns a row into an icon. The table is built
 * once, on the first call, by a lambda whose helpers make blank rows, separators with optional
 * tool tips, and buttons with a dispatch key, tip, theme icon name and style fallback. Row n-1
 * holds button n, so the result buttons land at 47 and 48. toolbarIcon prefers the theme icon and
 * falls back to the style's.
 */
#include "shell/toolbar_buttons.hpp"

namespace shell {

const std::vector<ToolbarButtonRow>& toolbarButtons() {
    static const std::vector<ToolbarButtonRow> rows = [] {
        const auto blank = ToolbarButtonRow{ButtonKind::Blank, {}, {}, {}, QStyle::SP_CustomBase};
        const auto separator = [](const QString& tip = {}) {
            return ToolbarButtonRow{ButtonKind::Separator, {}, tip, {}, QStyle::SP_CustomBase};
        };
        const auto button = [](const char* key, const char* tip, const char* theme, QStyle::StandardPixmap fallback) {
            return ToolbarButtonRow{ButtonKind::Button, QString::fromUtf8(key), QString::fromUtf8(tip),
                                    QString::fromUtf8(theme), fallback};
        };
        std::vector<ToolbarButtonRow> r;
        r.push_back(button("Novo", "Cria um Novo Arquivo", "document-new", QStyle::SP_FileIcon));
        r.push_back(button("Abrir", "Abrir um Arquivo", "document-open", QStyle::SP_DialogOpenButton));
        r.push_back(button("Salvar", "Salvar um Arquivo", "document-save", QStyle::SP_DialogSaveButton));
        r.push_back(separator("Salta para uma posição do Programa"));
        r.push_back(button("GoTo", "Salta para uma linha de Programa", "go-jump", QStyle::SP_ArrowDown));
        // The loop bounds are the button numbers these blanks fill, 6 to 11, the same range as the
        // search-box constants.
        for (int i = 6; i <= 11; ++i) r.push_back(blank);
        r.push_back(button("Procurar", "Procura uma string no arquivo", "edit-find", QStyle::SP_FileDialogContentsView));
        r.push_back(separator());
        r.push_back(button("AbrirCanal", "Abrir Canal de Comunicação", "network-connect", QStyle::SP_DriveNetIcon));
        r.push_back(separator());
        r.push_back(button("Debug", "Debug", "media-playback-start", QStyle::SP_MediaPlay));
        r.push_back(separator());
        r.push_back(button("Fechar", "Fechar o Programa", "application-exit", QStyle::SP_DialogCloseButton));
        r.push_back(separator());
        r.push_back(button("Ajuda", "Ajuda da Orvane", "help-contents", QStyle::SP_DialogHelpButton));
        r.push_back(separator());
        // Blanks 22 to 46 keep the two result buttons at 47 and 48.
        for (int i = 22; i <= 46; ++i) r.push_back(blank);
        // An empty key means the dispatch matches nothing for this button.
        r.push_back(button("", "", "dialog-error", QStyle::SP_MessageBoxCritical));
        r.push_back(button("Ok", "Compilação Ok", "dialog-ok-apply", QStyle::SP_DialogApplyButton));
        return r;
    }();
    return rows;
}

QIcon toolbarIcon(const ToolbarButtonRow& row, const QStyle* style) {
    if (row.kind != ButtonKind::Button) return {};
    // With no style the fallback is a null icon, so a theme without the name yields no icon at
    // all.
    const QIcon fallback = style ? style->standardIcon(row.fallback) : QIcon();
    return QIcon::fromTheme(row.themeIcon, fallback);
}

} // namespace shell
