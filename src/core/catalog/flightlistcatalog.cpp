/*
 * Loads the air-mission dialog's four lists from an installation, each from its own file, loose or
 * inside the MissionData archive. Every Load clears its list first and then fills it from the
 * sections or lines of one INI text read by ReadListFile, so calling a Load again replaces the
 * list rather than adding to it. The four Loads are independent of each other and may be called in
 * any order. The getters hand out the stored lists as they are, and the List getters join them
 * with line ends.
 */
#include "catalog/flightlistcatalog.h"

#include "install/catalogfiles.h"
#include "install/catalogtext.h"
#include "install/inifile.h"
#include "text/bytes.h"
#include "text/lists.h"

#include <optional>
#include <string_view>

namespace {

using text::StartsWithNoCase;

// The archive is opened anew for each list read; nothing stays open between Loads.
constexpr std::string_view kListArchive = "\\Flight\\MissionData.cat";

// The list file, loose below the installation or else the archive member `member`; an empty
// text when neither exists.
CIniFile ReadListFile(const std::string& installPath, std::string_view loose,
                      std::string_view member) {
    // A missing file in both places yields an empty INI text, whose sections and values are all
    // empty, so the caller's list stays empty.
    CatalogFiles files(installPath, std::string(kListArchive));
    CIniFile ini;
    if (std::optional<std::string> text = files.ReadLooseOrArchived(loose, member))
        ini.SetText(std::move(*text));
    return ini;
}

// Every entry, the last one included, is followed by "\n", so two entries give "a\nb\n" and none
// gives an empty string.
std::string Joined(const std::vector<std::string>& entries) {
    std::string list;
    for (const std::string& entry : entries) {
        list += entry;
        list += '\n';
    }
    return list;
}

} // namespace

void CFlightListCatalog::LoadNations(const std::string& installPath) {
    nations_.clear();
    const CIniFile ini = ReadListFile(installPath, "\\Flight\\Nations.ini", "Nations.ini");
    for (const CIniFile::Section& section : ini.GetSections()) {
        // The prefix "Nation" is matched without regard to case, but the exact name NationData is
        // the only one left out.
        if (section.name != "NationData" && StartsWithNoCase(section.name, "Nation"))
            nations_.push_back(
                {ini.ValueIn(section.body, "Name"), ini.ValueIn(section.body, "DisplayName")});
    }
}

void CFlightListCatalog::LoadSquadrons(const std::string& installPath) {
    squadrons_.clear();
    const CIniFile ini =
        ReadListFile(installPath, "\\PilotData\\SquadronList.ini", "SquadronList.ini");
    for (const CIniFile::Section& section : ini.GetSections()) {
        if (StartsWithNoCase(section.name, "Squadron"))
            squadrons_.push_back({ini.ValueIn(section.body, "Name"),
                                  ini.ValueIn(section.body, "DisplayName"),
                                  ini.ValueIn(section.body, "Nation")});
    }
}

// Every line of the callsign sections, whole (a "key=value" line stays as written).
void CFlightListCatalog::LoadCallsigns(const std::string& installPath) {
    callsigns_.clear();
    const CIniFile ini = ReadListFile(installPath, "\\Flight\\CallSignsUS.lst", "CallSignsUS.lst");
    // Only these seven sections are read, in this order; sections named otherwise are ignored.
    static constexpr std::string_view kSections[] = {
        "DefaultCallsign", "CallsignSet001", "CallsignSet002", "CallsignSet003",
        "CallsignSet004",  "CallsignSet005", "CallsignSet006"};
    // Splitting on both CR and LF takes each line whole and drops the blank ones that CR LF pairs
    // and empty lines would leave.
    for (std::string_view section : kSections)
        text::AppendSplit(callsigns_, ini.GetSection(section), "\r\n");
}

void CFlightListCatalog::LoadFormations(const std::string& installPath) {
    formations_.clear();
    const CIniFile ini = ReadListFile(installPath, "\\Flight\\formation.ini", "formation.ini");
    for (const CIniFile::Section& section : ini.GetSections()) {
        if (StartsWithNoCase(section.name, "FormationType"))
            formations_.push_back(ini.ValueIn(section.body, "Name"));
    }
}

// Empties all four lists at once, leaving the catalog as if nothing had been loaded.
void CFlightListCatalog::Clear() {
    nations_.clear();
    squadrons_.clear();
    callsigns_.clear();
    formations_.clear();
}

std::string CFlightListCatalog::GetCallsignList() const {
    return Joined(callsigns_);
}

std::string CFlightListCatalog::GetFormationList() const {
    return Joined(formations_);
}
