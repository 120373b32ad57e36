#include "catalog/catalogtext.h"

#include "catalog/inifile.h"
#include "text/bytes.h"

namespace catalogtext {

std::string Trimmed(std::string_view s) {
    constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";
    const size_t first = s.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos)
        return {};
    const size_t last = s.find_last_not_of(kWhiteSpace);
    return std::string(s.substr(first, last - first + 1));
}

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() && text::EqualsNoCase(s.substr(0, prefix.size()), prefix);
}

void AppendSplit(std::vector<std::string>& out, std::string_view list,
                 std::string_view separators) {
    size_t start = 0;
    while (start <= list.size()) {
        size_t end = list.find_first_of(separators, start);
        if (end == std::string_view::npos)
            end = list.size();
        if (end > start)
            out.emplace_back(list.substr(start, end - start));
        start = end + 1;
    }
}

std::vector<std::string> SectionNames(const CIniFile& ini) {
    std::vector<std::string> names;
    AppendSplit(names, ini.GetSectionNames(), "\n");
    return names;
}

} // namespace catalogtext
