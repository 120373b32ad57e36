#pragma once
// [MissionHeader]: theater, start date and time, the client's aircraft and mission type.
// All fields are text, kept as read or set; constructed empty (the document sets defaults).
#include "text/keyvalue.h"

#include <string>

class CMissionHeader {
public:
    std::string MissionMap;
    std::string MissionType;
    std::string StartDate;
    std::string StartTime;
    std::string AircraftType;

    // "[MissionHeader]\r\n" and the key lines.
    std::string Text() const;
    void AppendText(std::string& out) const;
    void Read(const BodyView& body);
};
