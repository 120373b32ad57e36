#include "catalog/aircraftcatalog.h"

#include "install/catalogfiles.h"
#include "install/catalogtext.h"
#include "install/inifile.h"
#include "text/lists.h"
#include "text/numbers.h"

#include <optional>

namespace {

using text::AppendSplit;

constexpr std::string_view kSharedArchive = "Objects/ObjectData.cat";

// The sets are numbered from 001 and end at the first one with neither a name nor a nation.
std::vector<std::string> TextureSets(const CIniFile& main) {
    std::vector<std::string> sets{std::string()};
    for (int n = 1;; ++n) {
        const std::string section = "TextureSet" + text::FormatPadded(n, 3);
        const std::string name = main.GetValue(section, "Name");
        const std::string nation = main.GetValue(section, "Nation");
        if (name.empty() && nation.empty())
            break;
        sets.push_back(main.GetValue(section, "Directory") + " (" + name + " - " + nation + ")");
    }
    return sets;
}

// A data or loadout file: loose in the aircraft folder, else in the shared archive. `lookedFor`
// turns false when the file is not loose and the archive cannot be opened to look for it.
std::optional<CIniFile> ReadTypeFile(CatalogFiles& files, const std::string& folder,
                                     std::string_view value, bool& lookedFor) {
    std::optional<std::string> text = files.ReadLoose(folder + std::string(value));
    if (!text) {
        if (!files.ArchiveAvailable())
            lookedFor = false;
        text = files.ReadArchived(catalogtext::ArchiveMemberName(value));
    }
    if (!text)
        return std::nullopt;
    CIniFile ini;
    ini.SetText(std::move(*text));
    return ini;
}

} // namespace

std::string CAircraftCatalog::GetAircraftList() const {
    std::string list;
    for (const std::string& name : InstallFs(installPath_).ListFolders("\\Objects\\Aircraft\\")) {
        list += name;
        list += '\n';
    }
    return list;
}

AircraftDetailsResult CAircraftCatalog::ReadAircraftDetails(std::string_view type) const {
    AircraftDetailsResult result;
    const std::string folder = "Objects/Aircraft/" + std::string(type) + "/";
    CatalogFiles files(installPath_, std::string(kSharedArchive));

    CIniFile main;
    const std::optional<std::string> mainText =
        files.ReadLoose(folder + std::string(type) + ".ini");
    if (mainText)
        main.SetText(*mainText);
    const std::string dataFile = main.GetValue("AircraftData", "AircraftDataFile");
    const std::string loadoutFile = main.GetValue("AircraftData", "LoadoutFile");
    result.details.textureSets = TextureSets(main);

    bool lookedFor = true;
    if (const auto data = ReadTypeFile(files, folder, dataFile, lookedFor); data && mainText) {
        AppendSplit(result.details.roles, data->GetValue("MissionData", "PrimaryRoles"), ",");
        AppendSplit(result.details.roles, data->GetValue("MissionData", "SecondaryRoles"), ",");
    }
    if (const auto loadouts = ReadTypeFile(files, folder, loadoutFile, lookedFor))
        AppendSplit(result.details.loadouts, loadouts->GetSectionNames(), "\n");

    // A type without its main file is not installed, whatever the archive holds.
    result.ok = mainText.has_value() && lookedFor;
    return result;
}
