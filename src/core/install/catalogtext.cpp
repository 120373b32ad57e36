#include "install/catalogtext.h"

#include "install/inifile.h"
#include "text/lists.h"

namespace catalogtext {

std::string_view ArchiveMemberName(std::string_view path) {
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::vector<std::string> SectionNames(const CIniFile& ini) {
    std::vector<std::string> names;
    text::AppendSplit(names, ini.GetSectionNames(), "\n");
    return names;
}

} // namespace catalogtext
