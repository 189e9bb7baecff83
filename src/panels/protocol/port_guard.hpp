#pragma once
// How each serial panel refuses to work while the port is closed: a check in
// its load step (when its window is created) and one in its activation step
// (each time it becomes the active window, the first time included).
#include <string>

#include "panels/protocol/panel_link.hpp"

namespace panels {

enum class SerialPanel { InOut, ConPwm, Display, Cancela, Sema, Terminal, Osciloscopio };

struct LoadGuard {
    std::string message;        // empty: nothing to say
    bool disableEnviar = false; // the panel's "Enviar" button goes grey
    bool portOpen = false;      // the panel may start its work
};

struct ActivationGuard {
    std::string message;  // shown before the panel closes
    bool close = false;
};

LoadGuard loadGuard(SerialPanel panel, PanelLink& link);
ActivationGuard activationGuard(SerialPanel panel, PanelLink& link);

} // namespace panels
