#pragma once
// frmSalvar and frmAbrir: the save and open windows of the source file pair.
#include <QDialog>

class QLineEdit;

namespace shell {

class DriveList;
class FileList;
class FolderList;
class MainWindow;

class SaveDialog : public QDialog {
    Q_OBJECT
public:
    explicit SaveDialog(MainWindow& main, QWidget* parent = nullptr);

    FolderList* folderList() const { return pasta_; }
    QLineEdit* nameBox() const { return txtarquivo_; }
    DriveList* driveList() const { return drive1_; }

    void onSave();  // "Salvar"
    void onDriveChanged(const QString& drive);

private:
    MainWindow& main_;
    DriveList* drive1_;
    FolderList* pasta_;
    QLineEdit* txtarquivo_;
};

class OpenDialog : public QDialog {
    Q_OBJECT
public:
    explicit OpenDialog(MainWindow& main, QWidget* parent = nullptr);

    FolderList* folderList() const { return dir1_; }
    FileList* fileList() const { return file1_; }
    DriveList* driveList() const { return drive1_; }

    void onOpen();  // "Abrir" or a double click on a file name
    void onDriveChanged(const QString& drive);

private:
    MainWindow& main_;
    DriveList* drive1_;
    FolderList* dir1_;
    FileList* file1_;
};

} // namespace shell
