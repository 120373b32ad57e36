/*
 * Implements the routes command: prints the map's route labels for every visible mission of a
 * mission file. ParseArgs checks the command line against a MeasureUnits table, and the chosen
 * distance unit is set on that same table before the file is read. The mission is read into a
 * fresh model without resolving its client flight or objectives, since only waypoints are needed.
 * For each mission RouteLabels yields one leg per printed line, which PrintRoute writes
 * tab-separated beside the waypoint's Command.
 */
#include "routecommands.h"

#include "clisession.h"
#include "install/measureunits.h"
#include "io/fileio.h"
#include "map/routelabels.h"
#include "mission/mission.h"
#include "mission/missionmodel.h"
#include "mission/missiontext.h"
#include "streamprompter.h"

#include <charconv>
#include <iostream>
#include <optional>

namespace {

const char* const kRoutesUsage = "usage: cartaval-cli routes MISSION.msn [--distance-unit N]\n";

struct RoutesArgs {
    std::string path;
    int distanceUnit = 1;
};

// The 1-based distance unit, when `text` names one of the table.
std::optional<int> ParseDistanceUnit(const std::string& text, const MeasureUnits& units) {
    // from_chars must consume the whole text, so "2x", " 2" and "+2" are all refused; the number
    // must then be the index of a distance entry in the table.
    int n = 0;
    const auto res = std::from_chars(text.data(), text.data() + text.size(), n);
    if (res.ec != std::errc() || res.ptr != text.data() + text.size())
        return std::nullopt;
    for (const MeasureUnit& unit : units.Table()) {
        if (unit.kind == MeasureKind::Distance && unit.index == n)
            return n;
    }
    return std::nullopt;
}

std::optional<RoutesArgs> ParseArgs(const std::vector<std::string>& args,
                                    const MeasureUnits& units) {
    RoutesArgs parsed;
    for (size_t i = 0; i < args.size(); ++i) {
        // A later --distance-unit overrides an earlier one; when it is the last argument, it falls
        // through to the final branch and the line is refused.
        if (args[i] == "--distance-unit" && i + 1 < args.size()) {
            const auto n = ParseDistanceUnit(args[++i], units);
            if (!n)
                return std::nullopt;
            parsed.distanceUnit = *n;
        } else if (parsed.path.empty() && args[i].rfind("--", 0) != 0) {
            parsed.path = args[i];
        } else {
            return std::nullopt;
        }
    }
    if (parsed.path.empty())
        return std::nullopt;
    return parsed;
}

void PrintRoute(const CMission& mission, const MeasureUnits& units) {
    // Waypoint places are printed from 1; leg i is printed beside waypoint i's Command.
    std::cout << "mission\t" << U(MissionDisplayName(mission)) << '\n';
    const std::vector<RouteLeg> legs = RouteLabels(mission, units);
    for (size_t i = 0; i < legs.size(); ++i) {
        const RouteLeg& leg = legs[i];
        std::cout << i + 1 << '\t' << U(mission.Waypoints[i]->Command) << '\t'
                  << FormatFixed3(leg.length) << '\t' << U(leg.distance) << '\t' << U(leg.time)
                  << '\n';
    }
}

} // namespace

int RoutesCommand(const std::vector<std::string>& args) {
    // The table is built before parsing so that the unit number can be checked against its
    // distance entries.
    MeasureUnits units;
    const auto parsed = ParseArgs(args, units);
    if (!parsed) {
        std::cerr << kRoutesUsage << "N is 1 (metre), 2 (kilometre) or 3 (nautical mile).\n";
        return 2;
    }
    // Set before any label is computed, so every distance label uses the chosen unit.
    units.SetUnit(MeasureKind::Distance, parsed->distanceUnit);
    const io::ReadResult file = io::ReadWholeFile(parsed->path);
    if (!file.ok) {
        std::cerr << "cartaval-cli: " << file.error << '\n';
        return 1;
    }
    StreamPrompter prompter(std::cerr);
    MissionModel model;
    model.NewMission();
    ReportIncompleteRead(model.ReadMissionText(file.bytes), prompter);
    for (const auto& mission : model.Missions) {
        // Only a Visible value of exactly 1 counts; missions are visited in the model's order,
        // which is file order.
        if (mission->Visible == 1)
            PrintRoute(*mission, units);
    }
    return 0;
}
