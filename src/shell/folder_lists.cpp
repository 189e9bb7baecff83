/*
 * Provides the lists of the file dialogs. The drive combo offers the drive roots plus the home
 * folder. The folder list walks the tree one level at a time and emits pathChanged on each move,
 * which drives the dialogs' path label and file list. The file list is refilled per folder with
 * the .vko files only.
 */
#include "shell/folder_lists.hpp"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>

namespace shell {

DriveList::DriveList(QWidget* parent) : QComboBox(parent) {
    setObjectName("Drive1");
    for (const QFileInfo& drive : QDir::drives()) addItem(drive.absoluteFilePath());
    // The home folder is added only when no drive entry already has the same text.
    if (findText(QDir::homePath()) < 0) addItem(QDir::homePath());
}

FolderList::FolderList(QWidget* parent) : QListWidget(parent) {
    connect(this, &QListWidget::itemActivated, this, &FolderList::openItem);
}

bool FolderList::setPath(const QString& path) {
    QDir dir(path.isEmpty() ? QDir::currentPath() : path);
    // Checking before clearing is what keeps the list unchanged on failure.
    if (!dir.exists() || !dir.isReadable()) return false;
    const QStringList folders = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    // cleanPath folds the ".." step, so "/home/a" plus ".." is stored and announced as "/home".
    path_ = QDir::cleanPath(dir.absolutePath());
    clear();
    // A root folder gets no ".." entry, so the walk cannot go above it.
    if (!dir.isRoot()) addItem(QStringLiteral(".."));
    addItems(folders);
    emit pathChanged(path_);
    return true;
}

void FolderList::keyPressEvent(QKeyEvent* event) {
    // With no current item, Enter goes on to the base class.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentItem()) {
        openItem(currentItem());
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
}

void FolderList::openItem(QListWidgetItem* item) {
    if (!item) return;
    setPath(QDir(path_).absoluteFilePath(item->text()));
}

FileList::FileList(QWidget* parent) : QListWidget(parent) { setObjectName("File1"); }

void FileList::showFolder(const QString& path) {
    clear();
    QDir dir(path);
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase))
        if (name.endsWith(QStringLiteral(".vko"), Qt::CaseInsensitive)) addItem(name);
}

QString FileList::selectedName() const {
    const QListWidgetItem* item = currentItem();
    // Returns an empty string when the current item is not selected.
    return item && item->isSelected() ? item->text() : QString();
}

void FileList::selectName(const QString& name) {
    const auto items = findItems(name, Qt::MatchExactly);
    if (!items.isEmpty()) setCurrentItem(items.front());
}

} // namespace shell
