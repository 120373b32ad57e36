/*
 * Keeps the first waypoint of an aircraft mission a TAKEOFF on the ground, and shifts the Number
 * of the other waypoints so that each stays in step with its place.
 */
#include "dialogs/startwaypoint.h"

#include "mission/aircraftmission.h"
#include "text/bytes.h"

#include <memory>

void PutTakeoffWaypoint(CAircraftMission& mission, double x, double y) {
    auto& waypoints = mission.Waypoints;
    // For example, waypoints numbered 1 and 2 become 2 and 3, and a new waypoint built with 1 goes
    // in front of them.
    if (waypoints.empty() || !text::EqualsNoCase(waypoints.front()->Command, "TAKEOFF")) {
        for (auto& waypoint : waypoints)
            ++waypoint->Number;
        waypoints.insert(waypoints.begin(), std::make_unique<CWaypoint>(1));
    }
    CWaypoint& takeoff = *waypoints.front();
    // z is 0 for a ground start. These fields are set on a reused TAKEOFF as well.
    takeoff.Position = Point3{x, y, 0.0};
    takeoff.Command = "TAKEOFF";
    takeoff.Size = "50.0";
    takeoff.Speed = "66.8";
    takeoff.Objective = "FALSE";
}

void RemoveFirstWaypoint(CAircraftMission& mission) {
    auto& waypoints = mission.Waypoints;
    // With no waypoints there is nothing to remove or renumber.
    if (waypoints.empty())
        return;
    waypoints.erase(waypoints.begin());
    for (auto& waypoint : waypoints)
        --waypoint->Number;
}
