/*
 * Holds the three fixed records and owns the missions in file order. Lookups go through IndexOf,
 * which compares addresses. AirMissions and GroundMissions build fresh lists in Missions order,
 * using each mission's AsFlight or AsGround. After a read, ResolvePlayerFlight and
 * ResolveObjectives turn the 1-based numbers from the text into pointers into those lists. A
 * number counts missions of one kind only, so air number 2 is the second air mission even when
 * ground missions stand between the two.
 */
#include "mission/missionmodel.h"

#include "ids/stringids.h"
#include "mission/aircraftmission.h"
#include "mission/groundmission.h"
#include "prompter.h"
#include "text/numbers.h"

#include <algorithm>

MissionModel::MissionModel() {
    // A model starts out with the same defaults as a new mission.
    NewMission();
}

MissionModel::~MissionModel() = default;

void MissionModel::NewMission() {
    // Each record is replaced by an empty object before its defaults are set. Fields not named
    // here, such as PlayerMissionID, PlayerPositionID and AircraftType, come back empty.
    Data = CMissionData();
    Data.MissionNumber = "1234";
    Data.EnemyAirActivity = "1";
    Data.EnemyAirDefenseActivity = "2";
    Data.FriendlyAirActivity = "1";
    Data.FriendlyAirDefenseActivity = "2";
    Data.AdjustBaseWaypoint = "FALSE";
    Data.AdjustStartPosition = "FALSE";
    Header = CMissionHeader();
    Header.StartDate = "05/15/1968";
    Header.StartTime = "10:30:00";
    Weather = CWeather();
    // This clears the missions and PlayerFlight together, so no pointer to a deleted mission is
    // left behind.
    DeleteAllMissions();
}

void MissionModel::DeleteAllMissions() {
    // PlayerFlight points into Missions, so it is cleared before they go.
    PlayerFlight = nullptr;
    Missions.clear();
}

void MissionModel::SetGroundCatalog(const GroundObjectLookup* catalog) {
    // A null argument falls back to the model's own empty lookup, so catalog_ is never null and
    // GroundCatalog can dereference it.
    catalog_ = catalog ? catalog : &emptyCatalog_;
}

ParseOutcome MissionModel::ReadMissionText(std::string_view text) {
    // The missions are cleared first because the parser only appends to Missions.
    DeleteAllMissions();
    return ParseMissionText(*this, text);
}

void MissionModel::ResolvePlayerFlight() {
    // Text that is not a number reads as 0, and "-1" reads as -1; both fall outside 1..count and
    // leave no client flight. For example, "2" with three air missions picks the second one.
    const int wanted = text::AtoI(Data.PlayerMissionID);
    const auto air = AirMissions();
    PlayerFlight =
        wanted >= 1 && wanted <= static_cast<int>(air.size()) ? air[wanted - 1] : nullptr;
}

void MissionModel::ResolveObjectives(Prompter& prompter) {
    const auto air = AirMissions();
    const auto ground = GroundMissions();
    for (CAircraftMission* flight : air) {
        // The old objective is dropped first, so a flight whose type takes no objective, or whose
        // number fails, ends with none.
        flight->ObjectiveMission = nullptr;
        const bool airTarget = IsAirObjectiveType(flight->MissionType);
        if (!airTarget && !IsGroundObjectiveType(flight->MissionType))
            continue;
        const int index = flight->ObjectiveID;
        // The number counts within the list that the type targets: air missions for an air
        // objective, ground missions otherwise.
        const int count = static_cast<int>(airTarget ? air.size() : ground.size());
        // A value of 0 means no objective was given, and a number past the list names no mission;
        // both are reported and leave none. For example, ObjectiveID 2 with two ground missions
        // picks ground[1].
        if (index == 0) {
            prompter.Message(StringId::ObjectiveNotSpecified,
                             {flight->MissionType, MissionDisplayName(*flight)});
        } else if (index < 0 || index > count) {
            prompter.Message(StringId::ObjectiveMissing,
                             {flight->MissionType, MissionDisplayName(*flight)});
        } else if (airTarget) {
            flight->ObjectiveMission = air[index - 1];
        } else {
            flight->ObjectiveMission = ground[index - 1];
        }
    }
}

CMission& MissionModel::AppendMission(std::unique_ptr<CMission> mission) {
    Missions.emplace_back(std::move(mission));
    return *Missions.back();
}

void MissionModel::SetPlayerFlight(const CAircraftMission* flight) {
    // The header takes the flight's unit type and mission type. PlayerPositionID is set to "1"
    // only when there is a flight; clearing the flight leaves it as it was.
    PlayerFlight = flight;
    if (!flight) {
        Header.AircraftType.clear();
        Header.MissionType.clear();
        return;
    }
    Header.AircraftType = flight->UnitType;
    Header.MissionType = flight->MissionType;
    Data.PlayerPositionID = "1";
}

void MissionModel::RemoveMission(const CMission* mission) {
    // An address that is not in Missions, or a null one, changes nothing.
    const int index = IndexOf(mission);
    if (index < 0)
        return;
    for (auto& m : Missions) {
        // Objectives that point at this mission are cleared before the erase, so none of them
        // dangles.
        if (CAircraftMission* flight = m->AsFlight(); flight && flight->ObjectiveMission == mission)
            flight->ObjectiveMission = nullptr;
    }
    // Going through SetPlayerFlight also clears the header's aircraft type and mission type.
    if (PlayerFlight == mission)
        SetPlayerFlight(nullptr);
    // The index from IndexOf is still valid here, because the steps above change no list.
    Missions.erase(Missions.begin() + index);
}

CMission* MissionModel::Find(const CMission* mission) {
    const int index = IndexOf(mission);
    // Hands back the pointer as the model holds it, without const.
    return index < 0 ? nullptr : Missions[index].get();
}

int MissionModel::IndexOf(const CMission* mission) const {
    if (!mission)
        return -1;
    // A linear search by address; the first match wins.
    const auto it = std::find_if(Missions.begin(), Missions.end(),
                                 [mission](const auto& m) { return m.get() == mission; });
    return it == Missions.end() ? -1 : static_cast<int>(it - Missions.begin());
}

namespace {
// `as` gives a mission as the kind wanted, or null: a virtual call, cheaper than a dynamic_cast
// on the thousands of missions a campaign holds.
template <class Kind, class List, class As>
std::vector<Kind*> MissionsOfKind(List& missions, As as) {
    std::vector<Kind*> out;
    for (auto& m : missions) {
        // AsFlight and AsGround give null for the other kind, so each list keeps the Missions
        // order with the other kind skipped.
        if (Kind* k = as(*m))
            out.push_back(k);
    }
    return out;
}
} // namespace

// Every call builds a new vector; ResolveObjectives takes each list once and then indexes it many
// times.
std::vector<CAircraftMission*> MissionModel::AirMissions() {
    return MissionsOfKind<CAircraftMission>(Missions, [](CMission& m) { return m.AsFlight(); });
}

std::vector<const CAircraftMission*> MissionModel::AirMissions() const {
    return MissionsOfKind<const CAircraftMission>(Missions,
                                                  [](const CMission& m) { return m.AsFlight(); });
}

std::vector<CGroundMission*> MissionModel::GroundMissions() {
    return MissionsOfKind<CGroundMission>(Missions, [](CMission& m) { return m.AsGround(); });
}

std::vector<const CGroundMission*> MissionModel::GroundMissions() const {
    return MissionsOfKind<const CGroundMission>(Missions,
                                                [](const CMission& m) { return m.AsGround(); });
}
