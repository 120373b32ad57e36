#pragma once
// The first waypoint of a flight that starts on the ground: a TAKEOFF at the base. The air
// mission dialog adds it when a flight moves to a ground start and removes it when the
// flight goes back to an air start. Numbers follow the places.
class CAircraftMission;

// Makes the first waypoint a TAKEOFF at (`x`, `y`) metres on the ground: a first waypoint
// whose command is TAKEOFF (any letter case) is reused, otherwise a new one is put at the
// head and the others' numbers go up by one.
void PutTakeoffWaypoint(CAircraftMission& mission, double x, double y);
// Removes the first waypoint, whatever its command, and lowers the others' numbers by one.
void RemoveFirstWaypoint(CAircraftMission& mission);
