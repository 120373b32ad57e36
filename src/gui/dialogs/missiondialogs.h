#pragma once
// The editing dialogs as the map and the tree open them: each call runs one dialog on a copy
// of the mission and, on OK, gives the result to the document in one operation. Returns the
// mission the document now holds in that place (a new one, or the edited copy that replaced
// the old), or null when nothing changed. The implementation belongs to the frame; callers
// must not keep a reference to the mission they passed once a call returned non-null.
#include <memory>

class CAircraftMission;
class CMission;
class QWidget;

class MissionDialogs {
public:
    virtual ~MissionDialogs() = default;

    // The "new" form of the dialog of `mission`'s kind (air, ground or naval); OK adds it.
    virtual const CMission* NewMission(QWidget* parent, std::unique_ptr<CMission> mission) = 0;
    virtual const CMission* EditMission(QWidget* parent, const CMission& mission) = 0;
    // The waypoint dialog of the mission's kind, starting on the waypoint at `slot`.
    virtual const CMission* EditWaypoint(QWidget* parent, const CMission& mission, int slot) = 0;
    // "Atterrir à...": three landing waypoints appended to the flight.
    virtual const CMission* Land(QWidget* parent, const CAircraftMission& flight) = 0;
};
