#pragma once
// The ground objects of an installation: the vehicles and ships that ground and naval
// missions use, with their paint schemes and whether a ship is an aircraft carrier.
//
// Each folder of Objects\GroundObject is one object. Its <folder>.ini gives the full name, the
// data file and the texture sets; the data file, loose in the folder or else a member of
// Objects/ObjectData.cat, gives the role and, for ships, the systems that make a carrier.
// A file that cannot be read leaves that object's values empty and the scan goes on.
//
// Every scan writes its trace, one line per step, to a fresh log file. The archive is opened
// once per scan and its members are found by name through its index, so a scan grows
// linearly with the number of objects. Lookups by name ignore case and answer for the first
// object of that name. Owned by the configuration object; used from one thread.
#include "catalog/groundobjectinfo.h"
#include "catalog/groundobjectlookup.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class CGroundObjectCatalog final : public GroundObjectLookup {
public:
    // Replaces the list with the objects of `installPath`, in the order the folder is listed.
    // `logFile` receives the trace of this scan (replacing the previous one); an empty path or
    // a file that cannot be created gives no trace.
    void LoadGroundObjects(const std::string& installPath, const std::filesystem::path& logFile);
    void Clear();

    const std::vector<GroundObjectInfo>& Objects() const { return objects_; }

    // "name (fullName)\r\n" for every vehicle (non-ship), in list order.
    std::string GetVehicleList() const;
    // The same for every ship.
    std::string GetShipList() const;
    // The texture-set lines of the object, empty for an unknown name.
    std::string GetGroundObjectTextures(std::string_view name) const;

    bool IsShip(std::string_view name) const override;
    bool IsCarrier(std::string_view name) const override;

private:
    const GroundObjectInfo* Find(std::string_view name) const;
    std::string ObjectList(int isShip) const;

    std::vector<GroundObjectInfo> objects_;
    // Upper-case name -> index of the first object of that name.
    std::unordered_map<std::string, size_t> byName_;
};
