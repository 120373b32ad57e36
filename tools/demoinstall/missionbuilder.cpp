/*
 * Builds a demo mission into an editor document and turns it into .msn text. Flight and Unit
 * append filled-in missions. Area, Runway and Sea look up positions on the theater and throw when
 * there is nothing to find. The static helpers add waypoints to a mission whose Alignment is
 * already set. Arrange puts the missions in listing order, and Text writes them and throws if the
 * editor's writer raised any message.
 */
#include "missionbuilder.h"

#include "collectingprompter.h"
#include "mission/aircraftmission.h"
#include "mission/groundmission.h"
#include "mission/missiontext.h"
#include "targetkit.h"
#include "text/numbers.h"
#include "theaterbuilder.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// Cuts the last five characters, so a six-decimal rendering keeps one decimal place.
std::string Speed(double metresPerSecond) {
    const std::string s = text::FormatFixed6(metresPerSecond);
    return s.substr(0, s.size() - 5); // "230.0"
}

} // namespace

MissionBuilder::MissionBuilder(const TheaterBuilder& theater) : theater_(theater) {
    doc_.NewMission();
}

CAircraftMission& MissionBuilder::Flight(const FlightDef& def) {
    auto f = std::make_unique<CAircraftMission>();
    f->UnitType = def.type;
    f->Name = def.name;
    f->Alignment = def.alignment;
    f->Nation = def.nation;
    f->MissionType = def.missionType;
    f->Size = def.size;
    // A one-aircraft flight always gets the "Single" formation, whatever the definition asks for.
    f->FormationType = def.size == "1" ? "Single" : def.formation;
    f->Loadout = def.loadout;
    f->Texture = def.texture;
    f->SquadronMarking = def.squadron;
    f->PilotTrainingStandard = def.training;
    f->AircraftNumber = def.aircraftNumber;
    f->StartTime = def.startTime;
    // Flights start in the air unless TakeOff later sets these two fields.
    f->StartOnGround = "FALSE";
    f->CarrierBased = "FALSE";
    f->UpdateIcon();
    // The downcast relies on AppendMission returning the aircraft mission just handed to it.
    return static_cast<CAircraftMission&>(doc_.AppendMission(std::move(f)));
}

CGroundMission& MissionBuilder::Unit(const UnitDef& def, PlacePoint at, double speed) {
    auto g = std::make_unique<CGroundMission>();
    g->UnitType = def.type;
    g->Name = def.name;
    g->Alignment = def.alignment;
    g->Nation = def.nation;
    g->Size = def.size;
    g->FormationType = def.formation;
    g->Texture = def.texture;
    g->StaticMission = def.isStatic ? "TRUE" : "FALSE";
    g->NavalObject = def.naval ? 1 : 0;
    g->Carrier = def.carrier ? 1 : 0;
    // Ground units sit at zero height.
    g->Position = {at.x, at.y, 0.0};
    g->Heading = at.heading;
    g->Speed = Speed(speed);
    g->UpdateIcon();
    return static_cast<CGroundMission&>(doc_.AppendMission(std::move(g)));
}

PlacePoint MissionBuilder::Area(const std::string& name) const {
    const PlannedArea* a = theater_.Plan().Find(name);
    if (!a)
        throw std::runtime_error("demo mission names an unknown target area: " + name);
    // The area centre has no heading of its own, so it is "0".
    return {a->x, a->y, "0"};
}

PlacePoint MissionBuilder::Runway(const std::string& airfield) const {
    const PlannedArea* a = theater_.Plan().Find(airfield);
    if (a) {
        for (const PlannedTarget& t : a->targets) {
            // The first target with a positive runway length counts as the runway. Its offset is
            // added to the area centre to give an absolute position.
            if (TargetKit::RunwayLength(t.type) > 0.0)
                return {a->x + t.offsetX, a->y + t.offsetY, std::to_string(t.heading)};
        }
    }
    // Reached both for an unknown name and for an area with no runway target.
    throw std::runtime_error("demo mission names an airfield without runway: " + airfield);
}

PlacePoint MissionBuilder::Sea(double u, double v) const {
    const auto spot = theater_.SeaSpot(u, v, 60.0);
    if (!spot)
        throw std::runtime_error("no open water for a demo ship");
    return {spot->first, spot->second, "0"};
}

void MissionBuilder::Waypoint(CMission& m, double x, double y, double z, double speed,
                              const std::string& command, bool objective) {
    CWaypoint& w = m.AddWaypoint();
    // Coordinates are rounded to whole units. UpdateIcon reads m.Alignment, so set it before
    // adding waypoints.
    w.Position = {std::round(x), std::round(y), std::round(z)};
    w.Speed = Speed(speed);
    w.Size = "500";
    w.Command = command;
    w.Objective = objective ? "TRUE" : "FALSE";
    w.UpdateIcon(m.Alignment);
}

void MissionBuilder::TakeOff(CAircraftMission& f, const PlacePoint& from, bool carrier) {
    f.StartOnGround = "TRUE";
    f.CarrierBased = carrier ? "TRUE" : "FALSE";
    // The start and the TAKEOFF waypoint share one rounded position at ground level, and the
    // flight starts at rest.
    f.Position = {std::round(from.x), std::round(from.y), 0.0};
    f.Heading = from.heading;
    f.Speed = "0.0";
    CWaypoint& w = f.AddWaypoint();
    w.Position = f.Position;
    w.Command = "TAKEOFF";
    w.Size = "50.0";
    w.Speed = "66.8";
    w.Objective = "FALSE";
    w.UpdateIcon(f.Alignment);
}

void MissionBuilder::StartInAir(CAircraftMission& f, double x, double y, double z, int heading,
                                double speed) {
    // StartOnGround stays as Flight left it ("FALSE").
    f.Position = {std::round(x), std::round(y), std::round(z)};
    f.Heading = std::to_string(heading);
    f.Speed = Speed(speed);
}

void MissionBuilder::Land(CAircraftMission& f, const PlacePoint& at) {
    // Three waypoints at the same ground point, slowing from 120 to 100 to 60.
    const char* commands[] = {"APPROACH", "LAND_LINEUP", "LAND_TOUCHDOWN"};
    const char* speeds[] = {"120", "100", "60"};
    for (int i = 0; i < 3; ++i) {
        CWaypoint& w = f.AddWaypoint();
        w.Position = {std::round(at.x), std::round(at.y), 0.0};
        w.Command = commands[i];
        w.Speed = speeds[i];
        w.Size = "500";
        w.Objective = "FALSE";
        w.UpdateIcon(f.Alignment);
    }
}

void MissionBuilder::Arrange() {
    auto rank = [](const Owned<CMission>& m) {
        const bool ground = dynamic_cast<const CGroundMission*>(m.get()) != nullptr;
        // Friendly flight 0, enemy flight 1, friendly ground 2, enemy ground 3. Any alignment
        // other than "FRIENDLY" ranks as enemy.
        return (ground ? 2 : 0) + (m->Alignment == "FRIENDLY" ? 0 : 1);
    };
    // A stable sort keeps the creation order inside each rank.
    std::stable_sort(doc_.Missions.begin(), doc_.Missions.end(),
                     [&](const auto& a, const auto& b) { return rank(a) < rank(b); });
}

std::string MissionBuilder::Text() {
    // The prompter gathers the messages the writer would show, so a problem surfaces here as an
    // exception carrying the first message.
    CollectingPrompter prompter;
    std::string text = BuildMissionText(doc_, prompter);
    if (!prompter.Shown().empty())
        throw std::runtime_error("demo mission is not clean: " + prompter.Shown().front());
    return text;
}
