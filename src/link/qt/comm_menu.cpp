/*
 * Builds the Comunicação QMenu from the kItems table and puts a DeviceLink behind it. The link
 * gets a Qt serial port, the steady clock, event yielding through processEvents, and a LinkHost
 * adapter that forwards status text and messages to the sinks and menu states to showState. Tick
 * items call the link's tick commands and then redraw. The other items reach CommMenu slots that
 * forward to the link. Every redraw goes through showState, which sets each check and enabled flag
 * from CommMenuState and emits linkStateChanged. Items are found again by object name through
 * item().
 */
#include "link/qt/comm_menu.hpp"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QWidget>
#include <array>

#include "link/qt/qt_serial_port.hpp"
#include "link/qt/radio_link_window.hpp"

namespace devlink {

namespace {

// Selects the submenu that an item row is added to.
enum class Parent { Comunica, Porta, Meio };

struct ItemRow {
    const char* controlName;
    const char* caption;
    Parent parent;
    bool checkable;
    bool separatorBefore;
};

// In menu order; start states come from the menu state.
constexpr std::array kItems{
    ItemRow{"COM1", "COM 1", Parent::Porta, true, false},
    ItemRow{"COM2", "COM 2", Parent::Porta, true, false},
    ItemRow{"Cabo", "Cabo", Parent::Meio, true, false},
    ItemRow{"RfCOM", "RF", Parent::Meio, true, false},
    ItemRow{"AbrirCanal", "Abrir Canal", Parent::Comunica, false, false},
    ItemRow{"FechaCanal", "Fechar Canal", Parent::Comunica, false, false},
    ItemRow{"AjustaHora", "Ajustar Data e  Hora", Parent::Comunica, false, true},
    ItemRow{"ApagaPrograma", "Apagar Programa", Parent::Comunica, false, false},
    ItemRow{"GravarCompilar", "Gravar após compilação", Parent::Comunica, true, false},
    ItemRow{"TxPGM", "Transmite Programa", Parent::Comunica, false, false},
};

} // namespace

// Status text is dropped while no status sink is set. The message sink is always set, because the
// constructor installs one and setMessageSink ignores empty functions.
class CommMenu::Window : public LinkHost {
public:
    explicit Window(CommMenu& menu) : menu_(menu) {}
    void setStatus(const std::string& text) override {
        if (menu_.statusSink_) menu_.statusSink_(QString::fromStdString(text));
    }
    void showMessage(const std::string& text, const std::string& title) override {
        menu_.messageSink_(QString::fromStdString(text), QString::fromStdString(title));
    }
    void menuChanged(const CommMenuState& state) override { menu_.showState(state); }

private:
    CommMenu& menu_;
};

class CommMenu::Yield : public common::EventYield {
public:
    // Running pending events here is what lets window events run during radio waits.
    void yieldOnce() override { QCoreApplication::processEvents(); }
};

// The header declares com_, clock_, yield_ and host_ before link_, so they already exist when the
// link takes references to them. They are also destroyed after it.
CommMenu::CommMenu(QWidget* window)
    : QObject(window), window_(window), radioLinkWindow_(new RadioLinkWindow(window)),
      com_(std::make_unique<QtSerialPort>()), clock_(std::make_unique<SteadyClock>()),
      yield_(std::make_unique<Yield>()), host_(std::make_unique<Window>(*this)) {
    messageSink_ = [this](const QString& text, const QString& title) {
        QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, window_);
        box.exec();
    };
    link_ = std::make_unique<DeviceLink>(*com_, *clock_, *yield_, *host_);
    buildMenu();
    // buildMenu must come first, since showState dereferences the items it looks up.
    showState(link_->menu());
}

// The menu's items act on this object: they go with it.
CommMenu::~CommMenu() { delete menu_.data(); }

void CommMenu::buildMenu() {
    menu_ = new QMenu(QStringLiteral("Comunicação"), window_);
    menu_->setObjectName(QStringLiteral("Comunica"));
    menu_->menuAction()->setObjectName(QStringLiteral("ComunicaMenu"));
    QMenu* porta = menu_->addMenu(QStringLiteral("Porta"));
    porta->menuAction()->setObjectName(QStringLiteral("Porta"));
    QMenu* meio = menu_->addMenu(QStringLiteral("Meio de Gravação"));
    meio->menuAction()->setObjectName(QStringLiteral("Meio"));

    for (const ItemRow& row : kItems) {
        // Rows whose parent is Comunica go straight into the top menu.
        QMenu* parent = row.parent == Parent::Porta ? porta : row.parent == Parent::Meio ? meio : menu_.data();
        if (row.separatorBefore) parent->addSeparator();
        QAction* action = parent->addAction(QString::fromUtf8(row.caption));
        action->setObjectName(QString::fromLatin1(row.controlName));
        action->setCheckable(row.checkable);
    }

    // A checkable item flips its own tick when chosen; the link decides what
    // the ticks are and the menu is redrawn from its state afterwards.
    const std::pair<const char*, void (DeviceLink::*)()> commands[] = {
        {"COM1", &DeviceLink::COM1_Click},   {"COM2", &DeviceLink::COM2_Click},
        {"Cabo", &DeviceLink::Cabo_Click},   {"RfCOM", &DeviceLink::RfCOM_Click},
        {"GravarCompilar", &DeviceLink::GravarCompilar_Click},
    };
    // The capture copies the member pointer, because the commands array is local and is gone once
    // buildMenu returns.
    for (const auto& [name, command] : commands)
        connect(item(QString::fromLatin1(name)), &QAction::triggered, this, [this, command = command] {
            ((*link_).*command)();
            showState(link_->menu());
        });
    connect(item(QStringLiteral("AbrirCanal")), &QAction::triggered, this, &CommMenu::AbrirCanal_Click);
    connect(item(QStringLiteral("FechaCanal")), &QAction::triggered, this, &CommMenu::FechaCanal_Click);
    connect(item(QStringLiteral("TxPGM")), &QAction::triggered, this, &CommMenu::TxPGM_Click);
    connect(item(QStringLiteral("ApagaPrograma")), &QAction::triggered, this, &CommMenu::ApagaPrograma_Click);
    connect(item(QStringLiteral("AjustaHora")), &QAction::triggered, this, &CommMenu::AjustaHora_Click);
}

QMenu* CommMenu::install(QMenuBar* menuBar, QAction* before) {
    // A child of the menu bar, so that whoever looks for the items among the
    // menu bar's menus (the "Abrir Canal" test of the panels) finds them.
    menu_->setParent(menuBar, menu_->windowFlags());
    if (before)
        menuBar->insertMenu(before, menu_);
    else
        menuBar->addMenu(menu_);
    return menu_;
}

// findChildren searches recursively, so items in the Porta and Meio submenus are found as well.
// The result is null before the menu exists or after it has been deleted.
QAction* CommMenu::item(const QString& controlName) const {
    if (!menu_) return nullptr;
    for (QAction* action : menu_->findChildren<QAction*>())
        if (action->objectName() == controlName) return action;
    return nullptr;
}

void CommMenu::showState(const CommMenuState& state) {
    menu_->menuAction()->setEnabled(state.comunicaEnabled);
    menu_->setEnabled(state.comunicaEnabled);
    item(QStringLiteral("COM1"))->setChecked(state.com1Ticked);
    // COM2 and RF have no flag of their own; each shows the negation of the other tick.
    item(QStringLiteral("COM2"))->setChecked(!state.com1Ticked);
    item(QStringLiteral("Cabo"))->setChecked(state.caboTicked);
    item(QStringLiteral("RfCOM"))->setChecked(!state.caboTicked);
    item(QStringLiteral("AbrirCanal"))->setEnabled(state.abrirEnabled);
    // These four items are enabled together by a single flag.
    for (const char* name : {"FechaCanal", "AjustaHora", "ApagaPrograma", "TxPGM"})
        item(QString::fromLatin1(name))->setEnabled(state.linkItemsEnabled);
    QAction* gravar = item(QStringLiteral("GravarCompilar"));
    gravar->setEnabled(state.gravarEnabled);
    gravar->setChecked(state.gravarTicked);
    emit linkStateChanged();
}

void CommMenu::setStatusSink(std::function<void(const QString&)> sink) { statusSink_ = std::move(sink); }

void CommMenu::setMessageSink(std::function<void(const QString&, const QString&)> sink) {
    if (sink) messageSink_ = std::move(sink);
}

void CommMenu::setSourceDirProvider(std::function<std::string()> provider) { sourceDir_ = std::move(provider); }

void CommMenu::setRfDelayCountProvider(std::function<int()> provider) { rfDelayCount_ = std::move(provider); }

void CommMenu::setSettingsWindowHider(std::function<void()> hider) { hideSettingsWindow_ = std::move(hider); }

void CommMenu::setTimings(LinkTimings timings) { link_->setTimings(timings); }

SerialPort& CommMenu::com() { return *com_; }

// This reads the menu item, not the port, so it reflects the state of the last redraw.
bool CommMenu::portClosed() const { return item(QStringLiteral("AbrirCanal"))->isEnabled(); }

bool CommMenu::downloadAfterCompile() const { return link_->downloadAfterCompile(); }

// The radio count is refreshed before every download when a provider is set. With no source-dir
// provider, the directory is empty.
void CommMenu::downloadProgram() {
    if (rfDelayCount_) link_->setRfDelayCount(rfDelayCount_());
    link_->TPrograma(sourceDir_ ? sourceDir_() : std::string());
}

void CommMenu::AbrirCanal_Click() {
    const bool wasOpen = com_->isOpen();
    link_->AbrirCanal_Click();
    // Only a click that finds the port closed and leaves it closed, which is a failed open, hides
    // the settings window.
    if (!wasOpen && !com_->isOpen() && hideSettingsWindow_) hideSettingsWindow_();
}

void CommMenu::FechaCanal_Click() { link_->FechaCanal_Click(); }

void CommMenu::TxPGM_Click() { downloadProgram(); }

void CommMenu::setLocalClockProvider(std::function<ClockTexts()> provider) { localClock_ = std::move(provider); }

void CommMenu::ApagaPrograma_Click() { link_->ApagaPrograma_Click(); }

// Without a provider, the system's local clock is used.
void CommMenu::AjustaHora_Click() { link_->AjustaHora_Click(localClock_ ? localClock_() : localClockTexts()); }

} // namespace devlink
