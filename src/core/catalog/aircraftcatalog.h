#pragma once
// The aircraft types of an installation and, for one type, its paint schemes, mission roles
// and loadouts. Nothing is kept between calls: every call reads the installation again, so a
// change of installation takes effect at the next call. A cheap value object, made for the
// current installation path whenever a dialog needs it.
//
// Layout read, below the installation folder:
//   Objects/Aircraft/<type>/<type>.ini   main file (loose only): [AircraftData] AircraftDataFile
//                                        and LoadoutFile, [TextureSet001], [TextureSet002]...
//   Objects/Aircraft/<type>/<data file>  [MissionData] PrimaryRoles, SecondaryRoles
//   Objects/Aircraft/<type>/<loadouts>   one section per loadout
//   Objects/ObjectData.cat               holds the data and loadout files that are not loose,
//                                        as members named by the part after the last "/"
#include "catalog/aircraftdetails.h"

#include <string>
#include <string_view>

class CAircraftCatalog {
public:
    explicit CAircraftCatalog(std::string installPath) : installPath_(std::move(installPath)) {}

    // Each folder of Objects\Aircraft followed by "\n", in the order the folder is listed.
    std::string GetAircraftList() const;
    AircraftDetailsResult ReadAircraftDetails(std::string_view type) const;

private:
    std::string installPath_;
};
