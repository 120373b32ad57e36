#pragma once
// Small text helpers shared by the installation catalogs.
#include <string>
#include <string_view>
#include <vector>

class CIniFile;

namespace catalogtext {

// Without the white space (space, tab, CR, LF, vertical tab, form feed) around it.
std::string Trimmed(std::string_view s);
// True when `s` begins with `prefix`, letter case ignored (Windows-1252).
bool StartsWithNoCase(std::string_view s, std::string_view prefix);
// The non-empty pieces of `list` between any of the `separators`, as written, appended.
void AppendSplit(std::vector<std::string>& out, std::string_view list, std::string_view separators);
// The INI text's section names in file order.
std::vector<std::string> SectionNames(const CIniFile& ini);

} // namespace catalogtext
