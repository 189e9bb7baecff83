#pragma once
// The controls of the peripheral windows that instructions read or write,
// with their design values. The windows' own behaviour belongs to the files
// of their device families.
#include <array>
#include <string>

#include "emulator/machine/limited_text.hpp"

namespace emulator {

struct FlagWindowModel {  // frmDebugFlag
    std::array<int, 8> chkFlag{};
};

struct LedWindowModel {  // frmDebugLeds
    bool led1_visible = false;
    bool led2_visible = false;
};

struct CounterWindowModel {  // frmDebugContador
    std::string txtContador = "12345";
};

struct PulseWindowModel {  // frmDebugPulsos
    std::string txtContagem = "0";
};

struct PwmWindowModel {  // frmDebugPWM
    std::string lblPorcentagem = "100 %";
    double progress_value = 0;  // a bar's value carries fractions (130.05)
    int progress_min = 0;
    int progress_max = 255;
};

struct PhoneWindowModel {  // frmDebugPhone
    std::string lblTelefone;
};

struct AdWindowModel {  // frmAD
    int slider_value = 0;  // 0 .. 255 steps
    std::string lblAd1 = "0,00 V";
};

struct ComparatorWindowModel {  // frmComparador
    int slider_value = 0;
    std::string lblTensao = "0,00";
    std::string lblVref = "0,00";
    std::string lblResultado;
};

struct OutputVoltageWindowModel {  // frmOutTensao
    std::string lblTensao;
};

struct FrequencyWindowModel {  // frmFrequencimetro
    LimitedText txtFreq{"", 5};
    std::string lblAletas;
};

struct SpeedometerWindowModel {  // frmDebugVelocimetro
    bool timer1_enabled = false;
    int pbVelocidade = 0;
    std::string lbltempo = "0 s";
    std::string lblEspaco = "0 m";
    std::string lblVelocidade = "0 m/s";
    // The timed run between "Inicia a Medição" and "Finaliza a Medição".
    bool btnInicio_enabled = true;
    bool btnFim_enabled = false;
    bool measuring = false;
    long long run_start_us = 0;  // on the monotonic clock
    int elapsed_seconds = 0;
};

struct EepromWindowModel {  // frmEEPROM
    std::string cboEndereco;  // the selected address, empty when none
    std::string cboConteudo;
};

struct ConfigWindowModel {  // frmConfigDebug
    LimitedText txtAnimacao{"", 5};
};

// frmStopwatch holds buttons only: the stopwatch is the machine's.
struct StopwatchWindowModel {};

} // namespace emulator
