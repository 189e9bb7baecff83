#pragma once
// The panels' messages (UTF-8), shown in plain message boxes with the
// application's title.
#include <string>

namespace panels::texts {

inline constexpr const char* kOpenThePort = "Abra a porta de comunicação!";
inline constexpr const char* kPortMustBeOpen = "A porta de comunicação deve estar aberta!";
inline constexpr const char* kOpenThePortForModule = "Abra a porta de comunicação para utilizar este módulo!";

// The parallel port's device could not be opened, claimed or used.
inline std::string parallelPortUnavailable(const std::string& device) {
    return "Não foi possível usar a porta paralela " + device + "! Verifique o dispositivo e as permissões de acesso.";
}

} // namespace panels::texts
