#pragma once
// The drive, folder and file lists of the open and save dialogs.
#include <QComboBox>
#include <QListWidget>

namespace shell {

// Drive1: the places a folder walk can start from (the file system's root
// and the user's home folder).
class DriveList : public QComboBox {
    Q_OBJECT
public:
    explicit DriveList(QWidget* parent = nullptr);
};

// A folder and its subfolders; ".." goes up. Double click or Enter opens.
class FolderList : public QListWidget {
    Q_OBJECT
public:
    explicit FolderList(QWidget* parent = nullptr);

    QString path() const { return path_; }
    // False, and the list unchanged, when the folder cannot be read. An empty
    // path means the current folder.
    bool setPath(const QString& path);

signals:
    void pathChanged(const QString& path);

protected:
    // Enter opens the chosen folder; it does not also press the dialog's
    // default button.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void openItem(QListWidgetItem* item);
    QString path_;
};

// The files of one folder whose names end in ".vko", in any letter case.
class FileList : public QListWidget {
    Q_OBJECT
public:
    explicit FileList(QWidget* parent = nullptr);
    void showFolder(const QString& path);
    QString selectedName() const;
    void selectName(const QString& name);
};

} // namespace shell
