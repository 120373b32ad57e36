/*
 * Writes the [MissionData] record and reads it back through one table of keys and member pointers,
 * so both directions use the same keys in the same order.
 */
#include "mission/missiondata.h"

namespace {
// Each entry pairs the key text, its "=" included, with the string member it fills; the writer
// emits the lines in the order listed here.
constexpr TextField<CMissionData> kFields[] = {
    {"FriendlyAirActivity=", &CMissionData::FriendlyAirActivity},
    {"EnemyAirActivity=", &CMissionData::EnemyAirActivity},
    {"FriendlyAirDefenseActivity=", &CMissionData::FriendlyAirDefenseActivity},
    {"EnemyAirDefenseActivity=", &CMissionData::EnemyAirDefenseActivity},
    {"PlayerMissionID=", &CMissionData::PlayerMissionID},
    {"PlayerPositionID=", &CMissionData::PlayerPositionID},
    {"MissionNumber=", &CMissionData::MissionNumber},
    {"AdjustStartPosition=", &CMissionData::AdjustStartPosition},
    {"AdjustBaseWaypoint=", &CMissionData::AdjustBaseWaypoint},
};
} // namespace

void CMissionData::AppendText(std::string& out) const {
    // The leading line end sets this record apart from whatever text comes before it in `out`.
    out += "\r\n[MissionData]\r\n";
    AppendTextFields(out, *this, kFields);
}

void CMissionData::Read(const BodyView& body) {
    ReadTextFields(*this, kFields, body, "\r\n");
}
