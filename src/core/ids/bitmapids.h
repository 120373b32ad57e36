#pragma once
// Bitmap resource numbers; the files in resources/bitmaps are named by them.

namespace BitmapId {
enum : int {
    AircraftEnemy = 140,
    AircraftFriendly = 141,
    GroundFriendly = 142,
    GroundEnemy = 145,
    TargetRadarEnemy = 148,
    TargetRadarFriendly = 149,
    AircraftSelected = 150,
    WaypointMarshalFriendly = 151,
    Waypoint = 156,
    GroundSelected = 159,
    TargetEnemy = 162, // also any target of an area that is neither friendly nor enemy
    TargetFriendly = 163,
    ShipFriendly = 201,
    ShipEnemy = 202,
    ShipSelected = 204,
    TargetSamFriendly = 209,
    TargetSamEnemy = 210,
    WaypointMarshalEnemy = 222,
    WaypointInitialFriendly = 223,
    WaypointObjectiveFriendly = 224,
    WaypointObjectiveEnemy = 225,
    WaypointInitialEnemy = 226,

    // Toolbar strips: one 24 x 24 image per button, separators left out, in button order; the
    // hot image is shown under the mouse.
    MainToolbarHot = 243,
    MainToolbar = 244,
    MapToolbarHot = 250,
    MapToolbar = 252,
    Welcome = 254,        // first-start dialog
    PropertyGlyphs = 260, // property list: fold, unfold and check images, 16 x 16 cells
    FolderIcons = 261,    // folder browser: 17 x 16 cells, white transparent
    Splash = 263,         // splash window and about box
    AirMissionPicture = 264,    // air mission dialog, left part: 268 x 678
    GroundMissionPicture = 265, // ground mission dialog, top: 585 x 256
    NavalMissionPicture = 266,  // naval mission dialog, top: 585 x 256
};
}
