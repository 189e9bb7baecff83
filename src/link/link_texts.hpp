/*
 * Holds the fixed Portuguese strings, in UTF-8, that the device link hands to its host for status
 * panel 1 and for its message boxes.
 */
#pragma once
// The texts the link shows in status panel 1 and in its message boxes (UTF-8).
namespace devlink::texts {

// The title the device link gives every message box it shows in device_link.cpp.
inline constexpr const char* kMessageTitle = "Atenção";
inline constexpr const char* kOpenError = "Houve um erro na abertura da porta. Por favor, tente outra porta de comunicação.";
// The prefix and suffix enclose the port number: port 2 shows "COM2 Aberta para comunicação".
inline constexpr const char* kOpenedPrefix = "COM";
inline constexpr const char* kOpenedSuffix = " Aberta para comunicação";
inline constexpr const char* kClosed = "Porta de comunicação fechada";
inline constexpr const char* kProgramming = "Dispositivo está sendo programado...";
inline constexpr const char* kProgrammed = "Programa gravado com sucesso";
inline constexpr const char* kNotConnected =
    "Dispositivo não está conectado na rede. Verifique o cabo de comunicação ou a alimentação do mesmo";
inline constexpr const char* kLinkError = "Erro de comunicação com o dispositivo. Porta de comunicação fechada";
inline constexpr const char* kErased = "Memória de Programa apagada com êxito";
inline constexpr const char* kClockSet = "Concluído o Ajuste de Hora";
// The program file's full path goes between this prefix and the suffix below.
inline constexpr const char* kUnreadableProgramPrefix = "Não foi possível ler o arquivo ";
inline constexpr const char* kUnreadableProgramSuffix = ". Compile o programa antes de transmiti-lo.";

} // namespace devlink::texts
