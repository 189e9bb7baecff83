// One step with the emulator window and every device window open and
// visible, repaint included: the program switches outputs and LEDs, sets
// flags, writes and shifts the display, transmits, and sets the PWM, the D/A
// output, the EEPROM, the counter, the distance and the blades, so every
// view has something new to show at each step.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMdiArea>
#include <QPushButton>

#include <chrono>
#include <ctime>
#include <vector>

#include "compiler/bytecode.hpp"
#include "emulator/emulator_testing_support.hpp"
#include "emulator/ui/emulator_windows.hpp"
#include "support/gui_benchmark_main.hpp"

namespace {

using namespace bytecode;

const std::vector<int> kLoop = {
    op_output1_on, 1,                                  //
    op_toggle_output2,                                 //
    op_blink_output3,                                  //
    op_led1_on,                                        //
    op_set_flag1,                                      //
    op_display_text_line1, 5, 'O', 'l', 'a', ' ', '1',  //
    op_display_text_line2, 3, 'X', 'Y', 'Z',           //
    op_display_shift_left,                             //
    op_transmit_bytes, 2, 'O', 'K',                    //
    op_output1_off,                                    //
    op_led1_off,                                       //
    op_clear_flag1,                                    //
    op_display_shift_right,                            //
    op_stopwatch_start,                                //
    op_pwm_set, 128,                                   //
    op_pwm_decrement,                                  //
    op_analog_out, 128,                                //
    op_memory_address_set, 10,                         //
    op_memory_write, 7,                                //
    op_counter_load, 44, 1,                            //
    op_ext_prefix, ext_speed_distance_set, 20,         //
    op_ext_prefix, ext_blade_count_set, 4,             //
    op_ext_prefix, ext_display_rpm_line2,              //
    op_goto, 0, 0,                                     //
    mark_end_program,
};

void repaint(QMdiArea& area, const std::vector<QWidget*>& ownWindows) {
    QApplication::processEvents();
    area.repaint();
    for (QWidget* window : ownWindows) window->repaint();
}

emulator::ui::ShellCallbacks callbacksIn(const testing_support::TempFolder& folder) {
    emulator::ui::ShellCallbacks callbacks;
    callbacks.sourceDir = [&folder] { return folder.path(); };
    return callbacks;
}

// The emulator window open on the program, in a large MDI area.
struct EmulatorOnProgram {
    explicit EmulatorOnProgram(const std::vector<int>& program) : windows(&area, callbacksIn(folder), &messages) {
        emulator_testing::writeProgramFile(folder, emulator_testing::programFileText(program));
        area.resize(1280, 1024);
        area.show();
        debug = windows.Executar1_Click();
    }
    testing_support::TempFolder folder;
    emulator_testing::RecordedMessages messages;
    QMdiArea area;
    emulator::ui::EmulatorWindows windows;
    emulator::ui::DebugWindow* debug = nullptr;
};

void BM_StepWithEveryWindowOpen(benchmark::State& state) {
    EmulatorOnProgram open(kLoop);
    auto& [folder, messages, area, windows, debug] = open;
    windows.Flags_Click();
    windows.Leds_Click();
    windows.DebugContador_Click();
    windows.PwmDebug_Click();
    windows.Telefone_Click();
    windows.ad_Click();
    windows.da_Click();
    windows.Comparador_Click();
    windows.Eeprom_Click();
    windows.ContPulsos_Click();
    windows.Velocimetro_Click();
    windows.Frequencimetro_Click();
    const std::vector<QWidget*> ownWindows = {windows.Config_Click(), windows.openStopwatchWindow()};
    area.tileSubWindows();
    repaint(area, ownWindows);

    // One round first: the instructions must really run.
    for (std::size_t k = 0; k < 24; ++k) debug->cmdExecutar->click();
    if (windows.machine().debug_window.get()->txtTxData != "OK" || windows.machine().pc != 1 ||
        windows.machine().eeprom_image[10] != 7 || windows.machine().frmComparador().lblVref != " 2.50" ||
        !messages.shown.empty()) {
        state.SkipWithError("the device instructions did not run");
        return;
    }
    for (auto _ : state) {
        debug->cmdExecutar->click();
        repaint(area, ownWindows);
    }
    state.counters["steps/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

BENCHMARK(BM_StepWithEveryWindowOpen)->Unit(benchmark::kMillisecond);

std::chrono::duration<double> processCpuTime() {
    timespec used{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return std::chrono::seconds(used.tv_sec) + std::chrono::nanoseconds(used.tv_nsec);
}

// The processor the IDE takes while one step waits in a six-second second
// delay on the real clock, with the emulator window open and its timers
// running: the share of one core, in per cent.
void BM_SecondDelayCpuUse(benchmark::State& state) {
    EmulatorOnProgram open({op_delay_s, 6, op_led1_on, mark_end_program});
    auto& [folder, messages, area, windows, debug] = open;
    QApplication::processEvents();

    double cpu = 0, wall = 0;
    for (auto _ : state) {
        const auto cpuBefore = processCpuTime();
        const auto wallBefore = std::chrono::steady_clock::now();
        debug->cmdExecutar->click();
        cpu += (processCpuTime() - cpuBefore).count();
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count();
        if (windows.machine().pc != 3 || !messages.shown.empty()) {
            state.SkipWithError("the step did not wait in the delay and finish");
            return;
        }
        state.PauseTiming();
        debug->Command1->click();  // reset: back to the start for the next round
        state.ResumeTiming();
    }
    state.counters["cpu_%_of_a_core"] = 100.0 * cpu / wall;
    state.counters["wait_s"] = wall / static_cast<double>(state.iterations());
}

BENCHMARK(BM_SecondDelayCpuUse)->Iterations(2)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char* argv[]) { return runGuiBenchmarks(argc, argv); }
