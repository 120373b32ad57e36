// The document's edits of missions and waypoints.
#include "document/orvanedoc.h"

#include "document/edits/addmission.h"
#include "document/edits/changetarget.h"
#include "document/edits/deletemission.h"
#include "document/edits/deletewaypoint.h"
#include "document/edits/insertwaypoint.h"
#include "document/edits/movemission.h"
#include "document/edits/movewaypoint.h"
#include "document/edits/replacemission.h"
#include "document/edits/replacewaypoint.h"
#include "document/edits/showmissions.h"
#include "document/missionsnapshot.h"

#include "mission/aircraftmission.h"
#include "mission/mission.h"
#include "mission/waypoint.h"
#include "prompter.h"

#include <algorithm>

// An index below zero or past the end appends: with 3 missions, index 7 becomes 3. The snapshot is
// taken after the insert, so it describes the mission at the slot it now holds.
const CMission& COrvaneDoc::AddMission(std::unique_ptr<CMission> mission, int index) {
    auto& missions = model_.Missions;
    if (index < 0 || index > static_cast<int>(missions.size()))
        index = static_cast<int>(missions.size());
    // The raw pointer is taken before `mission` is moved into the list, so it still reaches the
    // object once the list owns it.
    const CMission* added = mission.get();
    missions.insert(missions.begin() + index, Owned<CMission>(std::move(mission)));
    Edited({ChangeKind::MissionList, added});
    if (Recording())
        Record(std::make_unique<AddMissionEdit>(index, MissionSnapshot(*this, *added)));
    return *added;
}

// Returns false, and changes nothing, when the mission is not in the document. Each flight aimed
// at it is recorded by its index after the removal. For example, removing index 2 of 5 turns a
// flight at index 4 into 3. A flight aimed at itself is left out, because it is the one removed.
bool COrvaneDoc::RemoveMission(const CMission* mission) {
    const int index = model_.IndexOf(mission);
    if (index < 0)
        return false;
    // Stays empty when nothing is recorded, and is passed to Record as it is.
    std::unique_ptr<DeleteMissionEdit> edit;
    if (Recording()) {
        std::vector<int> aimedBy;
        for (int i = 0; i < static_cast<int>(model_.Missions.size()); ++i) {
            const CAircraftMission* flight = MissionAt(i)->AsFlight();
            if (flight && flight->ObjectiveMission == mission && flight != mission)
                aimedBy.push_back(i > index ? i - 1 : i);
        }
        // The snapshot and client state are taken here, before model_.RemoveMission changes the
        // list.
        edit = std::make_unique<DeleteMissionEdit>(index, MissionSnapshot(*this, *mission),
                                                   std::move(aimedBy), GetClientState());
    }
    model_.RemoveMission(mission);
    Edited({ChangeKind::MissionList, mission});
    Record(std::move(edit));
    return true;
}

// The membership check comes first, so no question is asked about a mission the document no longer
// holds. A refused prompt returns false without removing anything.
bool COrvaneDoc::DeleteMission(const CMission* mission, Prompter& prompter, int stringId,
                               const std::string& label) {
    if (!model_.Find(mission) || !prompter.AskDestructive(stringId, {label}))
        return false;
    return RemoveMission(mission);
}

// Returns null, and changes nothing, when the mission is not in the document or `edited` is empty.
// Otherwise the new object takes the old one's index, and every objective pointer aimed at the old
// mission is moved to it.
const CMission* COrvaneDoc::ReplaceMission(const CMission* mission,
                                           std::unique_ptr<CMission> edited, EditVerb verb) {
    const int index = model_.IndexOf(mission);
    if (index < 0 || !edited)
        return nullptr;
    // The client state and the `before` snapshot are read before any pointer is rewritten, so they
    // describe the old mission. When nothing is recorded, `before` is default-constructed.
    const ClientState client = GetClientState();
    const MissionSnapshot before =
        Recording() ? MissionSnapshot(*this, *mission) : MissionSnapshot();
    CMission* copy = edited.get();
    // The copy is not in the list yet, so this loop cannot reach its own objective; the step below
    // handles that.
    for (auto& m : model_.Missions) {
        if (CAircraftMission* flight = m->AsFlight(); flight && flight->ObjectiveMission == mission)
            flight->ObjectiveMission = copy;
    }
    // An escort may protect itself: the copy names itself, not the mission it replaces.
    if (auto* flight = dynamic_cast<CAircraftMission*>(copy);
        flight && flight->ObjectiveMission == mission)
        flight->ObjectiveMission = copy;
    // When the replacement is not an aircraft mission, PlayerFlight becomes null and both header
    // type fields become empty.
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
    // Observers get both the new mission and the one it replaced.
    Edited({ChangeKind::MissionList, copy, mission});
    if (Recording())
        Record(std::make_unique<ReplaceMissionEdit>(verb, index, before,
                                                    MissionSnapshot(*this, *copy), client));
    return copy;
}

// Visible is an int where only 1 counts as visible. Any other value counts as hidden, so hiding a
// mission whose Visible is 2 returns false and leaves it at 2. The recorded change holds the
// mission's index, the old state `!visible` and the new state `visible`.
bool COrvaneDoc::SetMissionVisible(const CMission* mission, bool visible) {
    CMission* m = model_.Find(mission);
    if (!m || (m->Visible == 1) == visible)
        return false;
    m->Visible = visible ? 1 : 0;
    Edited({ChangeKind::Mission, m});
    Record(std::make_unique<ShowMissionsEdit>(
        std::vector<ShowMissionsEdit::Change>{{model_.IndexOf(m), !visible, visible}}));
    return true;
}

// Missions that are not found, or that are already in the asked state, are skipped. A repeated
// entry with the same state is skipped, because the first one has already applied it. Observers
// are notified once, with no particular mission. Nothing is recorded when no mission changed.
bool COrvaneDoc::SetMissionsVisible(const std::vector<std::pair<const CMission*, bool>>& states) {
    std::vector<ShowMissionsEdit::Change> changes;
    for (const auto& [mission, visible] : states) {
        CMission* m = model_.Find(mission);
        if (m && (m->Visible == 1) != visible) {
            m->Visible = visible ? 1 : 0;
            changes.push_back({model_.IndexOf(m), !visible, visible});
        }
    }
    if (changes.empty())
        return false;
    Edited({ChangeKind::Mission});
    Record(std::make_unique<ShowMissionsEdit>(std::move(changes)));
    return true;
}

// There is no check for an unchanged position: moving to the same point still notifies observers
// and records an edit.
bool COrvaneDoc::MoveMission(const CMission* mission, const Point3& position) {
    CMission* m = model_.Find(mission);
    if (!m)
        return false;
    const Point3 before = m->Position;
    m->Position = position;
    Edited({ChangeKind::Mission, m});
    Record(std::make_unique<MoveMissionEdit>(model_.IndexOf(m), before, position));
    return true;
}

// Which field changes depends on TargetsArea(). A flight that targets an area changes only
// TargetArea and ignores `objective`. Any other flight changes only ObjectiveMission and ignores
// `targetArea`. A null objective clears it. Returns false when the value would not change.
bool COrvaneDoc::SetObjective(const CAircraftMission* flight, std::string targetArea,
                              const CMission* objective) {
    auto* f = dynamic_cast<CAircraftMission*>(model_.Find(flight));
    if (!f)
        return false;
    // The old target is kept as the area text plus the objective's index, so the edit holds no
    // pointer.
    const ChangeTargetEdit::Target before{f->TargetArea, model_.IndexOf(f->ObjectiveMission)};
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
    Record(std::make_unique<ChangeTargetEdit>(
        model_.IndexOf(f), before,
        ChangeTargetEdit::Target{f->TargetArea, model_.IndexOf(f->ObjectiveMission)}));
    return true;
}

// Applies the same checks as SetObjective's mission branch and notifies observers, but records no
// edit.
bool COrvaneDoc::RestoreObjective(const CAircraftMission* flight, const CMission* objective) {
    auto* f = dynamic_cast<CAircraftMission*>(model_.Find(flight));
    if (!f || f->ObjectiveMission == objective || (objective && !model_.Find(objective)))
        return false;
    f->ObjectiveMission = objective;
    Edited({ChangeKind::Mission, f});
    return true;
}

// Gives null for a null mission or an out-of-range index, so callers can pass model_.Find's result
// straight in.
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
    // The new waypoint is the last one: a mission that had 3 waypoints now has it at slot 3.
    const int slot = static_cast<int>(m->Waypoints.size()) - 1;
    Edited({ChangeKind::Waypoints, m, nullptr, slot});
    Record(std::make_unique<InsertWaypointEdit>(EditVerb::AddWaypoint, model_.IndexOf(m), slot, w));
    return &w;
}

// `index` may equal the waypoint count, which appends. The numbers are renumbered after the
// insert, so they follow the new order.
const CWaypoint* COrvaneDoc::InsertWaypoint(const CMission* mission, int index,
                                            std::unique_ptr<CWaypoint> waypoint) {
    CMission* m = model_.Find(mission);
    if (!m || !waypoint || index < 0 || index > static_cast<int>(m->Waypoints.size()))
        return nullptr;
    const CWaypoint* inserted = waypoint.get();
    m->Waypoints.insert(m->Waypoints.begin() + index, Owned<CWaypoint>(std::move(waypoint)));
    m->RenumberWaypoints();
    Edited({ChangeKind::Waypoints, m, nullptr, index});
    // With 4 waypoints and index 4, the size is now 5, so 4 + 1 == 5 picks AddWaypoint; index 2
    // picks InsertWaypoint.
    const bool last = index + 1 == static_cast<int>(m->Waypoints.size());
    Record(std::make_unique<InsertWaypointEdit>(last ? EditVerb::AddWaypoint
                                                     : EditVerb::InsertWaypoint,
                                                model_.IndexOf(m), index, *inserted));
    return inserted;
}

bool COrvaneDoc::RemoveWaypoint(const CMission* mission, int index) {
    CMission* m = model_.Find(mission);
    if (!WaypointAt(m, index))
        return false;
    // Copied before the erase, because once the element leaves the vector the edit has nothing
    // else to restore it from.
    const CWaypoint removed = *m->Waypoints[index];
    m->Waypoints.erase(m->Waypoints.begin() + index);
    m->RenumberWaypoints();
    Edited({ChangeKind::Waypoints, m, nullptr, index});
    Record(std::make_unique<DeleteWaypointEdit>(model_.IndexOf(m), index, removed));
    return true;
}

bool COrvaneDoc::MoveWaypoint(const CMission* mission, int index, const Point3& position) {
    CMission* m = model_.Find(mission);
    CWaypoint* w = WaypointAt(m, index);
    if (!w)
        return false;
    const Point3 before = w->Position;
    w->Position = position;
    Edited({ChangeKind::Waypoint, m, nullptr, index});
    Record(std::make_unique<MoveWaypointEdit>(model_.IndexOf(m), index, before, position));
    return true;
}

// Every field comes from `edited` except Number, which keeps the old waypoint's value. The
// recorded "after" state is the stored waypoint, with that kept number.
bool COrvaneDoc::ReplaceWaypoint(const CMission* mission, int index, const CWaypoint& edited) {
    CMission* m = model_.Find(mission);
    CWaypoint* w = WaypointAt(m, index);
    if (!w)
        return false;
    const CWaypoint before = *w;
    const int number = w->Number;
    *w = edited;
    w->Number = number;
    Edited({ChangeKind::Waypoint, m, nullptr, index});
    Record(std::make_unique<ReplaceWaypointEdit>(model_.IndexOf(m), index, before, *w));
    return true;
}
