#pragma once
// The built-in (French) string table. Texts are returned as Windows-1252 bytes, the form the
// model and the files use. A translation layer in the GUI may replace them for display.
#include <string>
#include <string_view>
#include <vector>

namespace text {

// The text of string `id`, or an empty string when the table has no such entry.
const std::string& LoadString(int id);

// printf-style substitution limited to what the table uses: each "%s", "%d" or "%i" takes
// the next argument as it is (missing arguments read as empty), "%%" gives "%". Any other
// sequence is copied unchanged, so a text coming from a translation can never read memory.
std::string FormatText(std::string_view format, const std::vector<std::string>& args);

// LoadString + FormatText.
std::string FormatString(int id, const std::vector<std::string>& args);

} // namespace text
