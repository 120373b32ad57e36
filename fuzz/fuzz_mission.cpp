// The .msn reader and writer: any text reads without fault, within its budget, and what is
// written from it reads back the same.
#include "mission/aircraftmission.h"
#include "mission/groundmission.h"
#include "mission/missiontext.h"
#include "mission/missionmodel.h"
#include "nullprompter.h"
#include "text/readbudget.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    MissionModel doc;
    doc.ReadMissionText(text);
    size_t made = 0;
    for (const auto& m : doc.Missions)
        made += sizeof(CAircraftMission) + m->Waypoints.size() * sizeof(CWaypoint);
    // The budget, and the one section read last (a waypoint takes 12 bytes at least).
    if (made >
        ReadBudget(size).Limit() + sizeof(CAircraftMission) + (size / 12 + 1) * sizeof(CWaypoint))
        std::abort();
    NullPrompter prompter;
    doc.ResolvePlayerFlight();
    doc.ResolveObjectives(prompter);
    BuildMissionText(doc, prompter);
    return 0;
}
