/*
 * Reads and writes the AircraftMission section of a mission file and keeps the flight's map icon
 * in step with its side. One KeyFinder scans the section body. Its patterns are laid out as the
 * common block, then kTailFields, then kReadOnlyFields, then OBJECTIVEID, and Read recomputes the
 * same offsets to pick out each value. The writer emits keys in file order and writes either
 * TargetArea or ObjectiveID, depending on the mission type.
 */
#include "mission/aircraftmission.h"

#include "ids/bitmapids.h"
#include "text/bytes.h"
#include "text/numbers.h"

#include <initializer_list>
#include <iterator>

namespace {
// Keys of step 6 of the section, in the order of the file.
constexpr TextField<CAircraftMission> kTailFields[] = {
    {"Loadout=", &CAircraftMission::Loadout},
    {"StartOnGround=", &CAircraftMission::StartOnGround},
    {"CarrierBased=", &CAircraftMission::CarrierBased},
    {"RatingForSuccess=", &CAircraftMission::RatingForSuccess},
    {"PilotTrainingStandard=", &CAircraftMission::PilotTrainingStandard},
    {"AmmoPercent=", &CAircraftMission::AmmoPercent},
    {"FuelPercent=", &CAircraftMission::FuelPercent},
    {"AircraftNumber=", &CAircraftMission::AircraftNumber},
    {"SquadronMarking=", &CAircraftMission::SquadronMarking},
};

// These keys are only read through this table. AppendSectionText writes AircraftType and
// MissionType itself, and TargetArea only for area-targeting types.
constexpr TextField<CAircraftMission> kReadOnlyFields[] = {
    {"AircraftType=", &CAircraftMission::UnitType},
    {"MissionType=", &CAircraftMission::MissionType},
    {"TargetArea=", &CAircraftMission::TargetArea},
};

// The comparison is case-insensitive, so "strike" and "Strike" both match.
bool IsOneOf(std::string_view value, std::initializer_list<std::string_view> words) {
    for (std::string_view w : words) {
        if (text::EqualsNoCase(value, w))
            return true;
    }
    return false;
}
} // namespace

bool IsTargetAreaType(std::string_view t) {
    return IsOneOf(t, {"STRIKE", "RECON", "SEAD"});
}
bool IsAirObjectiveType(std::string_view t) {
    return IsOneOf(t, {"SWEEP", "CAP", "ESCORT", "INTERCEPT"});
}
bool IsGroundObjectiveType(std::string_view t) {
    return IsOneOf(t, {"CAS", "ANTI_SHIP", "ARMED_RECON"});
}

CAircraftMission::CAircraftMission() {
    // A new flight has an empty Alignment, so it starts with the friendly symbol.
    UpdateIcon();
}

bool CAircraftMission::TargetsArea() const {
    return IsTargetAreaType(MissionType);
}

std::unique_ptr<CMission> CAircraftMission::Clone() const {
    return std::make_unique<CAircraftMission>(*this);
}

void CAircraftMission::AppendSectionText(std::string& out, int number) const {
    out += "\r\n[AircraftMission";
    text::AppendPadded(out, number, 3);
    out += "]\r\n";
    AppendKeyLine(out, "AircraftType=", UnitType);
    AppendCommonBlock(out);
    AppendKeyLine(out, "MissionType=", MissionType);
    // Example: a STRIKE flight writes a TargetArea line, while a CAP flight writes ObjectiveID.
    // The key that is not chosen is never written.
    if (TargetsArea())
        AppendKeyLine(out, "TargetArea=", TargetArea);
    else
        AppendKeyLine(out, "ObjectiveID=", text::FormatInt(ObjectiveID));
    AppendTextFields(out, *this, kTailFields);
    AppendWaypoints(out);
}

// The common keys, then those of kTailFields, kReadOnlyFields and ObjectiveID.
const KeyFinder& CAircraftMission::Keys() {
    // The lambda runs once, on the first call. The order in which patterns are added fixes the
    // numbers that Read uses below.
    static const KeyFinder keys = [] {
        std::vector<std::string> patterns;
        AddCommonPatterns(patterns);
        AddKeyPatterns(patterns, kTailFields, "\r\n");
        AddKeyPatterns(patterns, kReadOnlyFields, "\r\n");
        patterns.emplace_back("\r\nOBJECTIVEID=");
        return KeyFinder(patterns);
    }();
    return keys;
}

void CAircraftMission::Read(const BodyView& body) {
    const KeyFinder::Found found = ReadWaypointsAndFind(Keys(), body);
    ReadCommon(found);
    // With 11 common patterns and 9 tail fields, the read-only fields start at 20 and OBJECTIVEID
    // is pattern 23. These offsets break if Keys() adds patterns in another order.
    constexpr size_t kTail = kCommonPatterns;
    constexpr size_t kReadOnly = kTail + std::size(kTailFields);
    constexpr size_t kObjectiveId = kReadOnly + std::size(kReadOnlyFields);
    ReadTextFields(*this, kTailFields, found, kTail);
    ReadTextFields(*this, kReadOnlyFields, found, kReadOnly);
    // When the key is absent, ObjectiveID keeps its earlier value, which is 0 for a new mission.
    if (const auto id = found.Value(kObjectiveId))
        ObjectiveID = text::AtoI(*id);
    // ReadCommon has just replaced Alignment, so the icon is chosen again.
    UpdateIcon();
}

// Alignment is compared with its case here, as the simulator writes it. Anything other than
// "ENEMY" shows the friendly symbol, so a mission with an odd side still appears on the map.
void CAircraftMission::UpdateIcon() {
    IconWidth = 24;
    IconHeight = 24;
    IconId = Alignment == "ENEMY" ? BitmapId::AircraftEnemy : BitmapId::AircraftFriendly;
}
