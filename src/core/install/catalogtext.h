#pragma once
// Small text helpers shared by the installation catalogs.
#include <string>
#include <string_view>
#include <vector>

class CIniFile;

namespace catalogtext {

// The archive member standing for a stored file path: the part after its last "/".
std::string_view ArchiveMemberName(std::string_view path);
// The INI text's section names in file order.
std::vector<std::string> SectionNames(const CIniFile& ini);

} // namespace catalogtext
