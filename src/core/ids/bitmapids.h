#pragma once
// Bitmap resource numbers of the map symbols; the files in resources/bitmaps are named by them.

namespace BitmapId {
enum : int {
    AircraftEnemy = 140,
    AircraftFriendly = 141,
    GroundFriendly = 142,
    GroundEnemy = 145,
    TargetRadarEnemy = 148,
    TargetRadarFriendly = 149,
    WaypointMarshalFriendly = 151,
    Waypoint = 156,
    TargetEnemy = 162, // also any target of an area that is neither friendly nor enemy
    TargetFriendly = 163,
    ShipFriendly = 201,
    ShipEnemy = 202,
    TargetSamFriendly = 209,
    TargetSamEnemy = 210,
    WaypointMarshalEnemy = 222,
    WaypointInitialFriendly = 223,
    WaypointObjectiveFriendly = 224,
    WaypointObjectiveEnemy = 225,
    WaypointInitialEnemy = 226,
};
}
