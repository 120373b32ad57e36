/*
 * Builds the six objective lists from the document's target areas, air missions and ground
 * missions, and sorts each entry by whether its alignment is exactly "FRIENDLY". Each list's names
 * join into one "|"-separated text, and in the mission lists each name also maps to its mission.
 * The static ListFor and CurrentValue need no instance: they derive a flight's list from its
 * mission type and side, and its shown value from TargetArea or ObjectiveMission.
 */
#include "objectives/objectivechoices.h"

#include "document/orvanedoc.h"
#include "mission/aircraftmission.h"
#include "mission/groundmission.h"
#include "platform/qtext.h"
#include "text/bytes.h"
#include "theater/targetarea.h"

namespace {

bool IsFriendly(const std::string& alignment) {
    // The comparison is exact and case-sensitive, so "friendly" or any other value counts as the
    // other side.
    return alignment == "FRIENDLY";
}

ObjectiveList Pick(bool friendly, ObjectiveList friendlyList, ObjectiveList otherList) {
    return friendly ? friendlyList : otherList;
}

} // namespace

ObjectiveChoices::ObjectiveChoices(const COrvaneDoc& doc) {
    for (const auto& area : doc.Theater().GetTargetAreas()) {
        // Areas carry no mission, so the area lists get names only and MissionNamed finds nothing
        // in them.
        Add(Pick(IsFriendly(area->alignment), ObjectiveList::FriendlyAreas,
                 ObjectiveList::OtherAreas),
            FromModel(area->name), nullptr);
    }
    for (const CAircraftMission* flight : doc.AirMissions()) {
        Add(Pick(IsFriendly(flight->Alignment), ObjectiveList::FriendlyAir,
                 ObjectiveList::OtherAir),
            FromModel(flight->Name), flight);
    }
    for (const CGroundMission* unit : doc.GroundMissions()) {
        Add(Pick(IsFriendly(unit->Alignment), ObjectiveList::FriendlyGround,
                 ObjectiveList::OtherGround),
            FromModel(unit->Name), unit);
    }
}

// An unnamed object is not offered: the lists' empty entry already means "none".
void ObjectiveChoices::Add(ObjectiveList list, const QString& name, const CMission* mission) {
    if (name.isEmpty())
        return;
    // The enum value is the array index; None equals kLists, and the constructor never passes it.
    const auto i = static_cast<size_t>(list);
    // The separator goes only between names, so adding "A" then "B" gives "A|B".
    if (!options_[i].isEmpty())
        options_[i] += u'|';
    options_[i] += name;
    if (mission)
        missions_[i][name] = mission;
}

ObjectiveList ObjectiveChoices::ListFor(const CAircraftMission& flight) {
    const bool friendly = IsFriendly(flight.Alignment);
    const std::string& type = flight.MissionType;
    // The order of the tests matters: area types come first, and ESCORT is tested before the
    // general air test, so an escort gets its own side's flights.
    if (IsTargetAreaType(type))
        return Pick(friendly, ObjectiveList::OtherAreas, ObjectiveList::FriendlyAreas);
    if (text::EqualsNoCase(type, "ESCORT"))
        return Pick(friendly, ObjectiveList::FriendlyAir, ObjectiveList::OtherAir);
    if (IsAirObjectiveType(type))
        return Pick(friendly, ObjectiveList::OtherAir, ObjectiveList::FriendlyAir);
    if (IsGroundObjectiveType(type))
        return Pick(friendly, ObjectiveList::OtherGround, ObjectiveList::FriendlyGround);
    return ObjectiveList::None;
}

QString ObjectiveChoices::CurrentValue(const CAircraftMission& flight) {
    switch (ListFor(flight)) {
    case ObjectiveList::None:
        return {};
    case ObjectiveList::FriendlyAreas:
    case ObjectiveList::OtherAreas:
        return FromModel(flight.TargetArea);
    default:
        // The mission lists show the linked mission's name, or nothing when no objective mission
        // is set.
        return flight.ObjectiveMission ? FromModel(flight.ObjectiveMission->Name) : QString();
    }
}

QString ObjectiveChoices::Options(ObjectiveList list) const {
    if (list == ObjectiveList::None)
        return {};
    return options_[static_cast<size_t>(list)];
}

const CMission* ObjectiveChoices::MissionNamed(ObjectiveList list, const QString& name) const {
    if (list == ObjectiveList::None)
        return nullptr;
    const auto& table = missions_[static_cast<size_t>(list)];
    const auto found = table.find(name);
    return found != table.end() ? found->second : nullptr;
}
