#pragma once
// What the document needs of the simulator's installation to open a mission and load its
// theater: where it is, which theaters it has, the map's category options and the ground
// objects' kinds. The options object provides it through ConfigInstallation; tests provide
// small fakes.
#include <string>

class GroundObjectLookup;
class TargetTypeOptions;

class MissionInstallation {
public:
    virtual ~MissionInstallation() = default;
    // Windows-1252 model text, as the options hold it.
    virtual std::string InstallPath() const = 0;
    // The installed theaters, one folder name per "\r\n"-ended line.
    virtual std::string TheaterList() const = 0;
    virtual TargetTypeOptions& TargetTypes() = 0;
    virtual const GroundObjectLookup& GroundObjects() const = 0;
};
