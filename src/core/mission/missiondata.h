#pragma once
// [MissionData]: activity levels, the client flight's number and position, two switches.
// All fields are text; PlayerMissionID is recomputed by the writer from the client flight.
#include "text/keyvalue.h"

#include <string>

class CMissionData {
public:
    std::string FriendlyAirActivity;
    std::string EnemyAirActivity;
    std::string FriendlyAirDefenseActivity;
    std::string EnemyAirDefenseActivity;
    std::string PlayerMissionID;
    std::string PlayerPositionID;
    std::string MissionNumber;
    std::string AdjustStartPosition;
    std::string AdjustBaseWaypoint;

    // Appends "\r\n[MissionData]\r\n" and the key lines.
    void AppendText(std::string& out) const;
    void Read(const BodyView& body);
};
