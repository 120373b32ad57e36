#pragma once
// Conversion between the Windows-1252 bytes of the model and UTF-8 (terminal, Qt edge).
#include <string>
#include <string_view>

namespace text {

std::string Cp1252ToUtf8(std::string_view cp1252);
// Characters that Windows-1252 cannot hold become '?'; malformed UTF-8 bytes too.
std::string Utf8ToCp1252(std::string_view utf8);
// Appends one code point as UTF-8; surrogates and values beyond Unicode become U+FFFD.
void AppendUtf8(std::string& out, char32_t codePoint);

} // namespace text
