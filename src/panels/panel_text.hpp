#pragma once
// Panel texts between the screen (Unicode) and the line (Windows-1252).
#include <QString>
#include <string>
#include <string_view>

#include "common/cp1252.hpp"

namespace panels {

inline std::string lineBytes(const QString& text) { return cp1252::fromUtf8(text.toUtf8().toStdString()); }

inline QString screenText(std::string_view bytes) { return QString::fromStdString(cp1252::toUtf8(bytes)); }

} // namespace panels
