#pragma once
// Writes Flight/MissionData.cat (nations, squadrons, callsigns, formations) and the loose
// PilotData/SquadronList.ini, a newer list that overrides the archive's.
#include <string>

class OutputTree;

class FlightDataWriter {
public:
    static std::string NationsIni();
    // `withUpdates`: the loose list, with the squadrons the archive's older list lacks.
    static std::string SquadronsIni(bool withUpdates);
    static std::string CallsignsLst();
    static std::string FormationsIni();

    static void WriteTo(const OutputTree& tree);
};
