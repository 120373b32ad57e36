// The document's edits of missions and waypoints.
#include "document/orvanedoc.h"

#include "mission/aircraftmission.h"
#include "mission/mission.h"
#include "mission/waypoint.h"
#include "prompter.h"

#include <algorithm>

const CMission& COrvaneDoc::AddMission(std::unique_ptr<CMission> mission, int index) {
    auto& missions = model_.Missions;
    if (index < 0 || index > static_cast<int>(missions.size()))
        index = static_cast<int>(missions.size());
    const CMission* added = mission.get();
    missions.insert(missions.begin() + index, Owned<CMission>(std::move(mission)));
    Edited({ChangeKind::MissionList, added});
    return *added;
}

bool COrvaneDoc::RemoveMission(const CMission* mission) {
    if (!model_.Find(mission))
        return false;
    model_.RemoveMission(mission);
    Edited({ChangeKind::MissionList, mission});
    return true;
}

bool COrvaneDoc::DeleteMission(const CMission* mission, Prompter& prompter, int stringId,
                               const std::string& label) {
    if (!model_.Find(mission) || !prompter.AskDestructive(stringId, {label}))
        return false;
    return RemoveMission(mission);
}

const CMission* COrvaneDoc::ReplaceMission(const CMission* mission,
                                           std::unique_ptr<CMission> edited) {
    const int index = model_.IndexOf(mission);
    if (index < 0 || !edited)
        return nullptr;
    CMission* copy = edited.get();
    for (CAircraftMission* flight : model_.AirMissions()) {
        if (flight->ObjectiveMission == mission)
            flight->ObjectiveMission = copy;
    }
    // An escort may protect itself: the copy names itself, not the mission it replaces.
    if (auto* flight = dynamic_cast<CAircraftMission*>(copy);
        flight && flight->ObjectiveMission == mission)
        flight->ObjectiveMission = copy;
    if (model_.PlayerFlight == mission) {
        // The header follows the flight's type and role; the player's position stays.
        const auto* flight = dynamic_cast<const CAircraftMission*>(copy);
        model_.PlayerFlight = flight;
        model_.Header.AircraftType = flight ? flight->UnitType : std::string();
        model_.Header.MissionType = flight ? flight->MissionType : std::string();
    }
    // The old mission lives until the observers have heard of its replacement.
    std::unique_ptr<CMission> old = model_.Missions[index].release();
    model_.Missions[index] = Owned<CMission>(std::move(edited));
    Edited({ChangeKind::MissionList, copy, mission});
    return copy;
}

bool COrvaneDoc::SetMissionVisible(const CMission* mission, bool visible) {
    CMission* m = model_.Find(mission);
    if (!m || (m->Visible == 1) == visible)
        return false;
    m->Visible = visible ? 1 : 0;
    Edited({ChangeKind::Mission, m});
    return true;
}

bool COrvaneDoc::SetMissionsVisible(const std::vector<std::pair<const CMission*, bool>>& states) {
    bool changed = false;
    for (const auto& [mission, visible] : states) {
        CMission* m = model_.Find(mission);
        if (m && (m->Visible == 1) != visible) {
            m->Visible = visible ? 1 : 0;
            changed = true;
        }
    }
    if (changed)
        Edited({ChangeKind::Mission});
    return changed;
}

bool COrvaneDoc::MoveMission(const CMission* mission, const Point3& position) {
    CMission* m = model_.Find(mission);
    if (!m)
        return false;
    m->Position = position;
    Edited({ChangeKind::Mission, m});
    return true;
}

bool COrvaneDoc::SetObjective(const CAircraftMission* flight, std::string targetArea,
                              const CMission* objective) {
    auto* f = dynamic_cast<CAircraftMission*>(model_.Find(flight));
    if (!f)
        return false;
    if (f->TargetsArea()) {
        if (f->TargetArea == targetArea)
            return false;
        f->TargetArea = std::move(targetArea);
    } else {
        // A stale objective would be written out as a dangling reference.
        if (f->ObjectiveMission == objective || (objective && !model_.Find(objective)))
            return false;
        f->ObjectiveMission = objective;
    }
    Edited({ChangeKind::Mission, f});
    return true;
}

CWaypoint* COrvaneDoc::WaypointAt(CMission* mission, int index) {
    if (!mission || index < 0 || index >= static_cast<int>(mission->Waypoints.size()))
        return nullptr;
    return mission->Waypoints[index].get();
}

const CWaypoint* COrvaneDoc::AddWaypoint(const CMission* mission, const Point3& position) {
    CMission* m = model_.Find(mission);
    if (!m)
        return nullptr;
    CWaypoint& w = m->AddWaypoint();
    w.Position = position;
    Edited({ChangeKind::Waypoints, m, nullptr, static_cast<int>(m->Waypoints.size()) - 1});
    return &w;
}

const CWaypoint* COrvaneDoc::InsertWaypoint(const CMission* mission, int index,
                                            std::unique_ptr<CWaypoint> waypoint) {
    CMission* m = model_.Find(mission);
    if (!m || !waypoint || index < 0 || index > static_cast<int>(m->Waypoints.size()))
        return nullptr;
    const CWaypoint* inserted = waypoint.get();
    m->Waypoints.insert(m->Waypoints.begin() + index, Owned<CWaypoint>(std::move(waypoint)));
    m->RenumberWaypoints();
    Edited({ChangeKind::Waypoints, m, nullptr, index});
    return inserted;
}

bool COrvaneDoc::RemoveWaypoint(const CMission* mission, int index) {
    CMission* m = model_.Find(mission);
    if (!WaypointAt(m, index))
        return false;
    m->Waypoints.erase(m->Waypoints.begin() + index);
    m->RenumberWaypoints();
    Edited({ChangeKind::Waypoints, m, nullptr, index});
    return true;
}

bool COrvaneDoc::MoveWaypoint(const CMission* mission, int index, const Point3& position) {
    CMission* m = model_.Find(mission);
    CWaypoint* w = WaypointAt(m, index);
    if (!w)
        return false;
    w->Position = position;
    Edited({ChangeKind::Waypoint, m, nullptr, index});
    return true;
}

bool COrvaneDoc::ReplaceWaypoint(const CMission* mission, int index, const CWaypoint& edited) {
    CMission* m = model_.Find(mission);
    CWaypoint* w = WaypointAt(m, index);
    if (!w)
        return false;
    const int number = w->Number;
    *w = edited;
    w->Number = number;
    Edited({ChangeKind::Waypoint, m, nullptr, index});
    return true;
}
