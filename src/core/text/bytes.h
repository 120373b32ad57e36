#pragma once
// Byte-string helpers for Windows-1252 text as it stands in the simulator's files.
// Upper-casing and case-insensitive comparison follow the Windows-1252 code page:
// ASCII letters and the accented letters of the page map one byte to one byte, so
// lengths and positions never change.
#include <string>
#include <string_view>

namespace text {

unsigned char UpperByte(unsigned char c);
unsigned char LowerByte(unsigned char c);
std::string ToUpper(std::string_view s);
void ToUpperInPlace(std::string& s);

// Case-insensitive comparison in the code page; returns <0, 0 or >0 like strcmp.
int CompareNoCase(std::string_view a, std::string_view b);
// Texts of different lengths are told apart without a call.
inline bool EqualsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CompareNoCase(a, b) == 0;
}
bool StartsWithNoCase(std::string_view s, std::string_view prefix);

// Without the C white space around it (space, tab, CR, LF, vertical tab, form feed).
std::string_view Trim(std::string_view s);

// Windows line ends.
inline constexpr std::string_view kCrLf = "\r\n";

} // namespace text
