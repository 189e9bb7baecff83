#pragma once
// Control texts of the machine are Windows-1252 bytes; Qt shows Unicode.
#include <QString>
#include <string>
#include <string_view>

#include "common/cp1252.hpp"

namespace emulator::ui {

inline QString toQt(std::string_view bytes) { return QString::fromStdString(cp1252::toUtf8(bytes)); }
inline std::string fromQt(const QString& text) { return cp1252::fromUtf8(text.toStdString()); }

} // namespace emulator::ui
