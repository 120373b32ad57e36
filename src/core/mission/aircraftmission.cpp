#include "mission/aircraftmission.h"

#include "ids/bitmapids.h"
#include "text/bytes.h"
#include "text/numbers.h"

#include <initializer_list>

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

constexpr TextField<CAircraftMission> kReadOnlyFields[] = {
    {"AircraftType=", &CAircraftMission::UnitType},
    {"MissionType=", &CAircraftMission::MissionType},
    {"TargetArea=", &CAircraftMission::TargetArea},
};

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
    UpdateIcon();
}

bool CAircraftMission::TargetsArea() const {
    return IsTargetAreaType(MissionType);
}

std::unique_ptr<CMission> CAircraftMission::Clone() const {
    return std::make_unique<CAircraftMission>(*this);
}

std::string CAircraftMission::SectionText(int number) const {
    std::string out = "\r\n[AircraftMission" + text::FormatPadded(number, 3) + "]\r\n";
    AppendKeyLine(out, "AircraftType=", UnitType);
    AppendCommonBlock(out);
    AppendKeyLine(out, "MissionType=", MissionType);
    if (TargetsArea())
        AppendKeyLine(out, "TargetArea=", TargetArea);
    else
        AppendKeyLine(out, "ObjectiveID=", text::FormatInt(ObjectiveID));
    AppendTextFields(out, *this, kTailFields);
    AppendWaypoints(out);
    return out;
}

void CAircraftMission::Read(const BodyView& body) {
    ReadCommon(body);
    ReadTextFields(*this, kTailFields, body, "\r\n");
    ReadTextFields(*this, kReadOnlyFields, body, "\r\n");
    if (const auto id = FindKeyValue(body, "\r\nOBJECTIVEID="))
        ObjectiveID = text::AtoI(*id);
    UpdateIcon();
}

// Alignment is compared with its case here, as the simulator writes it. Anything other than
// "ENEMY" shows the friendly symbol, so a mission with an odd side still appears on the map.
void CAircraftMission::UpdateIcon() {
    IconWidth = 24;
    IconHeight = 24;
    IconId = Alignment == "ENEMY" ? BitmapId::AircraftEnemy : BitmapId::AircraftFriendly;
}
