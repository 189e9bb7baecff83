/*
 * Applies a fixed table of menu changes: each link event sets, clears or keeps five items of the
 * Comunicação menu state, and Start also ticks COM 1 and Cabo. The state goes in by value and
 * comes back changed, so callers must keep the returned state and pass it to the next event.
 */
#include "link/comm_menu_state.hpp"

#include <array>

namespace devlink {

namespace {

// Kept leaves an item as the earlier events left it.
enum class Set { Kept, On, Off };

struct MenuRow {
    MenuEvent event;
    Set abrir;
    Set linkItems;  // Fechar, Hora, Apagar, Tx
    Set gravarEnabled;
    Set gravarTicked;
    Set comunica;
};

// For example, OpeningSucceeds turns Abrir off and the link items and Gravar on, while
// OpeningFails only clears the Gravar tick.
constexpr std::array kMenuRows{
    //       event                               Abrir     Fechar..Tx Gravar en. Gravar tick Comunica
    MenuRow{MenuEvent::Start,                      Set::On,   Set::Off,  Set::Off,  Set::Off,  Set::On},
    MenuRow{MenuEvent::OpeningSucceeds,            Set::Off,  Set::On,   Set::On,   Set::Kept, Set::Kept},
    MenuRow{MenuEvent::OpeningFails,               Set::Kept, Set::Kept, Set::Kept, Set::Off,  Set::Kept},
    MenuRow{MenuEvent::Closing,                    Set::On,   Set::Off,  Set::Off,  Set::Kept, Set::Kept},
    MenuRow{MenuEvent::NoAnswerToAttention,        Set::On,   Set::Off,  Set::Off,  Set::Off,  Set::On},
    MenuRow{MenuEvent::NoAnswerToProgramByte,      Set::On,   Set::Off,  Set::Kept, Set::Kept, Set::On},
    MenuRow{MenuEvent::NoAnswerDuringEraseOrClock, Set::On,   Set::Off,  Set::Kept, Set::Kept, Set::On},
    MenuRow{MenuEvent::ExchangeStarts,             Set::Kept, Set::Kept, Set::Kept, Set::Kept, Set::Off},
    MenuRow{MenuEvent::ExchangeEnds,               Set::Kept, Set::Kept, Set::Kept, Set::Kept, Set::On},
};

void apply(Set change, bool& item) {
    if (change != Set::Kept) item = change == Set::On;
}

} // namespace

CommMenuState afterEvent(CommMenuState state, MenuEvent event) {
    for (const MenuRow& row : kMenuRows) {
        if (row.event != event) continue;
        apply(row.abrir, state.abrirEnabled);
        apply(row.linkItems, state.linkItemsEnabled);
        apply(row.gravarEnabled, state.gravarEnabled);
        apply(row.gravarTicked, state.gravarTicked);
        apply(row.comunica, state.comunicaEnabled);
        // Start is the only event that resets the port and medium ticks, choosing COM 1 and Cabo.
        if (event == MenuEvent::Start) {
            state.com1Ticked = true;
            state.caboTicked = true;
        }
    }
    return state;
}

} // namespace devlink
