#pragma once
// The 8-bit Windows-1252 character set of program texts and compiled files.
#include <string>
#include <string_view>

namespace cp1252 {

// Upper case in Windows-1252: a-z, the accented small letters (á -> Á,
// ç -> Ç), š œ ž ÿ. Other bytes are unchanged.
unsigned char toUpper(unsigned char c);
std::string toUpper(std::string_view text);

// The Unicode code point of a byte. The five bytes that Windows-1252 leaves
// undefined map to the C1 control of the same value.
char32_t toUnicode(unsigned char c);

// The byte of a code point, or -1 when Windows-1252 has none.
int fromUnicode(char32_t codePoint);

// Whole texts: Windows-1252 bytes to UTF-8 and back. Characters without a
// byte become '?'.
std::string toUtf8(std::string_view bytes);
std::string fromUtf8(std::string_view utf8);

} // namespace cp1252
