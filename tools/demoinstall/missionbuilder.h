#pragma once
// Builds a demo mission in the editor's own document model, on a built theater: flights and
// ground units with their waypoints, take-offs from runways and carriers, landings, and the
// final .msn text. The text is made by the editor's writer, so its bytes are exactly those
// the editor saves.
#include "mission/missionmodel.h"

#include <string>

class CAircraftMission;
class CGroundMission;
class CMission;
class TheaterBuilder;

struct FlightDef {
    std::string type;
    std::string name;
    std::string alignment; // FRIENDLY or ENEMY
    std::string nation;
    std::string missionType;
    std::string size = "2";
    std::string formation = "USFighter";
    std::string loadout;
    std::string texture;
    std::string squadron = "0";
    std::string training = "NORMAL";
    std::string aircraftNumber;
    std::string startTime = "0";
};

struct UnitDef {
    std::string type;
    std::string name;
    std::string alignment;
    std::string nation;
    std::string size = "1";
    std::string formation = "Single";
    std::string texture;
    bool isStatic = false;
    bool naval = false;
    bool carrier = false;
};

struct PlacePoint {
    double x = 0.0, y = 0.0;
    std::string heading = "0";
};

class MissionBuilder {
public:
    explicit MissionBuilder(const TheaterBuilder& theater);

    MissionModel& Doc() { return doc_; }

    CAircraftMission& Flight(const FlightDef& def);
    CGroundMission& Unit(const UnitDef& def, PlacePoint at, double speed);

    // The centre of a target area, and its first runway (absolute position, heading).
    PlacePoint Area(const std::string& name) const;
    PlacePoint Runway(const std::string& airfield) const;
    // Open water near a rough normalised position (v to the north).
    PlacePoint Sea(double u, double v) const;

    static void Waypoint(CMission& m, double x, double y, double z, double speed,
                         const std::string& command, bool objective = false);
    // The flight starts on the ground: position and first waypoint on the runway or deck.
    static void TakeOff(CAircraftMission& f, const PlacePoint& from, bool carrier);
    static void StartInAir(CAircraftMission& f, double x, double y, double z, int heading,
                           double speed);
    // The three landing waypoints.
    static void Land(CAircraftMission& f, const PlacePoint& at);

    // Orders the missions as a designer lists them: friendly flights, enemy flights, then
    // friendly and enemy ground units, each group in creation order.
    void Arrange();

    // The .msn text; throws std::runtime_error if the editor would show any message.
    std::string Text();

private:
    const TheaterBuilder& theater_;
    MissionModel doc_;
};
