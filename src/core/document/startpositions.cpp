/*
 * Builds the start positions of one side. It first takes the theater's runway lines that carry the
 * side's marker, then the carrier ground missions of that side, in the missions' order. The runway
 * list is split into lines at newlines and into fields at semicolons. Field 0 gives the name,
 * fields 2 and 3 give x and y, and field 4 gives the heading text. A missing field gives an empty
 * string or zero.
 */
#include "document/startpositions.h"

#include "mission/groundmission.h"
#include "text/bytes.h"
#include "text/numbers.h"
#include "theater/theater.h"

#include <cmath>

namespace {

// The fields of a runway line, empty ones kept so that they stay in their places.
std::vector<std::string> Fields(std::string_view line) {
    std::vector<std::string> fields;
    size_t start = 0;
    // For "A;;1" this yields "A", "", "1". The empty middle field keeps the later fields at their
    // indexes.
    for (size_t at = line.find(';'); at != std::string_view::npos; at = line.find(';', start)) {
        fields.emplace_back(line.substr(start, at - start));
        start = at + 1;
    }
    fields.emplace_back(line.substr(start));
    return fields;
}

void AddRunways(const CTheater& theater, std::string_view alignment,
                std::vector<StartPosition>& out) {
    // Any other side adds no runway. StartPositions still looks for carriers whose alignment
    // matches that text.
    std::string marker;
    if (text::EqualsNoCase(alignment, "FRIENDLY"))
        marker = ";FRIENDLY;";
    else if (text::EqualsNoCase(alignment, "ENEMY"))
        marker = ";ENEMY;";
    else
        return;
    const std::string list = theater.GetRunwayList();
    size_t start = 0;
    while (start < list.size()) {
        size_t end = list.find('\n', start);
        if (end == std::string::npos)
            end = list.size();
        const std::string_view line(list.data() + start, end - start);
        // Skips the newline. A last line without one ends at the list's size, which also ends the
        // loop.
        start = end + 1;
        // The marker has a semicolon on each side, so it matches only a whole field, never field 0
        // or the last field.
        if (line.find(marker) == std::string_view::npos)
            continue;
        const std::vector<std::string> fields = Fields(line);
        StartPosition base;
        base.name = fields.size() > 0 ? fields[0] : std::string();
        // Field 1 is never read.
        base.x = fields.size() > 2 ? text::AtoF(fields[2]) : 0.0;
        base.y = fields.size() > 3 ? text::AtoF(fields[3]) : 0.0;
        base.heading = fields.size() > 4 ? fields[4] : std::string();
        out.push_back(std::move(base));
    }
}

} // namespace

std::vector<StartPosition> StartPositions(const CTheater& theater,
                                          const std::vector<Owned<CMission>>& missions,
                                          std::string_view alignment) {
    std::vector<StartPosition> positions;
    AddRunways(theater, alignment, positions);
    for (const auto& mission : missions) {
        const auto* ground = dynamic_cast<const CGroundMission*>(mission.get());
        // A ground mission counts only when its Carrier flag is set and its Alignment equals the
        // side, ignoring case.
        if (!ground || !ground->Carrier || !text::EqualsNoCase(ground->Alignment, alignment))
            continue;
        StartPosition carrier;
        carrier.name = ground->Name + " (" + ground->UnitType + ")";
        carrier.x = ground->Position.x;
        carrier.y = ground->Position.y;
        carrier.heading = ground->Heading;
        carrier.carrier = true;
        positions.push_back(std::move(carrier));
    }
    return positions;
}

// std::hypot gives the plane distance without squaring large values directly; z plays no part.
double DistanceTo(const StartPosition& position, double x, double y) {
    return std::hypot(position.x - x, position.y - y);
}
