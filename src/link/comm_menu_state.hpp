#pragma once
// The states of the Comunicação menu and how each link event changes them.
// "Abrir Canal" is enabled exactly while the port is closed: the live panels
// read it as the sign of a closed port.
namespace devlink {

struct CommMenuState {
    bool comunicaEnabled = true;   // the whole menu
    bool com1Ticked = true;        // "COM 1"; "COM 2" is ticked otherwise
    bool caboTicked = true;        // "Cabo"; "RF" is ticked otherwise
    bool abrirEnabled = true;      // "Abrir Canal"
    bool linkItemsEnabled = false; // "Fechar Canal", "Ajustar Data e  Hora", "Apagar Programa", "Transmite Programa"
    bool gravarEnabled = false;    // "Gravar após compilação"
    bool gravarTicked = false;

    bool operator==(const CommMenuState&) const = default;
};

enum class MenuEvent {
    Start,
    OpeningSucceeds,
    OpeningFails,
    Closing,
    NoAnswerToAttention,        // first attention of a cable download
    NoAnswerToProgramByte,      // a program byte of a cable download
    NoAnswerDuringEraseOrClock,
    ExchangeStarts,             // download, erase or clock set running
    ExchangeEnds,
};

// Applies the row of the event to the state; items the event keeps stay.
CommMenuState afterEvent(CommMenuState state, MenuEvent event);

} // namespace devlink
