/*
 * Implements the catalog, theater and check sub-commands. Each takes "--install DIR" out of its
 * words and answers a malformed command with the usage text and status 2. A missing installation
 * folder gives status 1. The work then runs through a CliSession, so the user's options stay
 * untouched. The Print helpers pass Windows-1252 model text through U before writing it to
 * standard output, while errors and prompter messages go to standard error.
 */
#include "installcommands.h"

#include "clisession.h"
#include "document/configinstallation.h"
#include "document/orvanedoc.h"
#include "ids/stringids.h"
#include "io/fileio.h"
#include "mission/aircraftmission.h"
#include "streamprompter.h"
#include "text/codepage.h"
#include "text/numbers.h"

#include <filesystem>
#include <iostream>
#include <optional>

namespace {

// Prints each line of a "\n" or "\r\n" separated list, indented.
void PrintLines(const std::string& title, const std::string& list) {
    // Example: "A\r\nB\n\nC\n" prints A, B and C. The "\r" is trimmed, the empty line is skipped,
    // and the last line end moves start to the list's size, which ends the loop.
    std::cout << title << ":\n";
    size_t start = 0;
    while (start < list.size()) {
        size_t end = list.find('\n', start);
        if (end == std::string::npos)
            end = list.size();
        std::string line = list.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty())
            std::cout << "  " << U(line) << '\n';
        start = end + 1;
    }
}

void PrintList(const std::string& title, const std::vector<std::string>& items) {
    std::cout << title << ":\n";
    for (const auto& item : items)
        std::cout << "  " << U(item) << '\n';
}

void PrintShips(const CGroundObjectCatalog& objects) {
    std::cout << "Ships:\n";
    for (const auto& o : objects.Objects()) {
        if (o.isShip)
            std::cout << "  " << U(o.name) << " (" << U(o.fullName) << ")"
                      << (o.isCarrier ? " [carrier]" : "") << '\n';
    }
}

void PrintFlightLists(const CFlightListCatalog& lists) {
    std::cout << "Nations:\n";
    for (const auto& n : lists.GetNations())
        std::cout << "  " << U(n.name) << ": " << U(n.displayName) << '\n';
    std::cout << "Squadrons:\n";
    for (const auto& s : lists.GetSquadrons())
        std::cout << "  " << U(s.name) << ": " << U(s.displayName) << " (" << U(s.nation) << ")\n";
    PrintList("Callsigns", lists.GetCallsigns());
    PrintList("Formations", lists.GetFormations());
}

// The three lists are printed with whatever was read, even when the read failed; the error message
// follows them on standard error.
void PrintAircraftDetails(CAXW1Config& config, const std::string& type) {
    const AircraftDetailsResult result = config.ReadAircraftDetails(type);
    std::cout << "Aircraft " << U(type) << ":\n";
    PrintList(" Texture sets", result.details.textureSets);
    PrintList(" Roles", result.details.roles);
    PrintList(" Loadouts", result.details.loadouts);
    if (!result.ok) {
        StreamPrompter prompter(std::cerr);
        prompter.Message(StringId::AircraftDetailsError, {});
    }
}

void PrintArea(const CTargetArea& area) {
    std::cout << "  " << U(area.name) << ": position " << text::FormatFixed6(area.positionX) << ','
              << text::FormatFixed6(area.positionY) << ", radius "
              << text::FormatFixed6(area.radius) << ", year " << U(area.activeYear) << ", location "
              << U(area.location) << ", side " << U(area.alignment)
              << (area.isAirfield ? ", airfield" : "") << '\n';
    for (const auto& t : area.targets) {
        std::cout << "    Target " << t->number << ": " << U(t->category) << ", " << U(t->type)
                  << ", offset " << text::FormatFixed6(t->offsetX) << ','
                  << text::FormatFixed6(t->offsetY) << ", heading " << U(t->heading) << '\n';
    }
}

void PrintTheater(CTheater& theater) {
    std::cout << "Theater: " << U(theater.GetName()) << "\nFull name: " << U(theater.GetFullName())
              << "\nSize: " << text::FormatFixed6(theater.GetWidth()) << " x "
              << text::FormatFixed6(theater.GetHeight())
              << "\nData file: " << U(theater.GetDataFile())
              << "\nArchive: " << U(theater.GetCatFile())
              << "\nTarget file: " << U(theater.GetTargetFile())
              << "\nTarget type file: " << U(theater.GetTargetTypeFile())
              << "\nMovement file: " << U(theater.GetMovementFile())
              << "\nNations file: " << U(theater.GetNationsFile())
              << "\nMap images: " << U(theater.GetTileNameFormat()) << "\nTarget types:\n";
    const auto& types = theater.GetTargetTypes();
    // The target types are a flat list of name and value pairs: {"TANK", "3", "SAM", "5"} prints
    // TANK = 3 and SAM = 5, and an unpaired last element is not printed.
    for (size_t i = 0; i + 1 < types.size(); i += 2)
        std::cout << "  " << U(types[i]) << " = " << U(types[i + 1]) << '\n';
    std::cout << "Target areas: " << theater.GetTargetAreas().size() << '\n';
    for (const auto& area : theater.GetTargetAreas())
        PrintArea(*area);
    PrintLines("Runways", theater.GetRunwayList());
    PrintLines("Nations", theater.GetNationList());
}

} // namespace

int CatalogCommand(const std::vector<std::string>& argsIn) {
    std::vector<std::string> args = argsIn;
    const auto install = TakeInstall(args);
    std::optional<std::string> aircraft;
    // Once --install is out, the only other words accepted are exactly "--aircraft TYPE";
    // "--aircraft" alone, or any other word, gets the usage text. TYPE is converted to
    // Windows-1252 to compare with the model's names.
    if (args.size() == 2 && args[0] == "--aircraft")
        aircraft = text::Utf8ToCp1252(args[1]);
    if (!install || (!args.empty() && !aircraft)) {
        std::cerr << "usage: cartaval-cli catalog --install DIR [--aircraft TYPE]\n";
        return 2;
    }
    if (!InstallFolderExists(*install))
        return 1;
    CliSession session(*install);
    CAXW1Config& config = session.Config();
    PrintLines("Theaters", config.GetTheaterList());
    PrintLines("Aircraft", config.GetAircraftList());
    PrintLines("Vehicles", config.GetVehicleList());
    PrintShips(config.GetGroundObjects());
    PrintFlightLists(config.GetFlightLists());
    if (aircraft)
        PrintAircraftDetails(config, *aircraft);
    return 0;
}

int TheaterCommand(const std::vector<std::string>& argsIn) {
    std::vector<std::string> args = argsIn;
    const auto install = TakeInstall(args);
    if (!install || args.size() != 1) {
        std::cerr << "usage: cartaval-cli theater --install DIR NAME\n";
        return 2;
    }
    if (!InstallFolderExists(*install))
        return 1;
    CliSession session(*install);
    StreamPrompter prompter(std::cerr);
    CTheater theater;
    theater.SetName(text::Utf8ToCp1252(args[0]));
    // The session's configuration gives the installation path and is also Load's second argument;
    // a failed load returns 1, with any message given through the prompter.
    if (!theater.Load(session.Config().GetInstallPath(), session.Config(), prompter))
        return 1;
    PrintTheater(theater);
    return 0;
}

int CheckCommand(const std::vector<std::string>& argsIn) {
    std::vector<std::string> args = argsIn;
    const auto install = TakeInstall(args);
    if (!install || args.size() != 1) {
        std::cerr << "usage: cartaval-cli check MISSION.msn --install DIR\n";
        return 2;
    }
    if (!InstallFolderExists(*install))
        return 1;
    // The mission file is read before the session is made, so an unreadable file fails without
    // creating the temporary folder.
    const io::ReadResult file = io::ReadWholeFile(args[0]);
    if (!file.ok) {
        std::cerr << "cartaval-cli: " << file.error << '\n';
        return 1;
    }
    CliSession session(*install);
    StreamPrompter prompter(std::cerr);
    COrvaneDoc doc;
    ConfigInstallation installation(session.Config());
    // kept is false when the mission's theater is not installed; the summary is still printed, and
    // the exit status becomes 1.
    const bool kept = doc.OpenMissionText(file.bytes, installation, prompter);
    std::cout << "Theater: " << U(doc.Header().MissionMap)
              << (kept ? " (installed)" : " (not installed: a new mission was started)") << '\n'
              << "Missions: " << doc.AirMissions().size() << " air, " << doc.GroundMissions().size()
              << " ground\n";
    // Without a client flight the mission cannot be saved: this prints the message and the "none"
    // and "no" lines, then returns 1 whatever kept was.
    if (!doc.PlayerFlight()) {
        prompter.Message(StringId::ClientFlightNeeded, {});
        std::cout << "Client flight: none\nCan be saved: no\n";
        return 1;
    }
    std::cout << "Client flight: " << U(MissionDisplayName(*doc.PlayerFlight()))
              << "\nCan be saved: yes\n";
    // Gives 0 only when the theater was installed and a client flight exists.
    return kept ? 0 : 1;
}
