/*
 * Builds the frmLista menu bar, in which only the Cabeçalho action is connected, to the callback
 * given at construction.
 */
#include "wizards/model_list_window.hpp"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace wizards {

ModelListWindow::ModelListWindow(std::function<void()> openCommentBox, QWidget* parent) : QMainWindow(parent) {
    setObjectName("frmLista");
    setAttribute(Qt::WA_DeleteOnClose);
    QMenu* standard = menuBar()->addMenu(QStringLiteral("Modelo Padrão"));
    standard->setObjectName("Pad");
    QMenu* wizard = menuBar()->addMenu(QStringLiteral("Modelo Wizard"));
    wizard->setObjectName("Wizard");
    QMenu* organisation = wizard->addMenu(QString::fromUtf8("Organização"));
    organisation->setObjectName(QString::fromUtf8("Organização"));
    QAction* header = organisation->addAction(QString::fromUtf8("Cabeçalho"));
    header->setObjectName("cav1");
    QAction* block = organisation->addAction(QString::fromUtf8("Bloco de Funções"));
    block->setObjectName("Block");
    // The callback is moved into the lambda, which owns it. An empty std::function is tested, so
    // the item then does nothing instead of throwing bad_function_call.
    connect(header, &QAction::triggered, this, [open = std::move(openCommentBox)] {
        if (open) open();
    });
}

} // namespace wizards
