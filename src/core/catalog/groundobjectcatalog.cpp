/*
 * Builds the catalog of ground objects, vehicles and ships, of an installation, and answers dialog
 * queries on it by object name. LoadGroundObjects lists the folders under Objects\GroundObject
 * and, for each one, ReadObject reads the object's main INI (loose only) and its data file (loose,
 * else a member of ObjectData.cat), writing each step to the given log file. The role in the data
 * file decides whether the object is a ship, and its system sections decide whether a ship is a
 * carrier. Objects are kept in folder order with an upper-case name index, so every lookup ignores
 * case.
 */
#include "catalog/groundobjectcatalog.h"

#include "install/catalogfiles.h"
#include "install/catalogtext.h"
#include "install/inifile.h"
#include "install/logger.h"
#include "text/bytes.h"

#include <optional>

namespace {

constexpr std::string_view kObjectArchive = "Objects/ObjectData.cat";

// Only these three roles, compared without regard to case, make an object a ship; any other role,
// empty included, leaves it a vehicle.
bool IsShipRole(std::string_view role) {
    return text::EqualsNoCase(role, "CARGO_SHIP") || text::EqualsNoCase(role, "PATROL_BOAT") ||
           text::EqualsNoCase(role, "WARSHIP");
}

// A carrier has a flight deck and a catapult or an arrester cable, in any sections.
bool HasCarrierSystems(const CIniFile& data) {
    // Both flags gather across all sections: a FLIGHT_DECK section plus an ARRESTER_CABLE section
    // gives a carrier, while CATAPULT alone or FLIGHT_DECK alone does not.
    bool flightDeck = false;
    bool launchOrRecovery = false;
    for (const CIniFile::Section& section : data.GetSections()) {
        const std::string system =
            std::string(text::Trim(data.ValueIn(section.body, "SYSTEMTYPE")));
        if (text::EqualsNoCase(system, "FLIGHT_DECK"))
            flightDeck = true;
        else if (text::EqualsNoCase(system, "CATAPULT") ||
                 text::EqualsNoCase(system, "ARRESTER_CABLE"))
            launchOrRecovery = true;
    }
    return flightDeck && launchOrRecovery;
}

// "DIRECTORY (NATION - NAME)\r\n" for every TextureSet... section, in file order.
std::string TextureSetLines(const CIniFile& ini) {
    std::string lines;
    for (const CIniFile::Section& section : ini.GetSections()) {
        if (!text::StartsWithNoCase(section.name, "TextureSet"))
            continue;
        lines += std::string(text::Trim(ini.ValueIn(section.body, "DIRECTORY"))) + " (" +
                 std::string(text::Trim(ini.ValueIn(section.body, "NATION"))) + " - " +
                 std::string(text::Trim(ini.ValueIn(section.body, "NAME"))) + ")\r\n";
    }
    return lines;
}

// The object's folder, as joined below the installation path: "/Objects/GroundObject/<name>/".
std::string ObjectFolder(const std::string& name) {
    return "/Objects/GroundObject/" + name + "/";
}

// The data file, loose in the object's folder, else the archive member of that name.
CIniFile ReadDataFile(const GroundObjectInfo& info, CatalogFiles& files, CLogger& log) {
    // The data file is named in the main INI and joined below the object's folder; the archive is
    // searched by that name as written.
    const std::string relative = ObjectFolder(info.name) + info.dataFile;
    std::optional<std::string> text = files.ReadLoose(relative);
    if (!text) {
        log.Log("\tFichier ini non trouv\xE9 : " + files.Fs().InstallPath() + relative +
                " - on cherche dans le .CAT.");
        text = files.ReadArchived(info.dataFile);
        if (text)
            log.Log("\tFichier ini dans le .CAT.");
    }
    // When the file is in neither place, the INI stays empty and every value read from it is
    // empty, so the object gets an empty role and is not a ship.
    CIniFile data;
    if (text)
        data.SetText(std::move(*text));
    return data;
}

GroundObjectInfo ReadObject(const std::string& name, CatalogFiles& files, CLogger& log) {
    // isShip and isCarrier are only set for ship roles; other objects keep the values
    // GroundObjectInfo starts with.
    GroundObjectInfo info;
    info.name = name;
    log.Log("Nouveau Ground Unit : " + name);

    const std::string iniPath = ObjectFolder(name) + name + ".ini";
    CIniFile ini;
    // The main INI is read loose only; when it is missing, the full name and data file name come
    // back empty, and so does the data file read.
    if (std::optional<std::string> text = files.ReadLoose(iniPath))
        ini.SetText(std::move(*text));
    log.Log("\tOuverture du fichier : " + files.Fs().InstallPath() + iniPath);
    info.fullName = ini.GetValue("GroundObjectData", "ObjectFullName");
    info.dataFile = ini.GetValue("GroundObjectData", "ObjectDataFile");
    log.Log("\tFullName : " + info.fullName + " - ObjDataFile : " + info.dataFile);

    const CIniFile data = ReadDataFile(info, files, log);
    info.role = data.GetValue("MissionData", "GroundObjectRole");
    log.Log("\tROLE : " + info.role);
    if (IsShipRole(info.role)) {
        log.Log("\tIl s'agit d'un navire.");
        info.isShip = 1;
        // A carrier is always also a ship, so carriers appear in the ship list and IsShip is true
        // for them.
        info.isCarrier = HasCarrierSystems(data) ? 1 : 0;
    }
    info.textureSets = TextureSetLines(ini);
    return info;
}

} // namespace

void CGroundObjectCatalog::LoadGroundObjects(const std::string& installPath,
                                             const std::filesystem::path& logFile) {
    // Clearing first makes a second load replace the catalog, not add to it.
    Clear();
    CLogger log;
    log.SetFileName(logFile);
    log.Open();
    CatalogFiles files(installPath, std::string(kObjectArchive));
    for (const std::string& name : files.Fs().ListFolders("\\Objects\\GroundObject\\")) {
        objects_.push_back(ReadObject(name, files, log));
        // The index maps the upper-case name to the object's position, which stays valid because
        // objects are only appended until the next Clear.
        byName_.emplace(text::ToUpper(name), objects_.size() - 1);
    }
}

void CGroundObjectCatalog::Clear() {
    objects_.clear();
    byName_.clear();
}

// The returned pointer is into the object list, so it is good only until the next
// LoadGroundObjects or Clear; an unknown name gives nullptr.
const GroundObjectInfo* CGroundObjectCatalog::Find(std::string_view name) const {
    const auto it = byName_.find(text::ToUpper(name));
    return it == byName_.end() ? nullptr : &objects_[it->second];
}

// `isShip` is compared as stored, so 0 lists vehicles and 1 lists ships with carriers; each line
// ends in CR LF, e.g. "NAME (Full Name)\r\n".
std::string CGroundObjectCatalog::ObjectList(int isShip) const {
    std::string list;
    for (const GroundObjectInfo& object : objects_) {
        if (object.isShip == isShip)
            list += object.name + " (" + object.fullName + ")\r\n";
    }
    return list;
}

std::string CGroundObjectCatalog::GetVehicleList() const {
    return ObjectList(0);
}

std::string CGroundObjectCatalog::GetShipList() const {
    return ObjectList(1);
}

std::string CGroundObjectCatalog::GetGroundObjectTextures(std::string_view name) const {
    const GroundObjectInfo* object = Find(name);
    // An unknown name gives an empty string, the same as a known object with no texture sets.
    return object ? object->textureSets : std::string();
}

bool CGroundObjectCatalog::IsShip(std::string_view name) const {
    const GroundObjectInfo* object = Find(name);
    return object && object->isShip == 1;
}

bool CGroundObjectCatalog::IsCarrier(std::string_view name) const {
    const GroundObjectInfo* object = Find(name);
    return object && object->isCarrier == 1;
}
