#include "shell/toolbar_buttons.hpp"

namespace shell {

const std::vector<ToolbarButtonRow>& toolbarButtons() {
    static const std::vector<ToolbarButtonRow> rows = [] {
        const auto blank = ToolbarButtonRow{ButtonKind::Blank, {}, {}, QStyle::SP_CustomBase};
        const auto separator = [](const QString& tip = {}) {
            return ToolbarButtonRow{ButtonKind::Separator, {}, tip, QStyle::SP_CustomBase};
        };
        std::vector<ToolbarButtonRow> r;
        r.push_back({ButtonKind::Button, "Novo", "Cria um Novo Arquivo", QStyle::SP_FileIcon});
        r.push_back({ButtonKind::Button, "Abrir", "Abrir um Arquivo", QStyle::SP_DialogOpenButton});
        r.push_back({ButtonKind::Button, "Salvar", "Salvar um Arquivo", QStyle::SP_DialogSaveButton});
        r.push_back(separator("Salta para uma posição do Programa"));
        r.push_back({ButtonKind::Button, "GoTo", "Salta para uma linha de Programa", QStyle::SP_ArrowDown});
        for (int i = 6; i <= 11; ++i) r.push_back(blank);
        r.push_back({ButtonKind::Button, "Procurar", "Procura uma string no arquivo", QStyle::SP_FileDialogContentsView});
        r.push_back(separator());
        r.push_back({ButtonKind::Button, "AbrirCanal", "Abrir Canal de Comunicação", QStyle::SP_DriveNetIcon});
        r.push_back(separator());
        r.push_back({ButtonKind::Button, "Debug", "Debug", QStyle::SP_MediaPlay});
        r.push_back(separator());
        r.push_back({ButtonKind::Button, "Fechar", "Fechar o Programa", QStyle::SP_DialogCloseButton});
        r.push_back(separator());
        r.push_back({ButtonKind::Button, "Ajuda", "Ajuda da Orvane", QStyle::SP_DialogHelpButton});
        r.push_back(separator());
        for (int i = 22; i <= 46; ++i) r.push_back(blank);
        r.push_back({ButtonKind::Button, {}, {}, QStyle::SP_MessageBoxCritical});
        r.push_back({ButtonKind::Button, "Ok", "Compilação Ok", QStyle::SP_DialogApplyButton});
        return r;
    }();
    return rows;
}

} // namespace shell
