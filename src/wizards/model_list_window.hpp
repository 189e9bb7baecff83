#pragma once
// frmLista: a window with only a menu bar, which nothing shows. Its item
// "Cabeçalho" opens the comment box wizard without labelling it.
#include <functional>

#include <QMainWindow>

namespace wizards {

class ModelListWindow : public QMainWindow {
    Q_OBJECT
public:
    // openCommentBox: shows frmWizardCabecalho as it stands.
    explicit ModelListWindow(std::function<void()> openCommentBox, QWidget* parent = nullptr);
};

} // namespace wizards
