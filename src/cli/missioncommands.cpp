/*
 * Implements the rewrite and info commands on a mission file opened the way the editor opens one.
 * OpenInto reads the file into a fresh MissionModel and resolves its client flight and objectives;
 * both commands then either save the model again through BuildMissionText or print a summary from
 * it. A StreamPrompter on standard error receives every message raised while opening or saving,
 * and answers any question with No or Cancel.
 */
#include "missioncommands.h"

#include "clisession.h"
#include "io/fileio.h"
#include "mission/aircraftmission.h"
#include "mission/groundmission.h"
#include "mission/missionmodel.h"
#include "mission/missiontext.h"
#include "streamprompter.h"
#include "text/codepage.h"

#include <iostream>

namespace {

// Reads `path` into a fresh model as the editor opens a file whose theater is installed.
bool OpenInto(MissionModel& doc, const std::string& path, Prompter& prompter) {
    // The whole file is read before the model is touched, so a file that cannot be read leaves
    // `doc` as it was and returns false.
    const io::ReadResult file = io::ReadWholeFile(path);
    if (!file.ok) {
        std::cerr << "cartaval-cli: " << file.error << '\n';
        return false;
    }
    // The model is reset first so that nothing from an earlier document is mixed into this one;
    // incomplete reads are reported through the prompter, not treated as failure.
    doc.NewMission();
    ReportIncompleteRead(doc.ReadMissionText(file.bytes), prompter);
    doc.ResolvePlayerFlight();
    doc.ResolveObjectives(prompter);
    return true;
}

// The 1-based place of the client flight among the air missions, e.g. 3 when it is the third; -1
// when PlayerFlight matches none of them.
int ClientNumber(const MissionModel& doc) {
    const auto air = doc.AirMissions();
    for (size_t i = 0; i < air.size(); ++i) {
        if (air[i] == doc.PlayerFlight)
            return static_cast<int>(i) + 1;
    }
    return -1;
}

// Air and ground missions are numbered separately, from 1 each; missions of any other class are
// skipped and not counted.
void PrintMissions(const MissionModel& doc) {
    int air = 0;
    int ground = 0;
    for (const auto& m : doc.Missions) {
        const auto* flight = dynamic_cast<const CAircraftMission*>(m.get());
        const auto* unit = dynamic_cast<const CGroundMission*>(m.get());
        if (flight) {
            std::cout << "  AircraftMission " << ++air << ": air, " << U(flight->MissionType);
        } else if (unit) {
            // Carrier is tested before NavalObject, so a unit with both set prints "carrier".
            std::cout << "  GroundMission " << ++ground << ": "
                      << (unit->Carrier       ? "carrier"
                          : unit->NavalObject ? "naval"
                                              : "ground");
        } else {
            continue;
        }
        std::cout << ", side " << U(m->Alignment) << ", type " << U(m->UnitType) << ", \""
                  << U(m->Name) << "\", " << m->Waypoints.size() << " waypoint(s)"
                  << (m.get() == doc.PlayerFlight ? " [client]" : "") << '\n';
    }
}

} // namespace

int RewriteCommand(const std::vector<std::string>& args) {
    // The order is fixed: exactly INPUT, "-o", OUTPUT, with no other form accepted.
    if (args.size() != 3 || args[1] != "-o") {
        std::cerr << "usage: cartaval-cli rewrite INPUT.msn -o OUTPUT.msn\n";
        return 2;
    }
    StreamPrompter prompter(std::cerr);
    MissionModel doc;
    if (!OpenInto(doc, args[0], prompter))
        return 1;
    const std::string text = BuildMissionText(doc, prompter);
    // An empty error string means the file was written.
    const std::string error = io::WriteFileAtomic(args[2], text);
    if (!error.empty()) {
        std::cerr << "cartaval-cli: " << error << '\n';
        return 1;
    }
    return 0;
}

int InfoCommand(const std::vector<std::string>& args) {
    if (args.size() != 1) {
        std::cerr << "usage: cartaval-cli info INPUT.msn\n";
        return 2;
    }
    StreamPrompter prompter(std::cerr);
    MissionModel doc;
    if (!OpenInto(doc, args[0], prompter))
        return 1;
    const CMissionHeader& h = doc.Header;
    std::cout << "Theater: " << U(h.MissionMap) << "\nStart: " << U(h.StartDate) << ' '
              << U(h.StartTime) << "\nClient aircraft: " << U(h.AircraftType)
              << "\nClient mission type: " << U(h.MissionType) << '\n';
    const int client = ClientNumber(doc);
    // ClientNumber gives -1 when no air mission is the client flight, so any value of 1 or more
    // names one.
    if (client > 0)
        std::cout << "Client flight: AircraftMission " << client << '\n';
    else
        std::cout << "Client flight: none\n";
    std::cout << "Missions: " << doc.AirMissions().size() << " air, " << doc.GroundMissions().size()
              << " ground\n";
    PrintMissions(doc);
    return 0;
}
