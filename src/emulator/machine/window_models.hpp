#pragma once
// The controls of the emulator window and of the variable window, as the
// instructions and the user see them: texts, check values, visibility.
#include <array>
#include <string>

#include "emulator/machine/limited_text.hpp"

namespace emulator {

inline constexpr int kColourGreen = 65280;
inline constexpr int kColourRed = 255;
inline constexpr int kColourDarkRed = 128;

inline constexpr const char* kStateStopped = "Estado: Parado";
inline constexpr const char* kStateRunning = "Estado: Executando";
inline constexpr const char* kStateEnded = "Estado: Fim do Programa";
inline constexpr const char* kRunCaption = "Executar Direto";
inline constexpr const char* kStopCaption = "Parar";

inline constexpr int kRunIntervalMs = 200;
inline constexpr int kTickIntervalMs = 1000;

// An output lamp: on while visible.
struct OutputLamp {
    bool visible = false;
    int fill_colour = kColourDarkRed;
};

// frmDebug, "Debugação do Programa".
struct DebugWindowModel {
    std::array<int, 6> entrada{};          // check values of "Entrada 1" .. "Entrada 6"
    std::array<OutputLamp, 6> out{};       // "Saídas" 1 .. 6
    std::string txtDisplay1, txtDisplay2;  // not cut to 16 characters
    LimitedText txtRecepcao{"", 1};
    std::string txtTxData;
    std::string lblEstado = kStateStopped;
    std::string command5_caption = kRunCaption;
    bool timer1_enabled = false;  // run mode
    int timer1_interval = 0;
    bool timer2_enabled = true;   // the one-second device tick
};

inline constexpr int kRegisterCount = 8;
inline constexpr std::size_t kIntegerRegisterLimit = 5;
inline constexpr std::size_t kCharacterRegisterLimit = 1;

// frmvariaveis, "Variáveis": the registers are the texts of its boxes.
struct VariablesModel {
    VariablesModel() {
        integers.fill(LimitedText("0", kIntegerRegisterLimit));
        characters.fill(LimitedText("", kCharacterRegisterLimit));
    }
    std::array<LimitedText, kRegisterCount> integers;    // txtAint .. txtHint, A% .. H%
    std::array<LimitedText, kRegisterCount> characters;  // txtAstr .. txtHstr, A$ .. H$
    LimitedText general{"0"};                            // txtGeneral
};

} // namespace emulator
