// The editor on a program of 10,000 lines: opening it (RTF read and
// colouring into the editor) and one typed key at its end.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include <QApplication>
#include <QKeyEvent>

#include "common/file_io.hpp"
#include "shell/editor_window.hpp"
#include "shell/program_files.hpp"
#include "shell/rtf_writer.hpp"
#include "support/gui_benchmark_main.hpp"

namespace {

constexpr int kLines = 10000;

// A program as the editor colours it: keywords black, values blue,
// comments red, a tab at the start of every line.
rtf::Document benchmarkProgram() {
    rtf::Document document;
    for (int line = 0; line < kLines; ++line) {
        switch (line % 4) {
        case 0:
            document.append(U"\tA%=", rtf::kBlack);
            document.append(U"5", rtf::kBlue);
            document.append(U" ", rtf::kBlack);
            break;
        case 1:
            document.append(U"\tDISP", rtf::kBlack);
            document.append(U"(1)", rtf::kBlue);
            document.append(U" \"Ação\"", rtf::kBlack);
            break;
        case 2:
            document.append(U"\t; comentário da linha", rtf::kRed);
            break;
        default:
            document.append(U"\tLABEL L" + std::u32string(1, U'0' + line % 10), rtf::kBlack);
        }
        document.append(U"\n", rtf::kBlack);
    }
    return document;
}

struct Editor {
    shell::AppState state;
    std::unique_ptr<shell::EditorWindow> window;
    Editor() : window(std::make_unique<shell::EditorWindow>(state, shell::EditorCommands{}, "bench.vko")) {
        window->resize(1020, 655);
        window->txtedit()->resize(1020, 655);
        window->show();
    }
};

std::string writeProgramFile() {
    const std::string path = (std::filesystem::temp_directory_path() / "editor_bench.vko").string();
    fileio::atomicWriteFile(path, rtf::write(benchmarkProgram()));
    return path;
}

void BM_OpenProgram(benchmark::State& state) {
    const std::string path = writeProgramFile();
    Editor editor;
    for (auto _ : state) {
        const shell::files::LoadResult loaded = shell::files::loadRichSource(path);
        editor.window->txtedit()->setRichText(*loaded.document);
        QApplication::processEvents();
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_OpenProgram)->Unit(benchmark::kMillisecond);

void typeKey(QWidget* target, int key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &release);
    // Let the editor repaint, as it would before the next key arrives.
    QApplication::processEvents();
}

// Each round types a line of 40 characters at the end and then takes it
// out again with Backspace, so the program stays at 10,000 lines; the time
// is given per key.
void BM_TypeKeyAtEnd(benchmark::State& state) {
    Editor editor;
    shell::SourceTextEdit* edit = editor.window->txtedit();
    edit->setRichText(benchmarkProgram());
    edit->moveCursor(QTextCursor::End);
    QApplication::processEvents();
    const QString line = QStringLiteral("\tA%=5 ; valor inicial da vari\u00e1vel A");
    for (auto _ : state) {
        for (const QChar c : line) typeKey(edit, c == '\t' ? int{Qt::Key_Tab} : int{c.toUpper().unicode()}, QString(c));
        for (qsizetype i = 0; i < line.size(); ++i) typeKey(edit, Qt::Key_Backspace, QStringLiteral("\b"));
    }
    state.SetItemsProcessed(state.iterations() * line.size() * 2);
    // Seconds per key (printed with an SI prefix: "1.2m" is 1.2 ms).
    state.counters["seconds_per_key"] = benchmark::Counter(static_cast<double>(state.iterations() * line.size() * 2),
                                                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TypeKeyAtEnd)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char* argv[]) { return runGuiBenchmarks(argc, argv); }
