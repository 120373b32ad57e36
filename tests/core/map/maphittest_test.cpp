// Hit tests on a picture at 100 m per pixel, scale 1, not scrolled: theater (10000, 40000)
// is view pixel (100, 100).
#include "map/maphittest.h"
#include "mission/aircraftmission.h"
#include "mission/missionmodel.h"

#include <gtest/gtest.h>

namespace {

// At scale 1, unscrolled, this is view pixel (100, 100), the centre of each icon placed here.
constexpr Point3 kAt100{10000.0, 40000.0, 0.0};

class MapHitTest : public ::testing::Test {
protected:
    // The model takes ownership and returns the stored mission; Visible 0 hides it from hit tests.
    CMission& AddMission(Point3 at, int visible = 1) {
        auto mission = std::make_unique<CAircraftMission>();
        mission->Position = at;
        mission->Visible = visible;
        return model.AppendMission(std::move(mission));
    }

    MissionModel model;
    MapGeometry g = LoadedMapGeometry(1000, 500, 100000.0, 50000.0, 400, 300);
};

} // namespace

TEST_F(MapHitTest, MissionBoxIsHalfOpenWaypointBoxClosed) {
    CMission& mission = AddMission(kAt100); // 24 x 24 icons
    mission.AddWaypoint().Position = kAt100;
    struct Case {
        int px, py;
        bool mission, waypoint;
    } cases[] = {
        {88, 88, true, true},    {111, 111, true, true},   {112, 100, false, true},
        {100, 112, false, true}, {112, 112, false, true},  {87, 100, false, false},
        {100, 87, false, false}, {113, 100, false, false}, {100, 113, false, false},
    };
    // A 24-wide icon centred on 100 gives the mission 88 to 111, excluding its far edge, and the
    // waypoint 88 to 112; 87 and 113 miss both.
    for (const Case& c : cases) {
        EXPECT_EQ(HitTestMission(model, g, c.px, c.py).has_value(), c.mission)
            << c.px << ", " << c.py;
        EXPECT_EQ(HitTestWaypoint(model, g, c.px, c.py).has_value(), c.waypoint)
            << c.px << ", " << c.py;
    }
    // Odd sizes lose their half pixel: a 5-wide icon spans 98..101 (mission), 98..102 (waypoint).
    mission.IconWidth = 5;
    EXPECT_FALSE(HitTestMission(model, g, 102, 100));
    EXPECT_TRUE(HitTestMission(model, g, 101, 100));
    EXPECT_FALSE(HitTestMission(model, g, 97, 100));
}

TEST_F(MapHitTest, FirstVisibleInModelOrderWins) {
    AddMission(kAt100, 0);
    CMission& second = AddMission(kAt100);
    AddMission(kAt100);
    // The hidden first mission is skipped, and the second wins over the third at the same place;
    // grabOffset is the click (95, 107) less the centre (100, 100).
    const auto hit = HitTestMission(model, g, 95, 107);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->mission, &second);
    EXPECT_EQ(hit->grabOffset, (ViewPoint{-5, 7}));
}

TEST_F(MapHitTest, WaypointHitNamesItsMissionAndSlot) {
    CMission& hidden = AddMission({});
    hidden.Visible = 0;
    hidden.AddWaypoint().Position = kAt100;
    CMission& owner = AddMission({});
    owner.AddWaypoint().Position = {0.0, 0.0, 0.0};
    owner.AddWaypoint().Position = {50000.0, 25000.0, 0.0};
    CWaypoint& third = owner.AddWaypoint();
    third.Position = kAt100;
    AddMission({}).AddWaypoint().Position = kAt100;
    // 112 is on the waypoint box's included edge; the hidden mission's waypoint is skipped and the
    // owner comes before the last mission, so the hit is its third waypoint, at zero-based slot 2.
    const auto hit = HitTestWaypoint(model, g, 112, 88);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->mission, &owner);
    EXPECT_EQ(hit->waypoint, &third);
    EXPECT_EQ(hit->slot, 2);
    EXPECT_EQ(hit->grabOffset, (ViewPoint{12, -12}));
    EXPECT_FALSE(HitTestWaypoint(model, g, 300, 300));
}
