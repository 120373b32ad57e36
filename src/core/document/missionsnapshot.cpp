/*
 * Stores a clone of a mission with its objective pointer turned into a place, and turns the place
 * back into a pointer when a copy is made. Copies therefore aim at missions currently in the
 * document.
 */
#include "document/missionsnapshot.h"

#include "document/orvanedoc.h"
#include "mission/aircraftmission.h"

MissionSnapshot::MissionSnapshot(const COrvaneDoc& doc, const CMission& mission) {
    std::unique_ptr<CMission> copy = mission.Clone();
    if (auto* flight = dynamic_cast<CAircraftMission*>(copy.get())) {
        // A mission aiming at itself is kept as a flag, so the copy aims at itself and not at the
        // original.
        self_ = flight->ObjectiveMission == &mission;
        objective_ = self_ ? -1 : doc.Model().IndexOf(flight->ObjectiveMission);
        // The stored clone never holds a pointer into the document.
        flight->ObjectiveMission = nullptr;
    }
    mission_ = std::move(copy);
}

std::unique_ptr<CMission> MissionSnapshot::Copy(const COrvaneDoc& doc, int removedAt) const {
    if (!mission_)
        return nullptr;
    std::unique_ptr<CMission> copy = mission_->Clone();
    if (auto* flight = dynamic_cast<CAircraftMission*>(copy.get())) {
        int at = objective_;
        // Example: objective at place 5, and the mission at place 2 was removed since; the
        // objective is now at place 4.
        if (removedAt >= 0 && at > removedAt)
            --at;
        const auto& missions = doc.Missions();
        if (self_)
            flight->ObjectiveMission = flight;
        else if (at >= 0 && at < static_cast<int>(missions.size()))
            flight->ObjectiveMission = missions[at].get();
    }
    return copy;
}
