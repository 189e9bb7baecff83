// The main window's unbound procedures, run through the one runner.
#include <fstream>
#include <sstream>

#include "wizards/unbound_procedures.hpp"
#include "wizards/wizard_fixture.hpp"

namespace {

using testing_support::WizardTest;
using wizards::UnboundKind;
using wizards::UnboundProcedure;

// Runs each procedure through a context whose two hooks stand in for the application, so tests can
// see which window names were asked for and pick the path the save procedure writes to.
class UnboundTest : public WizardTest {
protected:
    // The first hook only records each requested window name in opened and opens nothing; the
    // second returns saveFile as the save target. settle() lets queued events finish so the editor
    // holds the full result before any check reads it.
    void run(const UnboundProcedure& procedure) {
        wizards::UnboundContext context{*window, [this](const QString& name) { opened << name; },
                                        [this] { return saveFile; }};
        wizards::runUnboundProcedure(procedure, context);
        settle();
    }
    // Adding the bool comparison to an int adds 1 for each row of that kind, so the result is the
    // number of matching table rows.
    int count(UnboundKind kind) {
        int n = 0;
        for (const UnboundProcedure& procedure : wizards::unboundProcedures()) n += procedure.kind == kind;
        return n;
    }
    // Holds the names the opener hook received, in the order the procedures asked for them.
    QStringList opened;
    // Stays empty unless a test sets it; the save hook hands this value to the save procedure as
    // its file path.
    QString saveFile;
};

// The seven counts add up to the table size (72+17+3+2+3+1+1 = 99), so every row has one of these
// kinds.
TEST_F(UnboundTest, TheTableHoldsTheNinetyNineProceduresByKind) {
    EXPECT_EQ(wizards::unboundProcedures().size(), 99u);
    EXPECT_EQ(count(UnboundKind::TextAtFocus), 72);
    EXPECT_EQ(count(UnboundKind::CaptionAtFocus), 17);
    EXPECT_EQ(count(UnboundKind::CaptionThenUnload), 3);
    EXPECT_EQ(count(UnboundKind::Banner), 2);
    EXPECT_EQ(count(UnboundKind::WindowOpener), 3);
    EXPECT_EQ(count(UnboundKind::Search), 1);
    EXPECT_EQ(count(UnboundKind::Save), 1);
}

// The editor is cleared before each run, so the comparison sees only that procedure's output; an
// exact match with procedure.text shows that no line break was added.
TEST_F(UnboundTest, EveryTextIsTypedAsItStandsWithNoLineBreak) {
    for (const UnboundProcedure& procedure : wizards::unboundProcedures()) {
        if (procedure.kind != UnboundKind::TextAtFocus) continue;
        window->txtedit()->clear();
        run(procedure);
        EXPECT_EQ(text(), QString::fromUtf8(procedure.text)) << procedure.text;
    }
}

// All caption procedures run into the same editor without clearing, so one empty-text check covers
// all of them.
TEST_F(UnboundTest, CaptionProceduresTypeNothing) {
    for (const UnboundProcedure& procedure : wizards::unboundProcedures())
        if (procedure.kind == UnboundKind::CaptionAtFocus) run(procedure);
    EXPECT_EQ(text(), QString());
}

TEST_F(UnboundTest, CaptionThenUnloadTypesNothingAndClosesTheMainWindow) {
    run({UnboundKind::CaptionThenUnload});
    EXPECT_EQ(text(), QString());
    EXPECT_FALSE(window->isVisible());
}

// Each pair gives a banner and its count of 54-wide lines. Requiring lines + 2 pieces after
// splitting keeps typed[lines], the empty line, in range. For example, "Bloco" needs at least 8
// pieces: 6 banner lines, then an empty one.
TEST_F(UnboundTest, BannersAreLinesOfFiftyFourCharactersAndAnEmptyLine) {
    const std::pair<const char*, int> banners[] = {{"Cabeçalho", 9}, {"Bloco", 6}};
    for (const auto& [banner, lines] : banners) {
        window->txtedit()->clear();
        run({UnboundKind::Banner, banner});
        const QStringList typed = text().split('\n');
        ASSERT_GE(typed.size(), lines + 2) << banner;
        for (int i = 0; i < lines; ++i) EXPECT_EQ(typed[i].size(), 54) << banner << " line " << i;
        EXPECT_EQ(typed[lines], QString()) << banner;
    }
    // bannerLines is also called directly to pin down fixed rows of each banner, independent of
    // typing.
    const QStringList header = wizards::bannerLines(QString::fromUtf8("Cabeçalho"));
    EXPECT_EQ(header[2], QString::fromUtf8(";*Nome do Programa                                   *"));
    EXPECT_EQ(header[6], QString::fromUtf8(";*Versão: x.xx                                       *"));
    const QStringList block = wizards::bannerLines("Bloco");
    EXPECT_EQ(block[2], QString::fromUtf8(";*                 Nome da Função                    *"));
    EXPECT_EQ(block[3], QString::fromUtf8(";*                  Comentário                       *"));
}

// The opener hook receives the three names in table order.
TEST_F(UnboundTest, WindowOpenersShowTheirWindows) {
    for (const UnboundProcedure& procedure : wizards::unboundProcedures())
        if (procedure.kind == UnboundKind::WindowOpener) run(procedure);
    EXPECT_EQ(opened, (QStringList{"frmInOut", "frmStopwatch", "frmDebugVelocimetro"}));
}

// The context's hooks are left empty, so the procedures use the window itself. One opener triggers
// the "ControlSaidas" menu item exactly once, and the connected counter sees it. Another shows an
// existing child window whose object name matches.
TEST_F(UnboundTest, WithoutAHookTheMenuItemOrTheExistingWindowOpensIt) {
    int outputPanels = 0;
    QObject::connect(item("ControlSaidas"), &QAction::triggered, window.get(), [&outputPanels] { ++outputPanels; });
    // The window is created hidden, as a child of the main window with the Qt::Window flag, which
    // makes the main window its owner; it carries the object name that the stopwatch opener looks
    // for.
    auto* stopwatch = new QWidget(window.get(), Qt::Window);
    stopwatch->setObjectName("frmStopwatch");
    wizards::UnboundContext context{*window, {}, {}};
    for (const UnboundProcedure& procedure : wizards::unboundProcedures())
        if (procedure.kind == UnboundKind::WindowOpener) wizards::runUnboundProcedure(procedure, context);
    EXPECT_EQ(outputPanels, 1);
    EXPECT_TRUE(stopwatch->isVisible());
}

// The word appears on two lines. The first search selects one occurrence, and the second must
// select a later one. The search list holds a single entry after two searches with the same text.
TEST_F(UnboundTest, SearchFindsTheNextWholeWordAndRemembersTheTextOnce) {
    window->txtedit()->setPlainText("set(1)\nmotor\nmotor\n");
    window->searchBox()->setEditText("motor");
    run({UnboundKind::Search});
    const int first = window->txtedit()->textCursor().selectionStart();
    run({UnboundKind::Search});
    EXPECT_EQ(window->txtedit()->textCursor().selectedText(), QStringLiteral("motor"));
    EXPECT_GT(window->txtedit()->textCursor().selectionStart(), first);
    EXPECT_EQ(window->searchBox()->count(), 1);
}

TEST_F(UnboundTest, SaveWritesThePlainTextAndALineEnd) {
    window->txtedit()->setPlainText(QString::fromUtf8("ligar(1)"));
    saveFile = QString::fromStdString(folder.file("salvo.txt"));
    run({UnboundKind::Save});
    // Binary mode stops the "\r\n" from being translated on read, so the check compares the exact
    // bytes that were written.
    std::ifstream in(saveFile.toStdString(), std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    EXPECT_EQ(content.str(), "ligar(1)\r\n");
}

} // namespace
