#pragma once
// frmCentral: the editor of TRX7702 programs. A plain text box, a menu and a
// toolbar to start, open and save a program, compile it with the legacy
// compiler and start the external downloader beside the IDE. The dialogs,
// message boxes, program start and quitting are services, so tests replace
// them.
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <optional>

#include "link/serial_port.hpp"
#include "shell/message_sink.hpp"

class QAction;
class QLabel;
class QPlainTextEdit;
class QToolBar;

namespace legacy {
struct Message;
}

namespace legacy::ui {

struct CentralWindowServices {
    // The file chosen in the open or save dialog, empty when cancelled. The
    // second argument is the name the dialog proposes.
    std::function<QString(QWidget*, const QString&)> chooseOpenFile;
    std::function<QString(QWidget*, const QString&)> chooseSaveFile;
    shell::MessageSink* messages = nullptr; // the window's own boxes when null
    // Starts a program detached; its process id, or nothing when it failed.
    std::function<std::optional<qint64>(const QString&)> startProgram;
    std::function<void()> quit;
    QString workingDir; // where Main.vko and Main.hex go; the current directory when empty
    QString programDir; // where the downloader lives; the executable's folder when empty
    // The window's own serial port, used only to send Main.hex directly;
    // a port on the system's serial devices when null.
    devlink::SerialPort* serialPort = nullptr;
    std::function<void()> sendPause; // after every byte sent; a short wait when empty
};

class CentralWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit CentralWindow(CentralWindowServices services = {}, QWidget* parent = nullptr);

    QPlainTextEdit* txtCentral() const { return text_; }
    QToolBar* Toolbar1() const { return toolbar_; }
    QString legacyFileName() const { return fileName_; }
    QString downloaderPath() const { return downloaderPath_; }
    qint64 downloaderTask() const { return downloaderTask_; }

    void Novo_Click();
    void Abrir_Click();
    void Salvar_Click();
    void Sair_Click();
    void Compilar_Click();
    void Transferir_Click();
    void Sobre_Click();
    // A toolbar button by its key: "Novo", "Compilar" or "Transferir".
    void Toolbar1_ButtonClick(const QString& key);

    // Kept although no control runs them: Main.hex of the working folder sent
    // byte by byte through the window's serial port, and the "vkov" program
    // beside the executable started hidden.
    void send_hex_file();
    void run_vkov();

private:
    void buildMenus();
    void buildToolbar();
    void buildContent();
    void showMessage(const QString& text, const QString& title = {},
                     shell::MessageIcon icon = shell::MessageIcon::None);
    void showMessage(const legacy::Message& message);
    QString inWorkingDir(const QString& name) const;

    CentralWindowServices services_;
    std::unique_ptr<shell::MessageSink> ownSink_;
    std::unique_ptr<devlink::SerialPort> ownPort_;
    QPlainTextEdit* text_ = nullptr;
    QToolBar* toolbar_ = nullptr;
    QPointer<QWidget> about_;
    QString fileName_;       // legacy_file_name
    QString downloaderPath_; // downloader_path
    qint64 downloaderTask_ = 0;
};

// The editor's text as Windows-1252 bytes with CR LF line ends, and back.
std::string programBytes(const QString& text);
QString programText(std::string_view bytes);

} // namespace legacy::ui
