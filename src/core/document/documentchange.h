#pragma once
// What one operation of the document changed, as its observers are told. `mission` names the
// mission concerned; after a removal it is only an identity, never to be read.
class CMission;

enum class ChangeKind {
    Everything,   // a new or opened mission: rebuild every view
    Theater,      // the header's theater and the loaded theater (areas, targets)
    Header,       // a text field of the mission header
    MissionData,  // a text field of the mission data
    Weather,      // a text field of the weather
    ClientFlight, // which flight the player flies (the header's type and role follow)
    MissionList,  // `mission` added, removed or replaced by an edited copy (`replaced`)
    Mission,      // position, visibility or objective of `mission`; visibility of several
                  // when null
    Waypoints,    // a waypoint of `mission` added, inserted or removed (the others renumbered)
    Waypoint,     // one waypoint of `mission`, at `waypoint` (0-based), edited or moved
    Display,      // no model change: units or other display settings, shown values follow
};

struct DocumentChange {
    ChangeKind kind = ChangeKind::Everything;
    const CMission* mission = nullptr;
    // MissionList: the mission this one replaced (its old address), else null.
    const CMission* replaced = nullptr;
    int waypoint = -1;
};
