/*
 * Replays a flight's objective change. The flight is found by its place, and its type decides
 * whether the stored area name or the stored mission place is applied.
 */
#include "document/edits/changetarget.h"

#include "document/orvanedoc.h"
#include "mission/aircraftmission.h"

ChangeTargetEdit::ChangeTargetEdit(int flight, Target before, Target after)
    : DocumentEdit(EditVerb::ChangeTarget), flight_(flight), before_(std::move(before)),
      after_(std::move(after)) {}

void ChangeTargetEdit::Apply(COrvaneDoc& doc, const Target& target) const {
    const auto* flight = dynamic_cast<const CAircraftMission*>(doc.MissionAt(flight_));
    if (!flight)
        return;
    // Area-targeting flights take the text; other flights get the mission at the stored place,
    // which is null for -1 or an out-of-range place.
    if (flight->TargetsArea())
        doc.SetObjective(flight, target.area, nullptr);
    else
        doc.RestoreObjective(flight, doc.MissionAt(target.mission));
}

void ChangeTargetEdit::Undo(COrvaneDoc& doc) {
    Apply(doc, before_);
}

void ChangeTargetEdit::Redo(COrvaneDoc& doc) {
    Apply(doc, after_);
}
