#pragma once
// Small text helpers shared by the installation catalogs.
#include <string>
#include <string_view>
#include <vector>

namespace catalogtext {

// The archive member standing for a stored file path: the part after its last "/".
std::string_view ArchiveMemberName(std::string_view path);
// The non-empty pieces of `list` between any of the `separators`, as written, appended.
void AppendSplit(std::vector<std::string>& out, std::string_view list, std::string_view separators);

} // namespace catalogtext
