// The tool and information windows in a real main window: the ASCII table,
// program memory, links, the about box, the settings form and the model
// chooser.
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>
#include <filesystem>

#include "common/file_io.hpp"
#include "shell/ascii_window.hpp"
#include "shell/info_windows.hpp"
#include "shell/memory_window.hpp"
#include "shell/settings_windows.hpp"
#include "shell/shell_fixture.hpp"
#include "shell/tool_windows.hpp"

namespace {

using testing_support::ShellTest;

// The shell fixture, with a URL opener that records each URL into opened, in order, instead of
// opening it.
class ToolWindows : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The lambda captures this, so it must not outlive the fixture; TearDown swaps in an empty
        // opener before the shell fixture is torn down.
        shell::setUrlOpener([this](const QUrl& url) { opened.push_back(url.toString()); });
    }
    void TearDown() override {
        shell::setUrlOpener({});
        ShellTest::TearDown();
    }

    template <class Window>
    Window* find(const char* objectName) {
        // findChild searches every descendant of the main window and gives nullptr when no child
        // has that name or the one found is not a Window.
        return window->findChild<Window*>(QString::fromLatin1(objectName));
    }
    int openCount(const char* objectName) {
        // Counts the MDI frames holding a widget of that name; a frame with no widget adds nothing
        // and the bool adds 1 or 0, so a closed window counts 0 and a duplicate counts 2.
        int n = 0;
        for (QMdiSubWindow* frame : window->mdiArea()->subWindowList())
            n += frame->widget() && frame->widget()->objectName() == QLatin1String(objectName);
        return n;
    }
    // Presses the window's button of that caption and lets the frame go.
    void press(QWidget* tool, const QString& caption) {
        // Clicks the first button whose text matches exactly, then settles so that any close or
        // deletion it starts is done before the test looks; with no match the failure is non-fatal
        // and the test goes on.
        for (QPushButton* button : tool->findChildren<QPushButton*>())
            if (button->text() == caption) {
                button->click();
                settle();
                return;
            }
        ADD_FAILURE() << "no button " << caption.toStdString();
    }
    // ascii.txt in the program's folder, which is made on first use.
    std::string asciiFile() {
        // The folder is the directory part of the default caption, made absolute; it is created
        // here so that writing ascii.txt has a place to go.
        const QString programDir = QFileInfo(window->defaultCaption()).absolutePath();
        std::filesystem::create_directories(programDir.toStdString());
        return programDir.toStdString() + "/ascii.txt";
    }

    // Compiles the program text in the editor; the compiled size on success.
    int compile(const QString& text) {
        window->state().current_file_path = folder.file("prog.vko");
        window->txtedit()->setPlainText(text);
        // A failed compile only records a failure; the session's program size is still returned.
        EXPECT_EQ(window->compileProg(), compiler::CompileOutcome::Success);
        return window->state().session.program_size;
    }

    // Every URL handed to the opener, oldest first.
    std::vector<QString> opened;
};

// ---- Memory ----------------------------------------------------------------

TEST_F(ToolWindows, MemoryWindowBeforeAnyCompileShowsNothingUsed) {
    shell::showMemoryWindow(*window);
    auto* memory = find<shell::MemoryWindow>("frmMemProg");
    ASSERT_NE(memory, nullptr);
    EXPECT_EQ(memory->windowTitle(), QString::fromUtf8("Memória de Programa"));
    EXPECT_EQ(memory->lblTamanho()->text(), QStringLiteral(" 0% de  100%."));
    // Capacity is 2048 bytes: with nothing compiled, the white part has the whole height and no
    // black shows.
    EXPECT_EQ(memory->gauge()->whiteHeight(), 2048);
    EXPECT_EQ(memory->gauge()->blackVisible(), 0);
}

TEST_F(ToolWindows, MemoryWindowAfterA512ByteProgramReadsAQuarter) {
    QString program;
    // 511 END lines compile to the 512 bytes asserted below, which is a quarter of 2048.
    for (int i = 0; i < 511; ++i) program += QStringLiteral("END\n");
    ASSERT_EQ(compile(program), 512);
    shell::showMemoryWindow(*window);
    auto* memory = find<shell::MemoryWindow>("frmMemProg");
    ASSERT_NE(memory, nullptr);
    EXPECT_EQ(memory->lblTamanho()->text(), QStringLiteral(" 25% de  100%."));
    // Used bytes move from white to black: 2048 - 512 stay white and 512 turn black.
    EXPECT_EQ(memory->gauge()->whiteHeight(), 2048 - 512);
    EXPECT_EQ(memory->gauge()->blackVisible(), 512);
}

TEST_F(ToolWindows, MemoryPercentageIsTheWholePartWithABlankSign) {
    // The percentage is the whole part of size * 100 / 2048, after one blank: 20 gives about 0.98
    // and shows 0, 21 gives about 1.02 and shows 1, and 2047 gives 99.95 and shows 99.
    const std::pair<int, const char*> cases[] = {
        {0, " 0% de  100%."}, {1, " 0% de  100%."}, {20, " 0% de  100%."}, {21, " 1% de  100%."},
        {1024, " 50% de  100%."}, {2047, " 99% de  100%."},
    };
    for (const auto& [size, text] : cases) EXPECT_EQ(shell::memoryUseText(size), QString::fromLatin1(text)) << size;
    shell::MemoryGauge nearlyFull(2047);
    // At 2047 bytes, one pixel row of white is left.
    EXPECT_EQ(nearlyFull.whiteHeight(), 1);
}

TEST_F(ToolWindows, MemoryWindowKeepsTheValuesOfTheMomentItOpened) {
    shell::showMemoryWindow(*window);
    compile(QStringLiteral("END\nEND\nEND\n"));
    shell::showMemoryWindow(*window);  // already open: brought forward, not reloaded
    EXPECT_EQ(openCount("frmMemProg"), 1);
    auto* memory = find<shell::MemoryWindow>("frmMemProg");
    // It still reads 0% after three lines were compiled, because the label was filled when the
    // window first opened.
    EXPECT_EQ(memory->lblTamanho()->text(), QStringLiteral(" 0% de  100%."));

    press(memory, QStringLiteral("Fechar"));
    // Fechar removes the widget as well as its frame, so the next show builds it anew and reads
    // the new size.
    EXPECT_EQ(find<shell::MemoryWindow>("frmMemProg"), nullptr);
    EXPECT_EQ(openCount("frmMemProg"), 0);
    shell::showMemoryWindow(*window);
    // Three END lines give 4 bytes, just as 511 gave 512.
    EXPECT_EQ(find<shell::MemoryWindow>("frmMemProg")->gauge()->blackVisible(), 4);
}

// ---- ASCII table -----------------------------------------------------------

TEST_F(ToolWindows, AsciiWindowShowsTheFileUnchanged) {
    // The file has CR LF line ends and two bytes above 127; the expected text below shows each
    // pair of line ends read as one break and each byte read as one Latin-1 character.
    ASSERT_TRUE(fileio::atomicWriteFile(asciiFile(), "65  A\r\n66  B\r\n\xe7 \xe3\r\n"));
    shell::showAsciiWindow(*window);
    auto* ascii = find<shell::AsciiWindow>("frmAscii");
    ASSERT_NE(ascii, nullptr);
    EXPECT_EQ(ascii->windowTitle(), QStringLiteral("Ascii"));
    EXPECT_EQ(ascii->txtAscii()->toPlainText(), QString::fromUtf8("65  A\n66  B\nç ã\n"));
    // The table text is drawn in dark red (192, 0, 0), and the box is left editable.
    EXPECT_EQ(ascii->txtAscii()->palette().color(QPalette::Text), QColor(192, 0, 0));
    EXPECT_FALSE(ascii->txtAscii()->isReadOnly());
    press(ascii, QStringLiteral("Fechar"));
    EXPECT_EQ(find<shell::AsciiWindow>("frmAscii"), nullptr);
}

TEST_F(ToolWindows, MissingOrEmptyAsciiFileGivesAnEmptyTable) {
    // With no ascii.txt the table is empty and no message is shown.
    shell::showAsciiWindow(*window);  // no ascii.txt
    auto* ascii = find<shell::AsciiWindow>("frmAscii");
    ASSERT_NE(ascii, nullptr);
    EXPECT_TRUE(ascii->txtAscii()->toPlainText().isEmpty());
    EXPECT_TRUE(sink.texts.empty());
    press(ascii, QStringLiteral("Fechar"));

    // An empty file gives the same empty table.
    ASSERT_TRUE(fileio::atomicWriteFile(asciiFile(), ""));
    shell::showAsciiWindow(*window);
    EXPECT_TRUE(find<shell::AsciiWindow>("frmAscii")->txtAscii()->toPlainText().isEmpty());
}

TEST_F(ToolWindows, AsciiWindowReadsTheFileAfreshEachTimeItOpens) {
    ASSERT_TRUE(fileio::atomicWriteFile(asciiFile(), "first"));
    shell::showAsciiWindow(*window);
    press(find<shell::AsciiWindow>("frmAscii"), QStringLiteral("Fechar"));
    // The file is changed while the window is closed; the next open shows the new content, so
    // nothing is kept between opens.
    ASSERT_TRUE(fileio::atomicWriteFile(asciiFile(), "second"));
    shell::showAsciiWindow(*window);
    EXPECT_EQ(find<shell::AsciiWindow>("frmAscii")->txtAscii()->toPlainText(), QStringLiteral("second"));
}

// ---- Links and about -------------------------------------------------------

TEST_F(ToolWindows, WebLinksLabelOpensTheMakersPage) {
    shell::showLinksWindow(*window);
    auto* links = find<shell::LinksWindow>("frmLinks");
    ASSERT_NE(links, nullptr);
    EXPECT_EQ(links->windowTitle(), QStringLiteral("Web Links"));
    EXPECT_EQ(links->link()->text(), QString::fromLatin1(shell::kMakerWebAddress));
    EXPECT_TRUE(links->link()->label()->font().underline());
    // The click reaches the URL opener, which records the address.
    QTest::mouseClick(links->link(), Qt::LeftButton);
    EXPECT_EQ(opened, (std::vector<QString>{QString::fromLatin1(shell::kMakerWebAddress)}));
    // Ok closes the window along with its frame.
    press(links, QStringLiteral("Ok"));
    EXPECT_EQ(openCount("frmLinks"), 0);
}

TEST_F(ToolWindows, AboutBoxLinksAndPlace) {
    shell::showAboutWindow(*window);
    auto* about = find<shell::AboutWindow>("frmSobre");
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->Label5()->text(), QStringLiteral("site: ") + QString::fromLatin1(shell::kMakerWebAddress));
    EXPECT_EQ(about->Label5()->toolTip(), QString::fromUtf8("Visite nossa página na Internet e saiba mais sobre a Quelm!"));
    EXPECT_EQ(about->Label4()->text(), QStringLiteral("e-mail: ") + QString::fromLatin1(shell::kMakerEmailAddress));
    EXPECT_EQ(about->Label4()->toolTip(), QStringLiteral("Clique Aqui para nos enviar um e-mail!"));

    QTest::mouseClick(about->Label5(), Qt::LeftButton);
    QTest::mouseClick(about->Label4(), Qt::LeftButton);
    // The web label opens the address as it stands and the e-mail label opens it with a mailto:
    // prefix, recorded in click order.
    EXPECT_EQ(opened, (std::vector<QString>{QString::fromLatin1(shell::kMakerWebAddress),
                                            QStringLiteral("mailto:") + QString::fromLatin1(shell::kMakerEmailAddress)}));

    auto* frame = qobject_cast<QMdiSubWindow*>(about->parentWidget());
    ASSERT_NE(frame, nullptr);
    // The frame sits a quarter of the main window's width across and an eighth of its height down:
    // for a 1024 x 768 main window that is (256, 96).
    EXPECT_EQ(frame->pos(), QPoint(window->width() / 4, window->height() / 8));
    press(about, QStringLiteral("Ok"));
    EXPECT_EQ(openCount("frmSobre"), 0);
}

TEST_F(ToolWindows, AboutArtworkIsAPicture) {
    shell::AboutArtwork artwork;
    artwork.resize(artwork.sizeHint());
    const QImage image = artwork.grab().toImage();
    ASSERT_FALSE(image.isNull());
    QSet<QRgb> colours;
    // It samples every fourth pixel both ways; more than 20 distinct colours tells a drawn picture
    // apart from a flat or nearly flat fill.
    for (int y = 0; y < image.height(); y += 4)
        for (int x = 0; x < image.width(); x += 4) colours.insert(image.pixel(x, y));
    EXPECT_GT(colours.size(), 20);
}

// ---- Settings form ---------------------------------------------------------

TEST_F(ToolWindows, SettingsFormStartsWithItsListsFilled) {
    shell::showConfigWindow(*window);
    auto* config = find<shell::ConfigWindow>("frmConfig");
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->windowTitle(), QString::fromUtf8("Configurações do Sistema"));
    // Each of these lists starts with its own object name as its shown text, rather than one of
    // its items.
    for (const char* name : {"cbocor", "cboTamanho", "Combo1", "Combo2", "Combo3", "cbocom"})
        EXPECT_EQ(config->list(QString::fromLatin1(name))->currentText(), QString::fromLatin1(name));
    EXPECT_EQ(config->list(QStringLiteral("cbocomentario"))->currentText(), QStringLiteral("Azul"));
    EXPECT_TRUE(config->txtindent()->text().isEmpty());

    // Joins every item of the named list with commas, in list order.
    const auto items = [config](const char* name) {
        QStringList out;
        QComboBox* list = config->list(QString::fromLatin1(name));
        for (int i = 0; i < list->count(); ++i) out << list->itemText(i);
        return out.join(QLatin1Char(','));
    };
    EXPECT_EQ(items("cbocor"), QStringLiteral("Arial,Corrier,Corrier New,Timer New Roman,Preto,Vermelho,Verde,Azul"));
    EXPECT_EQ(items("cboTamanho"), QStringLiteral("8,9,10,11,12,13,14,15,16,17,18"));
    EXPECT_EQ(items("Combo3"), QStringLiteral("Preto,Vermelho,Verde,Azul,Branco"));
    EXPECT_EQ(items("cbocom"), QStringLiteral("1,2"));
    for (const char* name : {"Combo1", "Combo2", "cbocomentario"})
        EXPECT_EQ(items(name), QStringLiteral("Preto,Vermelho,Verde,Azul")) << name;
    // The seven check boxes only have to exist; their states are not checked.
    for (const char* name : {"negreserv", "italreserv", "neggeral", "italgeral", "indentar", "perguntar", "recarregar"})
        EXPECT_NE(config->findChild<QCheckBox*>(QString::fromLatin1(name)), nullptr) << name;
}

TEST_F(ToolWindows, SettingsOkNamesTheFirstEmptyFieldAndChangesNothing) {
    // The fields are listed in the order okClicked checks them, each with the message shown when
    // it is empty.
    const std::pair<const char*, const char*> checks[] = {
        {"cbocor", "Preencha a letra do Texto!"},
        {"cboTamanho", "Preencha o tamanho do Texto!"},
        {"Combo1", "Preencha a cor das palavras reservadas!"},
        {"Combo2", "Preencha a cor das palavras gerais!"},
        {"txtindent", "Preencha o tamanho do TAB!"},
        {"cbocom", "Escolha o canal de comunicação!"},
        {"Combo3", "Escolha a cor de fundo!"},
    };
    shell::showConfigWindow(*window);
    auto* config = find<shell::ConfigWindow>("frmConfig");
    ASSERT_NE(config, nullptr);

    // As loaded, only the tab size is empty.
    config->okClicked();
    // With the lists holding their names, only the empty tab size is reported, with no icon.
    EXPECT_EQ(sink.texts, (std::vector<QString>{QStringLiteral("Preencha o tamanho do TAB!")}));
    EXPECT_EQ(sink.icons.back(), shell::MessageIcon::None);
    // From here on every field is filled, so each loop step starts from a full form.
    config->txtindent()->setText(QStringLiteral("4"));

    // Emptying each field in turn, with a later one emptied too: the first wins.
    for (std::size_t i = 0; i < std::size(checks); ++i) {
        sink.clear();
        // The tab size is a line edit; every other field is a combo box and is emptied through its
        // edit text.
        auto setText = [config](const char* name, const QString& text) {
            if (QLatin1String(name) == QLatin1String("txtindent"))
                config->txtindent()->setText(text);
            else
                config->list(QString::fromLatin1(name))->setEditText(text);
        };
        setText(checks[i].first, {});
        // The next field is emptied too, to show that only the first empty field in check order
        // gets named; the last field has no next one.
        if (i + 1 < std::size(checks)) setText(checks[i + 1].first, {});
        config->okClicked();
        EXPECT_EQ(sink.texts, (std::vector<QString>{QString::fromUtf8(checks[i].second)})) << checks[i].first;
        // Both fields are filled again so the next step also starts with every field filled.
        setText(checks[i].first, QStringLiteral("1"));
        if (i + 1 < std::size(checks)) setText(checks[i + 1].first, QStringLiteral("1"));
    }

    sink.clear();
    const QString statusBefore = panel(1);
    // With every field filled, OK shows no message, leaves status panel 1 as it was and keeps the
    // window open.
    config->okClicked();
    EXPECT_TRUE(sink.texts.empty());
    EXPECT_EQ(panel(1), statusBefore);
    EXPECT_EQ(openCount("frmConfig"), 1);  // stays open
    press(config, QStringLiteral("Fechar"));
    EXPECT_EQ(openCount("frmConfig"), 0);
}

// ---- Controller model ------------------------------------------------------

TEST_F(ToolWindows, ModelChooserWritesTheModelToPanelTwoAndCloses) {
    shell::showDeviceWindow(*window);
    auto* device = find<shell::DeviceWindow>("frmDispositivo");
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->windowTitle(), QStringLiteral("Dispositivo"));
    // The chooser can't be typed into; its six models run from 2K to 64K, and index 2 is the 8K
    // one.
    EXPECT_FALSE(device->cboModelo()->isEditable());
    ASSERT_EQ(device->cboModelo()->count(), 6);
    EXPECT_EQ(device->cboModelo()->itemText(0), QStringLiteral("TRX7702 - 2K"));
    EXPECT_EQ(device->cboModelo()->itemText(5), QStringLiteral("TRX7702 - 64K"));

    device->cboModelo()->setCurrentIndex(2);
    press(device, QStringLiteral("Selecionar"));
    // Selecionar writes the chosen text to panel 2 and closes the window.
    EXPECT_EQ(panel(2), QStringLiteral("TRX7702 - 8K"));
    EXPECT_EQ(openCount("frmDispositivo"), 0);

    // Nothing chosen: the panel is emptied.
    shell::showDeviceWindow(*window);
    // A fresh chooser has nothing selected, so Selecionar writes empty text.
    press(find<shell::DeviceWindow>("frmDispositivo"), QStringLiteral("Selecionar"));
    EXPECT_EQ(panel(2), QString());
}

TEST_F(ToolWindows, EachWindowIsOneInstance) {
    using Opener = void (*)(shell::MainWindow&);
    const std::pair<Opener, const char*> windows[] = {
        {shell::showAsciiWindow, "frmAscii"},   {shell::showMemoryWindow, "frmMemProg"},
        {shell::showLinksWindow, "frmLinks"},   {shell::showAboutWindow, "frmSobre"},
        {shell::showConfigWindow, "frmConfig"}, {shell::showDeviceWindow, "frmDispositivo"},
    };
    // Each opener runs twice; the second call must not make a second frame, and it must leave the
    // window's frame active.
    for (const auto& [open, name] : windows) {
        open(*window);
        open(*window);
        EXPECT_EQ(openCount(name), 1) << name;
        EXPECT_EQ(window->mdiArea()->activeSubWindow()->widget()->objectName(), QLatin1String(name));
    }
}

} // namespace
