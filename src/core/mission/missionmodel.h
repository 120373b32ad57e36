#pragma once
// The mission as one .msn file holds it: the three fixed records, the air and ground missions
// in file order and the client flight. The reader and the writer work on it; the document owns
// one and is the only one to change it while the editor runs (tests and tools build their own).
//
// `PlayerFlight` and every air mission's `ObjectiveMission` point at missions of `Missions`
// (not owned); RemoveMission and DeleteAllMissions keep them from dangling.
#include "catalog/groundobjectlookup.h"
#include "mission/missiondata.h"
#include "mission/missionheader.h"
#include "mission/missiontext.h"
#include "mission/owned.h"
#include "mission/weather.h"

#include <memory>
#include <string_view>
#include <vector>

class CAircraftMission;
class CGroundMission;
class CMission;
class Prompter;

class MissionModel {
public:
    MissionModel();
    ~MissionModel();
    MissionModel(const MissionModel&) = delete;
    MissionModel& operator=(const MissionModel&) = delete;

    CMissionHeader Header;
    CWeather Weather;
    CMissionData Data;
    // None, or an air mission of `Missions`.
    const CAircraftMission* PlayerFlight = nullptr;
    // Air and ground missions in file (and creation) order.
    std::vector<Owned<CMission>> Missions;

    // The defaults of a new mission; deletes every mission.
    void NewMission();
    void DeleteAllMissions();

    // The catalog ground missions ask about ship and carrier types while being read. Must
    // outlive the model; nullptr restores the catalog that knows no type.
    void SetGroundCatalog(const GroundObjectLookup* catalog);
    const GroundObjectLookup& GroundCatalog() const { return *catalog_; }

    // Deletes the missions, forgets the client flight and reads `text` (ParseMissionText). The
    // fixed records keep whatever the text does not set.
    ParseOutcome ReadMissionText(std::string_view text);
    // After reading: the client flight from PlayerMissionID, then every air mission's objective
    // from its ObjectiveID (strings 5044 and 5045 when unusable).
    void ResolvePlayerFlight();
    void ResolveObjectives(Prompter& prompter);

    CMission& AppendMission(std::unique_ptr<CMission> mission);
    // Makes `flight` (or none) the client flight and copies its type and role to the header.
    void SetPlayerFlight(const CAircraftMission* flight);
    // Deletes one mission. Objectives that pointed at it are dropped (the next save reports
    // them); if it was the client flight there is none any more.
    void RemoveMission(const CMission* mission);

    // The mission of `Missions` at that address, or null: turns a reference handed out as
    // const back into the model's own object, and refuses a stale one.
    CMission* Find(const CMission* mission);
    // Place in `Missions`, or -1.
    int IndexOf(const CMission* mission) const;

    std::vector<CAircraftMission*> AirMissions();
    std::vector<const CAircraftMission*> AirMissions() const;
    std::vector<CGroundMission*> GroundMissions();
    std::vector<const CGroundMission*> GroundMissions() const;

private:
    EmptyGroundObjectLookup emptyCatalog_;
    const GroundObjectLookup* catalog_ = &emptyCatalog_;
};
