/*
 * The program editor's main window: it builds a menu, a toolbar and a text box, and routes each
 * command to file reading and writing, the legacy compiler or a detached program start. The
 * constructor fills every empty service with a default. When no message sink or serial port is
 * given, it creates one and keeps ownership in ownSink_ or ownPort_. fileName_ is shared by open,
 * save and compile: it is the name proposed in the dialogs, and each of those commands updates it.
 * Text moves between the editor and files through programBytes and programText.
 */
#include "legacy/central_window.hpp"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProcess>
#include <QStyle>
#include <QTextDocument>
#include <QToolBar>
#include <QVBoxLayout>
#include <chrono>
#include <thread>

#include "common/cp1252.hpp"
#include "common/file_io.hpp"
#include "common/qt/guarded_text_edit.hpp"
#include "compiler/compile_driver.hpp"
#include "legacy/hex_sender.hpp"
#include "legacy/legacy_compiler.hpp"
#include "link/qt/qt_serial_port.hpp"
#include "shell/info_windows.hpp"

namespace legacy::ui {
namespace {

// The height is given in twips: 8415 / 15 gives 561 pixels, which divides exactly. The width is
// already in pixels.
constexpr int kTwipsPerPixel = 15;
constexpr int kWindowHeightTwips = 8415;
constexpr int kWindowWidth = 640;
// Both names are resolved against services_.programDir, not the working directory.
const QString kDownloaderName = QStringLiteral("gravador");
const QString kVkovName = QStringLiteral("vkov");
// The controller stores each byte of a direct send before it takes the next.
constexpr auto kSendPause = std::chrono::milliseconds(5);

// The compiler's messages reach the window's message boxes.
class SinkAdapter : public legacy::MessageSink {
public:
    explicit SinkAdapter(std::function<void(const legacy::Message&)> show) : show_(std::move(show)) {}
    void show(const legacy::Message& message) override { show_(message); }

private:
    std::function<void(const legacy::Message&)> show_;
};

// Each member is checked on its own, so a caller can replace only one service and keep the
// defaults for the rest. messages and serialPort are filled in by the constructor instead, because
// their defaults need the window.
CentralWindowServices withDefaults(CentralWindowServices services) {
    if (!services.chooseOpenFile)
        services.chooseOpenFile = [](QWidget* parent, const QString& proposed) {
            return QFileDialog::getOpenFileName(parent, QStringLiteral("Abrir"), proposed);
        };
    if (!services.chooseSaveFile)
        // The dialog asks before replacing an existing file.
        services.chooseSaveFile = [](QWidget* parent, const QString& proposed) {
            return QFileDialog::getSaveFileName(parent, QStringLiteral("Salvar"), proposed);
        };
    if (!services.startProgram)
        services.startProgram = [](const QString& program) -> std::optional<qint64> {
            qint64 pid = 0;
            // Starts the program with no arguments in the current directory. The process id is
            // reported only when the start succeeds, and a failure becomes nullopt so the caller
            // can show a message.
            if (!QProcess::startDetached(program, {}, QDir::currentPath(), &pid)) return std::nullopt;
            return pid;
        };
    if (!services.quit) services.quit = [] { QCoreApplication::exit(0); };
    if (!services.sendPause) services.sendPause = [] { std::this_thread::sleep_for(kSendPause); };
    // Read once at construction, so a later change of the current directory does not move where
    // files go.
    if (services.workingDir.isEmpty()) services.workingDir = QDir::currentPath();
    if (services.programDir.isEmpty()) services.programDir = QCoreApplication::applicationDirPath();
    return services;
}

QAction* namedAction(QObject* parent, const QString& name, const QString& caption) {
    auto* action = new QAction(caption, parent);
    action->setObjectName(name);
    return action;
}

QLabel* namedLabel(QWidget* parent, const QString& name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

} // namespace

// For example, "A", a paragraph separator and "B" become "A\nB" before the encoding and line-end
// steps, so that break also ends up as CR LF.
std::string programBytes(const QString& text) {
    QString lines = text;
    // The document's own paragraph and line separators are line ends too.
    lines.replace(QChar::ParagraphSeparator, QLatin1Char('\n')).replace(QChar::LineSeparator, QLatin1Char('\n'));
    return compiler::withCrLfLineEnds(cp1252::fromUtf8(lines.toStdString()));
}

QString programText(std::string_view bytes) {
    QString text = QString::fromStdString(cp1252::toUtf8(bytes));
    // Only CR LF pairs are turned back into LF; a lone CR stays in the text.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

CentralWindow::CentralWindow(CentralWindowServices services, QWidget* parent)
    : QMainWindow(parent), services_(withDefaults(std::move(services))) {
    setObjectName(QStringLiteral("frmCentral"));
    setWindowTitle(QStringLiteral("VKO - Linguagem VKO  Versão 1.0 111"));
    // services_.messages points into ownSink_, and both are members of this window, so the pointer
    // is valid for the window's whole life.
    if (services_.messages == nullptr) {
        ownSink_ = std::make_unique<shell::DialogMessageSink>(this);
        services_.messages = ownSink_.get();
    }
    if (services_.serialPort == nullptr) {
        ownPort_ = std::make_unique<devlink::QtSerialPort>();
        services_.serialPort = ownPort_.get();
    }
    // The menu and toolbar handlers use text_, which buildContent creates. All three steps run
    // before the window can be shown or clicked.
    buildMenus();
    buildToolbar();
    buildContent();
    resize(kWindowWidth, kWindowHeightTwips / kTwipsPerPixel);
}

void CentralWindow::buildMenus() {
    // The caption doubles as the object name, so a test can find an action by the same text the
    // user sees.
    struct Item {
        const char* name; // the object name and the caption
        void (CentralWindow::*handler)();
    };
    auto addItems = [this](QWidget* target, std::initializer_list<Item> items) {
        for (const Item& item : items) {
            QAction* action = namedAction(target, QString::fromLatin1(item.name), QString::fromLatin1(item.name));
            // QAction::triggered carries a bool that the handlers do not take; Qt drops the extra
            // argument.
            connect(action, &QAction::triggered, this, item.handler);
            target->addAction(action);
        }
    };
    QMenu* files = menuBar()->addMenu(QStringLiteral("Arquivos"));
    files->setObjectName(QStringLiteral("Arquivos"));
    addItems(files, {{"Novo", &CentralWindow::Novo_Click},
                     {"Abrir", &CentralWindow::Abrir_Click},
                     {"Salvar", &CentralWindow::Salvar_Click}});
    files->addSeparator()->setObjectName(QStringLiteral("Traco"));
    addItems(files, {{"Sair", &CentralWindow::Sair_Click}});
    // These actions sit on the menu bar itself rather than in a menu, so one click runs the
    // command.
    addItems(menuBar(), {{"Compilar", &CentralWindow::Compilar_Click},
                         {"Transferir", &CentralWindow::Transferir_Click},
                         {"Sobre", &CentralWindow::Sobre_Click}});
}

void CentralWindow::buildToolbar() {
    toolbar_ = addToolBar(QStringLiteral("Toolbar1"));
    toolbar_->setObjectName(QStringLiteral("Toolbar1"));
    const struct {
        const char* key;
        QStyle::StandardPixmap icon;
    } buttons[] = {{"Novo", QStyle::SP_FileIcon},
                   {"Compilar", QStyle::SP_DialogApplyButton},
                   {"Transferir", QStyle::SP_ArrowRight}};
    for (const auto& button : buttons) {
        const QString key = QString::fromLatin1(button.key);
        QAction* action = toolbar_->addAction(style()->standardIcon(button.icon), key);
        action->setObjectName(QStringLiteral("Toolbar1_") + key);
        // The key is stored in the action's data and read back in the actionTriggered handler. The
        // buttons therefore share one dispatcher, which calls the same handlers as the menu.
        action->setData(key);
    }
    connect(toolbar_, &QToolBar::actionTriggered, this,
            [this](QAction* action) { Toolbar1_ButtonClick(action->data().toString()); });
}

void CentralWindow::buildContent() {
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    QLabel* model = namedLabel(central, QStringLiteral("Label4"), QStringLiteral("TRX 7702"));
    QFont big = model->font();
    big.setPointSize(big.pointSize() * 2);
    big.setBold(true);
    model->setFont(big);
    layout->addWidget(model);
    layout->addWidget(namedLabel(central, QStringLiteral("Label2"), QStringLiteral("TRX-7702")));

    text_ = new commonqt::GuardedPlainTextEdit(central);
    text_->setObjectName(QStringLiteral("txtCentral"));
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    text_->setFont(font);
    // A stretch of 1 gives the editor all extra height, while the labels keep their natural size.
    layout->addWidget(text_, 1);

    layout->addWidget(namedLabel(central, QStringLiteral("Label1"), QStringLiteral("Orvane - editor VKO")));
    layout->addWidget(namedLabel(central, QStringLiteral("Label3"), QStringLiteral("Label3")));
    setCentralWidget(central);
}

void CentralWindow::showMessage(const QString& text, const QString& title, shell::MessageIcon icon) {
    services_.messages->show(text, title, icon);
}

QString CentralWindow::inWorkingDir(const QString& name) const {
    return QDir(services_.workingDir).absoluteFilePath(name);
}

void CentralWindow::Novo_Click() {
    text_->clear();
    fileName_.clear();
}

void CentralWindow::Abrir_Click() {
    // The proposal is the current file, or the default source name when there is none.
    // inWorkingDir leaves an absolute fileName_ as it is, because QDir::absoluteFilePath returns
    // absolute paths unchanged.
    const QString proposed = fileName_.isEmpty() ? QString::fromUtf8(kDefaultSourceName.data()) : fileName_;
    const QString chosen = services_.chooseOpenFile(this, inWorkingDir(proposed));
    // An empty result means the dialog was cancelled, and nothing changes.
    if (chosen.isEmpty()) return;
    const auto bytes = fileio::readFile(chosen.toStdString());
    if (!bytes) {
        // The text on screen stays: nothing is lost to an unreadable file.
        showMessage(QStringLiteral("Não foi possível abrir o arquivo %1.").arg(chosen));
        return;
    }
    text_->setPlainText(programText(*bytes));
    // The file name is recorded only after the read succeeds.
    fileName_ = chosen;
}

void CentralWindow::Salvar_Click() {
    const QString proposed = fileName_.isEmpty() ? QString::fromUtf8(kDefaultSourceName.data()) : fileName_;
    const QString chosen = services_.chooseSaveFile(this, inWorkingDir(proposed));
    if (chosen.isEmpty()) return;
    // The raw text keeps non-breaking blanks. The trailing CR LF ends the last line, the same way
    // compileProgram ends the source it writes. If the write fails, fileName_ keeps its earlier
    // value.
    if (!fileio::atomicWriteFile(chosen.toStdString(), programBytes(text_->document()->toRawText()) + "\r\n")) {
        showMessage(QStringLiteral("Não foi possível gravar o arquivo %1.").arg(chosen));
        return;
    }
    fileName_ = chosen;
}

void CentralWindow::Sair_Click() { services_.quit(); }

void CentralWindow::showMessage(const legacy::Message& message) {
    showMessage(QString::fromStdString(message.text), QString::fromStdString(message.title), message.icon);
}

void CentralWindow::Compilar_Click() {
    // The adapter lives on the stack only for this call, so compileProgram must report its
    // messages before it returns.
    SinkAdapter sink([this](const legacy::Message& message) { showMessage(message); });
    // compileProgram takes the name by reference and fills in the default name when it is empty.
    // Copying it back afterwards makes later dialogs propose that name.
    std::string fileName = fileName_.toStdString();
    // The raw text keeps non-breaking blanks, which the plain text turns into blanks.
    legacy::compileProgram(programBytes(text_->document()->toRawText()), fileName,
                           services_.workingDir.toStdString(), sink);
    fileName_ = QString::fromStdString(fileName);
}

void CentralWindow::Transferir_Click() {
    // The path is stored before the checks, so downloaderPath() reports the path that was tried
    // even when the start fails.
    downloaderPath_ = QDir(services_.programDir).absoluteFilePath(kDownloaderName);
    const QFileInfo downloader(downloaderPath_);
    // A missing file, a directory or a file without execute permission is reported, and no start
    // is attempted.
    if (!downloader.isFile() || !downloader.isExecutable()) {
        showMessage(QStringLiteral("O programa gravador não foi encontrado: %1").arg(downloaderPath_),
                    QStringLiteral("Atenção!"), shell::MessageIcon::Exclamation);
        return;
    }
    const std::optional<qint64> task = services_.startProgram(downloaderPath_);
    if (!task) {
        showMessage(QStringLiteral("Não foi possível iniciar o programa gravador: %1").arg(downloaderPath_),
                    QStringLiteral("Atenção!"), shell::MessageIcon::Exclamation);
        return;
    }
    // Only a successful start replaces the stored process id; after a failed start the earlier id
    // stays.
    downloaderTask_ = *task;
}

void CentralWindow::Sobre_Click() {
    // about_ is a QPointer and the About window deletes itself when closed, so about_ becomes null
    // then. A later click opens a new window, while a click during its life only brings it
    // forward.
    if (about_) {
        about_->raise();
        about_->activateWindow();
        return;
    }
    // It has no parent, so it is a separate top-level window.
    auto* about = new shell::AboutWindow;
    about->setAttribute(Qt::WA_DeleteOnClose);
    about->setWindowTitle(QStringLiteral("Sobre"));
    about_ = about;
    about->show();
}

void CentralWindow::send_hex_file() {
    SinkAdapter sink([this](const legacy::Message& message) { showMessage(message); });
    // The port is the service's port or the window's own, and the pause service runs after each
    // byte.
    legacy::sendHexFile(services_.workingDir.toStdString(), *services_.serialPort, services_.sendPause, sink);
}

// Starts the vkov program from programDir through the same startProgram service as the downloader.
void CentralWindow::run_vkov() {
    // Its result is not kept: nothing waits for it or reports on it.
    services_.startProgram(QDir(services_.programDir).absoluteFilePath(kVkovName));
}

// Keys other than these three are ignored.
void CentralWindow::Toolbar1_ButtonClick(const QString& key) {
    if (key == QLatin1String("Novo"))
        Novo_Click();
    else if (key == QLatin1String("Compilar"))
        Compilar_Click();
    else if (key == QLatin1String("Transferir"))
        Transferir_Click();
}

} // namespace legacy::ui
