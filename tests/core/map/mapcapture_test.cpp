// The capture's framing: the box around the missions, its zoom, where the crop goes when the
// map's edge stops the scrolling, the overview's mark and the panel's mission lists.
#include "map/mapcapture.h"
#include "mission/aircraftmission.h"
#include "mission/groundmission.h"
#include "mission/waypoint.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

template <class M>
M& Add(std::vector<Owned<CMission>>& missions, double x, double y, const char* side = "FRIENDLY") {
    auto mission = std::make_unique<M>();
    mission->Position = {x, y, 0.0};
    mission->Alignment = side;
    M& m = *mission;
    missions.emplace_back(std::move(mission));
    return m;
}

void AddWaypoint(CMission& m, double x, double y, const char* command = "WAYPOINT") {
    CWaypoint& w = m.AddWaypoint();
    w.Position = {x, y, 0.0};
    w.Command = command;
}

} // namespace

TEST(MapCapture, BoxOfPositionsAndWaypointsButNotTakeOffs) {
    std::vector<Owned<CMission>> missions;
    EXPECT_EQ(MissionBoxOf(missions), std::nullopt);
    CMission& flight = Add<CAircraftMission>(missions, 5000.9, -20.7);
    AddWaypoint(flight, 90000.0, 90000.0, "takeoff"); // letter case does not matter
    AddWaypoint(flight, 7000.5, 3000.2);
    CMission& column = Add<CGroundMission>(missions, 6000.0, 100.0, "ENEMY");
    column.Visible = 0; // hidden missions count too
    AddWaypoint(column, 4000.99, 2000.0);
    EXPECT_EQ(MissionBoxOf(missions), (MissionBox{4000, -20, 7000, 3000}));
}

TEST(MapCapture, ScaleBringsTheLargerSideTo480Pixels) {
    struct Case {
        const char* what;
        MissionBox box;
        double unitsPerPixelX, unitsPerPixelY, scale;
    };
    const Case cases[] = {
        {"960 units wide", {0, 0, 960, 500}, 100.0, 80.0, 50.0},
        {"just under 960", {0, 0, 959, 500}, 100.0, 80.0, 100.0},
        {"taller than wide", {0, 0, 500, 1440}, 100.0, 80.0, 80.0 / 3},
        {"square: the Y axis", {0, 0, 960, 960}, 100.0, 80.0, 40.0},
        {"flat", {0, 0, 5000, 0}, 100.0, 80.0, 1.0},
        {"a single point", {7, 7, 7, 7}, 100.0, 80.0, 1.0},
        {"narrow: spans 480 pixels", {0, 0, 240, 100}, 10.0, 10.0, 20.0},
        {"narrow, up to the largest zoom", {0, 0, 100, 50}, 100.0, 100.0, 128.0},
        {"narrow, down to the smallest", {0, 0, 400, 50}, 0.1, 0.1, 0.5},
        {"never past the largest zoom", {0, 0, 600, 50}, 500.0, 500.0, 128.0},
        {"far-flung missions still fit", {0, 0, 480000, 50}, 50.0, 50.0, 0.05},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(CaptureScale(c.box, c.unitsPerPixelX, c.unitsPerPixelY), c.scale)
            << c.what;
}

// A 1000 x 500 picture at scale 2 in a 1024 x 768 window: the crop is centred unless the
// centre is nearer an edge of the map than half the window.
TEST(MapCapture, CropFollowsTheCentreToTheMapsEdges) {
    MapGeometry g = LoadedMapGeometry(1000, 500, 100000.0, 50000.0, 1024, 768);
    g.scale = 2.0;
    struct Case {
        const char* what;
        double cx, cy;
        ViewPoint origin;
    };
    const Case cases[] = {
        {"middle", 500, 250, {256, 128}},
        {"near the right edge", 800.3, 250, {368, 128}},
        {"right edge inside half the crop", 900, 250, {512, 128}},
        {"near the top", 500, 350, {256, 44}},
        {"top inside half the crop", 500, 400, {256, 0}},
        {"near the left edge", 200, 250, {144, 128}},
        {"left inside half the crop", 100, 250, {0, 128}},
        {"near the bottom", 500, 150, {256, 212}},
        {"bottom inside half the crop", 500, 100, {256, 256}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CaptureOrigin(g, c.cx, c.cy), c.origin) << c.what;
    // A map smaller than the window does not scroll: the crop goes around the centre's place,
    // (250, 125) at scale 0.5, inside the window (the edge rules would put it beside the map,
    // at (0, 256)).
    g.scale = 0.5;
    EXPECT_EQ(CaptureOrigin(g, 500, 250), (ViewPoint{0, 0}));
    EXPECT_EQ(CaptureOrigin(g, 900, 50), (ViewPoint{194, 0}));
    // Each axis on its own: at scale 1.5 only the height fits (750 pixels); the centre is 375
    // pixels down, where the bottom rule would put the crop 18 pixels lower.
    g.scale = 1.5;
    EXPECT_EQ(CaptureOrigin(g, 500, 250), (ViewPoint{256, 119}));
}

// 100 m a pixel, 960 x 500 m of missions: scale 50, the box centre in the middle of the window.
TEST(MapCapture, FramingScrollsToTheBoxAndMarksTheOverview) {
    MapGeometry g = LoadedMapGeometry(400, 300, 40000.0, 30000.0, 1024, 768);
    EXPECT_TRUE(ClientHoldsCrop(g));
    const CaptureFraming f = FrameMissionBox(g, {10000, 10000, 10960, 10500});
    EXPECT_DOUBLE_EQ(f.scale, 50.0);
    EXPECT_DOUBLE_EQ(g.scale, 50.0);
    EXPECT_FLOAT_EQ(f.centreX, 104.8f);
    EXPECT_FLOAT_EQ(f.centreY, 102.5f);
    EXPECT_EQ(g.scrollX, 4728);
    EXPECT_EQ(g.scrollY, 9490);
    EXPECT_EQ(f.origin, (ViewPoint{256, 128}));
    // The crop's centre is the box's: picture (104.8, 197.5) of 400 x 300 on 256 x 256.
    EXPECT_EQ(f.mark, (ViewPoint{67, 168}));

    for (const auto& [w, h] : {std::pair{511, 800}, {800, 511}}) {
        g.clientWidth = w;
        g.clientHeight = h;
        EXPECT_FALSE(ClientHoldsCrop(g)) << w << "x" << h;
    }
}

TEST(MapCapture, ListsFriendlyThenEnemyAirMissions) {
    std::vector<Owned<CMission>> missions;
    const auto flight = [&](const char* name, const char* side, const char* role) {
        auto& f = Add<CAircraftMission>(missions, 0, 0, side);
        f.Name = name;
        f.UnitType = "Faucon";
        f.Size = "2";
        f.MissionType = role;
        return &f;
    };
    flight("Rouge", "ENEMY", "CAP");
    Add<CGroundMission>(missions, 0, 0).Name = "Colonne"; // ground missions are not listed
    const CAircraftMission* client = flight("Alpha", "FRIENDLY", "SWEEP");
    flight("Bravo", "FRIENDLY", "STRIKE");
    flight("Neutre", "NEUTRAL", "CAP");
    const std::vector<CaptureLine> expected = {
        {"Amis", 0xFFFFFF},
        {"Alpha (2 x Faucon) SWEEP", 0x50FFFF},
        {"Bravo (2 x Faucon) STRIKE", 0xFF5050},
        {"Ennemis", 0xFFFFFF},
        {"Rouge (2 x Faucon) CAP", 0x5050FF},
    };
    EXPECT_EQ(CaptureMissionLines(missions, client, "Amis", "Ennemis"), expected);
    missions.erase(missions.begin()); // no enemy flight: no enemy heading
    EXPECT_EQ(CaptureMissionLines(missions, client, "Amis", "Ennemis").size(), 3u);
}
