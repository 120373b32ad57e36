#include "mission/missionheader.h"

namespace {
// Order of writing.
constexpr TextField<CMissionHeader> kFields[] = {
    {"AircraftType=", &CMissionHeader::AircraftType}, {"MissionMap=", &CMissionHeader::MissionMap},
    {"MissionType=", &CMissionHeader::MissionType},   {"StartTime=", &CMissionHeader::StartTime},
    {"StartDate=", &CMissionHeader::StartDate},
};
} // namespace

std::string CMissionHeader::Text() const {
    std::string out = "[MissionHeader]\r\n";
    AppendTextFields(out, *this, kFields);
    return out;
}

void CMissionHeader::Read(const BodyView& body) {
    ReadTextFields(*this, kFields, body, "\r\n");
}
