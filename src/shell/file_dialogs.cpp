/*
 * Builds the save and open dialogs from shared pieces: a drive combo, a folder list with a path
 * label above it, a button row and, for opening, a file list that follows the folder list. Both
 * dialogs start at the current program's folder. Choosing a drive re-roots the folder list, with a
 * message when that fails. The action button passes the folder list's path and a name to the main
 * window's saveProgram or openProgram. The dialog closes with accept only when that call returns
 * true, so after a failed save or open it stays up for another try.
 */
#include "shell/file_dialogs.hpp"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/file_io.hpp"
#include "shell/folder_lists.hpp"
#include "shell/main_window.hpp"

namespace shell {

namespace {

// folderFrame relies on the box's layout being this QVBoxLayout when it casts it back.
QGroupBox* frame(const QString& title, QWidget* content, QWidget* parent) {
    auto* box = new QGroupBox(title, parent);
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(content);
    return box;
}

// The folder frame shows where its list stands, since the list itself only
// names the subfolders.
QGroupBox* folderFrame(const QString& title, FolderList* folders, QWidget* content, QWidget* parent) {
    QGroupBox* box = frame(title, content, parent);
    auto* where = new QLabel(box);
    where->setObjectName("caminho");
    where->setTextFormat(Qt::PlainText);
    where->setWordWrap(true);
    // Index 0 puts the path label above the list; the static_cast holds because frame always gives
    // the box a QVBoxLayout.
    static_cast<QVBoxLayout*>(box->layout())->insertWidget(0, where);
    // The label stays empty until the first pathChanged, so this connection has to exist before
    // showFolderAtLoad runs in the constructors.
    QObject::connect(folders, &FolderList::pathChanged, where, &QLabel::setText);
    return box;
}

// Shows the folder of the current program, or the current folder when
// there is none or it can no longer be read.
void showFolderAtLoad(FolderList* folders, const AppState& state) {
    // A failed setPath leaves the list as it was, so this second call, with an empty path meaning
    // the current folder, is what fills the list when the program's folder is gone or unreadable.
    if (!folders->setPath(QString::fromStdString(fileio::folderOf(state.current_file_path)))) folders->setPath({});
}

// The action button comes back through the out-parameter so the caller can name and connect it. As
// the default button it answers Enter in the name box, while Fechar is kept from becoming the
// default when it gets the focus.
QHBoxLayout* buttonRow(QDialog* dialog, const QString& action, QPushButton** actionButton) {
    auto* row = new QHBoxLayout;
    *actionButton = new QPushButton(action, dialog);
    (*actionButton)->setDefault(true);
    (*actionButton)->setAutoDefault(true);
    auto* close = new QPushButton(QStringLiteral("Fechar"), dialog);
    close->setObjectName("Fechar");
    close->setAutoDefault(false);
    QObject::connect(close, &QPushButton::clicked, dialog, &QDialog::reject);  // Escape too
    row->addStretch();
    row->addWidget(*actionButton);
    row->addWidget(close);
    return row;
}

} // namespace

SaveDialog::SaveDialog(MainWindow& main, QWidget* parent) : QDialog(parent), main_(main) {
    setObjectName("frmSalvar");
    setWindowTitle(QStringLiteral("Salvar"));
    drive1_ = new DriveList(this);
    pasta_ = new FolderList(this);
    pasta_->setObjectName("Pasta");
    txtarquivo_ = new QLineEdit(this);
    txtarquivo_->setObjectName("txtarquivo");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame(QStringLiteral("Drive"), drive1_, this));
    // The folder list is both the list whose path the frame tracks and the frame's whole content.
    layout->addWidget(folderFrame(QStringLiteral("Pasta"), pasta_, pasta_, this));
    layout->addWidget(new QLabel(QStringLiteral("Nome do Arquivo:"), this));
    layout->addWidget(txtarquivo_);
    QPushButton* save = nullptr;
    // buttonRow has set save by now, so it is never null below.
    layout->addLayout(buttonRow(this, QStringLiteral("Salvar"), &save));
    save->setObjectName("Salvar");
    connect(save, &QPushButton::clicked, this, &SaveDialog::onSave);
    // textActivated fires only when the user picks an entry, so filling the combo in DriveList's
    // constructor does not move the folder list.
    connect(drive1_, &QComboBox::textActivated, this, &SaveDialog::onDriveChanged);

    showFolderAtLoad(pasta_, main_.state());
    txtarquivo_->setFocus();  // the name is what the user types first
}

void SaveDialog::onSave() {
    const QString name = txtarquivo_->text();
    // With no name the dialog stays open after the message and nothing is saved.
    if (name.isEmpty()) {
        main_.messages().show(QStringLiteral("Escolha um nome para o arquivo!"));
        return;
    }
    // On a false return the dialog stays up; the main window is left to report why.
    if (main_.saveProgram(pasta_->path(), name)) accept();
}

void SaveDialog::onDriveChanged(const QString& drive) {
    // The drive entry's text is itself used as the folder path; an unreadable one keeps the old
    // folder on show.
    if (!pasta_->setPath(drive)) main_.messages().show(QStringLiteral("Não há disquete no drive!"));
}

OpenDialog::OpenDialog(MainWindow& main, QWidget* parent) : QDialog(parent), main_(main) {
    setObjectName("frmAbrir");
    setWindowTitle(QStringLiteral("Abrir"));
    drive1_ = new DriveList(this);
    dir1_ = new FolderList(this);
    dir1_->setObjectName("Dir1");
    file1_ = new FileList(this);

    // The folder and file lists sit side by side in one frame, with no margins, so they line up
    // with the frame's edges.
    auto* lists = new QWidget(this);
    auto* listsLayout = new QHBoxLayout(lists);
    listsLayout->setContentsMargins(0, 0, 0, 0);
    listsLayout->addWidget(dir1_);
    listsLayout->addWidget(file1_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame(QStringLiteral("Drive"), drive1_, this));
    layout->addWidget(folderFrame(QStringLiteral("Pasta e Arquivos"), dir1_, lists, this));
    QPushButton* open = nullptr;
    layout->addLayout(buttonRow(this, QStringLiteral("Abrir"), &open));
    open->setObjectName("Abrir");
    connect(open, &QPushButton::clicked, this, &OpenDialog::onOpen);
    // The clicked item is ignored; onOpen reads the current selection instead.
    connect(file1_, &QListWidget::itemDoubleClicked, this, [this] { onOpen(); });
    connect(dir1_, &FolderList::pathChanged, file1_, &FileList::showFolder);
    connect(drive1_, &QComboBox::textActivated, this, &OpenDialog::onDriveChanged);

    showFolderAtLoad(dir1_, main_.state());
    file1_->setFocus();
}

void OpenDialog::onOpen() {
    const QString name = file1_->selectedName();
    // Only the last three characters are compared, in any case: "prog1.VKO" gives "VKO" and
    // passes. With no selection the name is empty and the message shows.
    if (name.right(3).toUpper() != QStringLiteral("VKO")) {
        main_.messages().show(QStringLiteral("Arquivo não é do padrão Orvane!"));
        return;
    }
    // As with saving, the dialog is accepted only when the main window reports success.
    if (main_.openProgram(dir1_->path(), name)) accept();
}

void OpenDialog::onDriveChanged(const QString& drive) {
    // A failed drive change leaves the folder and file lists on the previous folder.
    if (!dir1_->setPath(drive)) main_.messages().show(QStringLiteral("Erro ao acessar o driver!"));
}

} // namespace shell
