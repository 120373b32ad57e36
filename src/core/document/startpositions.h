#pragma once
// Where a flight of one side can start from or land: the theater's runways of that side, then
// the carriers (ground missions with the carrier flag) of that side, in the document's order.
// The air mission and landing dialogs list them; nothing here converts units or formats.
#include "mission/owned.h"

#include <string>
#include <string_view>
#include <vector>

class CMission;
class CTheater;

struct StartPosition {
    // The base's name, or a carrier's Name + " (" + GroundObjectType + ")".
    std::string name;
    double x = 0.0; // metres
    double y = 0.0;
    // The runway's heading as the theater gives it, or the carrier's Heading.
    std::string heading;
    bool carrier = false;
};

// Runways whose line names the side (";FRIENDLY;" for a "FRIENDLY" flight, ";ENEMY;" for an
// "ENEMY" one, the flight's side compared without regard to case), then carriers whose
// Alignment equals the side without regard to case. Any other side has no airbase.
std::vector<StartPosition> StartPositions(const CTheater& theater,
                                          const std::vector<Owned<CMission>>& missions,
                                          std::string_view alignment);

// The straight distance in the map's plane from (x, y) to the position.
double DistanceTo(const StartPosition& position, double x, double y);
