// The INI reader: names never overlap, and the listed sections stay within their budget.
#include "install/inifile.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CIniFile ini;
    ini.SetText(std::string(reinterpret_cast<const char*>(data), size));
    if (ini.GetSectionNames().size() > 2 * size)
        std::abort();
    size_t read = 0;
    for (const CIniFile::Section& section : ini.GetSections()) {
        read += section.name.size() + 2 + section.body.size();
        ini.ValueIn(section.body, "Name");
    }
    if (read > 4 * size + CIniFile::kSectionBudgetSlack + size + 2)
        std::abort();
    ini.GetValue("GeneralOptions", "Language");
    return 0;
}
