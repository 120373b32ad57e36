/*
 * Writes the [MissionHeader] record and reads its body through one field table. Unlike
 * [MissionData], no line end is written before the section name.
 */
#include "mission/missionheader.h"

namespace {
// Order of writing.
constexpr TextField<CMissionHeader> kFields[] = {
    {"AircraftType=", &CMissionHeader::AircraftType}, {"MissionMap=", &CMissionHeader::MissionMap},
    {"MissionType=", &CMissionHeader::MissionType},   {"StartTime=", &CMissionHeader::StartTime},
    {"StartDate=", &CMissionHeader::StartDate},
};
} // namespace

// Gives the header text on its own, in a fresh string; AppendText adds the same text to an
// existing string.
std::string CMissionHeader::Text() const {
    std::string out;
    AppendText(out);
    return out;
}

void CMissionHeader::AppendText(std::string& out) const {
    out += "[MissionHeader]\r\n";
    AppendTextFields(out, *this, kFields);
}

void CMissionHeader::Read(const BodyView& body) {
    ReadTextFields(*this, kFields, body, "\r\n");
}
