#pragma once
// What air and ground missions share: identity, side, formation, start position and the
// ordered waypoints, which the mission owns. Owned by the document.
#include "graphic/graphicobject.h"
#include "mission/owned.h"
#include "mission/waypoint.h"
#include "text/keyvalue.h"

#include <memory>
#include <string>
#include <vector>

class CAircraftMission;
class CGroundMission;

class CMission : public CGraphicObject {
public:
    CMission() = default;
    // Copies the waypoints too.
    CMission(const CMission& other);
    CMission& operator=(const CMission&) = delete;

    std::vector<Owned<CWaypoint>> Waypoints;
    std::string UnitType;
    std::string Name;
    std::string FormationType = "Single";
    std::string Size = "1";
    std::string RandomChance = "100";
    std::string Heading;
    std::string Speed;
    std::string Alignment; // "FRIENDLY" or "ENEMY"
    std::string Nation;
    std::string StartTime = "0";
    std::string AircraftNumber; // written for air missions only
    std::string Texture;
    int Visible = 1;
    // A mission created without a position stands at the theater origin.
    Point3 Position;

    // A deep copy of the same kind of mission: the editing dialogs work on one.
    virtual std::unique_ptr<CMission> Clone() const;

    // The whole section text under the given section number; empty for the base class.
    std::string SectionText(int number) const;
    // The same text appended to `out`, as the writer builds a whole file in one buffer.
    virtual void AppendSectionText(std::string& out, int number) const;

    // Appends a waypoint numbered after the last one and returns it.
    CWaypoint& AddWaypoint();
    // Numbers the waypoints 1, 2, ... in their order, after an insertion or a removal.
    void RenumberWaypoints();
    // The same mission as a flight, or null: a cheap test for the loops that look for the
    // flights aiming at a mission.
    virtual CAircraftMission* AsFlight() { return nullptr; }
    virtual const CAircraftMission* AsFlight() const { return nullptr; }
    // The same mission as a ground mission, or null.
    virtual CGroundMission* AsGround() { return nullptr; }
    virtual const CGroundMission* AsGround() const { return nullptr; }
    // The mission's own icon, from its kind and side; none for the base class.
    virtual void UpdateIcon() {}
    // The icons of the mission and of its waypoints, after an edit of its side or their commands.
    void UpdateIcons();

protected:
    // Name .. StartTime lines, in the order of the file.
    void AppendCommonBlock(std::string& out) const;
    void AppendWaypoints(std::string& out) const;
    // The patterns of the common keys and the position, which a reader's KeyFinder takes
    // first (numbers 0 to kCommonPatterns - 1).
    static constexpr size_t kCommonPatterns = 11;
    static void AddCommonPatterns(std::vector<std::string>& patterns);
    // Reads the waypoints, then finds `keys` in the body; over the waypoints' lines, only the
    // lines that are not a waypoint's are looked at when that gives the same result.
    KeyFinder::Found ReadWaypointsAndFind(const KeyFinder& keys, const BodyView& body);
    // Common keys, position, and the waypoints' icons.
    void ReadCommon(const KeyFinder::Found& found);

private:
    void UpdateWaypointIcons();
};

// Name + " (" + Size + " x " + UnitType + ")".
std::string MissionDisplayName(const CMission& mission);
