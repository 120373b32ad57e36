#pragma once
// Small text helpers shared by the installation catalogs.
#include <string_view>

namespace catalogtext {

// The archive member standing for a stored file path: the part after its last "/".
std::string_view ArchiveMemberName(std::string_view path);

} // namespace catalogtext
