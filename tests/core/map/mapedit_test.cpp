// The objects the map's tools create and the region a waypoint drag repaints, on a picture at
// 100 m per pixel, scale 1, not scrolled: theater (10000, 40000) is view pixel (100, 100).
#include "ids/bitmapids.h"
#include "map/mapedit.h"
#include "mission/aircraftmission.h"
#include "mission/groundmission.h"

#include <gtest/gtest.h>

namespace {

// The 400 x 300 window is what DamagedRect clamps to below; theater y counts up from the picture's
// bottom, so y 40000 of 50000 lands on row 100.
const MapGeometry kGeometry = LoadedMapGeometry(1000, 500, 100000.0, 50000.0, 400, 300);

// Size and speed are text fields, so the defaults here are strings.
CWaypoint& AddWaypoint(CMission& mission, Point3 at, const char* command = "WAYPOINT",
                       const char* size = "500", const char* speed = "250") {
    CWaypoint& w = mission.AddWaypoint();
    w.Position = at;
    w.Command = command;
    w.Size = size;
    w.Speed = speed;
    return w;
}

} // namespace

TEST(MapEdit, ClicksMakeMissionsOfTheirMode) {
    struct Case {
        MapEditMode mode;
        bool air;
        int naval;
        int selectedIcon;
    } cases[] = {
        {MapEditMode::AddAir, true, 0, BitmapId::AircraftSelected},
        {MapEditMode::AddGround, false, 0, BitmapId::GroundSelected},
        {MapEditMode::AddNaval, false, 1, BitmapId::ShipSelected},
    };
    for (const Case& c : cases) {
        // Each mode places the mission at the clicked x and y with altitude 2500, ground and naval
        // included, and 24 x 24 icons.
        const std::unique_ptr<CMission> m = NewMissionAt(c.mode, {1200.0, 3400.0});
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(dynamic_cast<CAircraftMission*>(m.get()) != nullptr, c.air);
        EXPECT_EQ(m->Position.x, 1200.0);
        EXPECT_EQ(m->Position.y, 3400.0);
        EXPECT_EQ(m->Position.z, 2500.0);
        EXPECT_EQ(m->IconWidth, 24);
        EXPECT_EQ(m->IconHeight, 24);
        EXPECT_EQ(SelectedIconId(*m), c.selectedIcon);
        // Ground and naval missions share one class; only NavalObject, 0 or 1, and the selected
        // icon tell them apart.
        if (auto* ground = dynamic_cast<CGroundMission*>(m.get())) {
            EXPECT_EQ(ground->StaticMission, "FALSE");
            EXPECT_EQ(ground->NavalObject, c.naval);
        }
    }
    // Modes that add no mission give null.
    EXPECT_EQ(NewMissionAt(MapEditMode::Select, {}), nullptr);
    EXPECT_EQ(NewMissionAt(MapEditMode::AddWaypoints, {}), nullptr);
}

TEST(MapEdit, AppendedWaypointsFollowTheMissionKind) {
    CAircraftMission air;
    AddWaypoint(air, {});
    // The air mission already has one waypoint, so this one is numbered 2; the empty ground
    // mission's first is numbered 1, at altitude 0 and speed 10.
    const auto w = AppendedWaypoint(air, {10.0, 20.0});
    EXPECT_EQ(w->Number, 2);
    EXPECT_EQ(w->Position.z, 2500.0);
    EXPECT_EQ(w->Speed, "250");
    EXPECT_EQ(w->Size, "500");
    EXPECT_EQ(w->Command, "WAYPOINT");
    EXPECT_EQ(w->Objective, "FALSE");
    EXPECT_GT(w->IconWidth, 0);
    CGroundMission ground;
    const auto g = AppendedWaypoint(ground, {10.0, 20.0});
    EXPECT_EQ(g->Number, 1);
    EXPECT_EQ(g->Position.z, 0.0);
    EXPECT_EQ(g->Speed, "10");
}

// Before the first waypoint the new one goes halfway from the mission's position, altitude
// included; later ones halfway from the previous waypoint. Size and speed are copied.
TEST(MapEdit, InsertedWaypointGoesHalfwayBack) {
    CAircraftMission m;
    m.Position = {0.0, 0.0, 1000.0};
    AddWaypoint(m, {100.0, 200.0, 3000.0}, "TAKEOFF", "50.0", "66.8");
    AddWaypoint(m, {300.0, 600.0, 5000.0});
    // Slot 0 is halfway from the mission at (0, 0, 1000) to the first waypoint at (100, 200,
    // 3000), so (50, 100, 2000); the TAKEOFF command is not copied, while the size and speed text
    // is.
    const auto first = InsertedWaypoint(m, 0);
    EXPECT_EQ(first->Position.x, 50.0);
    EXPECT_EQ(first->Position.y, 100.0);
    EXPECT_EQ(first->Position.z, 2000.0);
    EXPECT_EQ(first->Command, "WAYPOINT");
    EXPECT_EQ(first->Size, "50.0");
    EXPECT_EQ(first->Speed, "66.8");
    // Halfway from (100, 3000) to (300, 5000) in x and altitude; the speed comes from the waypoint
    // at the slot, 250, not from the one before it.
    const auto second = InsertedWaypoint(m, 1);
    EXPECT_EQ(second->Position.x, 200.0);
    EXPECT_EQ(second->Position.z, 4000.0);
    EXPECT_EQ(second->Speed, "250");
    // Slot 2 equals the waypoint count, so it is refused like a negative slot.
    EXPECT_EQ(InsertedWaypoint(m, 2), nullptr);
    EXPECT_EQ(InsertedWaypoint(m, -1), nullptr);
}

// A waypoint after a TAKEOFF (in any case) is reached from the mission's position; the last
// one has no next leg.
TEST(MapEdit, DragLegsStartWhereTheRouteDoes) {
    CAircraftMission m;
    m.Position = {10000.0, 40000.0, 0.0};               // (100, 100)
    AddWaypoint(m, {20000.0, 40000.0, 0.0}, "takeoff"); // (200, 100)
    AddWaypoint(m, {30000.0, 40000.0, 0.0});            // (300, 100)
    AddWaypoint(m, {30000.0, 30000.0, 0.0});            // (300, 200)
    // Slot 1 follows a TAKEOFF, so its previous leg starts at the mission's pixel (100, 100), not
    // at the takeoff's (200, 100).
    const DragLegs afterTakeoff = WaypointDragLegs(m, 1, kGeometry, {250, 150});
    EXPECT_EQ(afterTakeoff.previous, (ViewPoint{100, 100}));
    EXPECT_TRUE(afterTakeoff.hasNext);
    EXPECT_EQ(afterTakeoff.next, (ViewPoint{300, 200}));
    const DragLegs last = WaypointDragLegs(m, 2, kGeometry, {0, 0});
    EXPECT_EQ(last.previous, (ViewPoint{300, 100}));
    EXPECT_FALSE(last.hasNext);
    EXPECT_EQ(WaypointDragLegs(m, 0, kGeometry, {}).previous, (ViewPoint{100, 100}));
}

TEST(MapEdit, DamagedRectIsEnlargedAndKeptInTheWindow) {
    // The points' box grows by the margin, with right and bottom one past: 100 - 32 = 68 and 150 +
    // 32 + 1 = 183.
    EXPECT_EQ(DamagedRect(kGeometry, {{100, 100}, {150, 120}}, 32), (ViewRect{68, 68, 183, 153}));
    // Clamped to the window: x -532 becomes 0 and y 5033 becomes 300, while 290 - 32 = 258 and 10
    // + 32 + 1 = 43 stay.
    EXPECT_EQ(DamagedRect(kGeometry, {{10, 290}, {-500, 5000}}, 32), (ViewRect{0, 258, 43, 300}));
    // No points give an empty rectangle, not one of margin size.
    EXPECT_EQ(DamagedRect(kGeometry, {}, 32), ViewRect{});
}
