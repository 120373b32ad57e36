// Route labels: where legs start, which waypoints are labelled, how the clock runs.
#include "install/measureunits.h"
#include "map/routelabels.h"
#include "mission/aircraftmission.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Wp {
    const char* command;
    double x, y;
    const char* speed; // the speed of the leg that starts here
};

// A mission at the origin, flying its first leg at `speed`, taking off at `startTime`.
CAircraftMission Flight(const char* speed, const char* startTime, std::initializer_list<Wp> wps) {
    CAircraftMission m;
    m.Speed = speed;
    m.StartTime = startTime;
    for (const Wp& w : wps) {
        CWaypoint& wp = m.AddWaypoint();
        wp.Command = w.command;
        wp.Position = {w.x, w.y, 1000.0};
        wp.Speed = w.speed;
    }
    return m;
}

struct Expected {
    float length;
    const char* distance;
    const char* time;
    bool icon;
};

void ExpectLegs(const std::vector<RouteLeg>& legs, std::initializer_list<Expected> expected) {
    ASSERT_EQ(legs.size(), expected.size());
    size_t i = 0;
    for (const Expected& e : expected) {
        EXPECT_EQ(legs[i].length, e.length) << "leg " << i + 1;
        EXPECT_EQ(legs[i].distance, e.distance) << "leg " << i + 1;
        EXPECT_EQ(legs[i].time, e.time) << "leg " << i + 1;
        EXPECT_EQ(legs[i].drawIcon, e.icon) << "leg " << i + 1;
        ++i;
    }
}

const MeasureUnits kMetres;

} // namespace

TEST(RouteLabels, TakeoffLegsStartAtTheMission) {
    const auto m = Flight(
        "100", "3600",
        {{"TAKEOFF", 300, 400, "200"}, {"FLY", 3000, 4000, "10"}, {"FLY", 3000, 10000, "10"}});
    // The leg after take-off is measured from the mission (5000 m, not 4500) at the take-off
    // waypoint's speed; the take-off itself shows no time and adds none.
    ExpectLegs(RouteLabels(m, kMetres), {{500.0f, "500.000 m\xE8tre", "", false},
                                         {5000.0f, "5000.000 m\xE8tre", "1h00", true},
                                         {6000.0f, "6000.000 m\xE8tre", "1h10", true}});
}

TEST(RouteLabels, LandingLegsCountWithoutLabels) {
    const auto m = Flight("10", "0",
                          {{"FLY", 0, 1200, "10"},
                           {"LAND_LINEUP", 0, 2400, "10"},
                           {"LAND_TOUCHDOWN", 0, 3600, "10"},
                           {"FLY", 0, 4800, "10"}});
    ExpectLegs(RouteLabels(m, kMetres), {{1200.0f, "1200.000 m\xE8tre", "0h02", true},
                                         {1200.0f, "", "", true},
                                         {1200.0f, "", "", true},
                                         {1200.0f, "1200.000 m\xE8tre", "0h08", true}});
}

TEST(RouteLabels, ClockIsHoursAndWholeMinutes) {
    // 3,725 seconds in all: 62 minutes.
    const auto m = Flight("1", "3600", {{"FLY", 125, 0, "1"}});
    EXPECT_EQ(RouteLabels(m, kMetres)[0].time, "1h02");
    struct Case {
        long long seconds;
        const char* label;
    } cases[] = {{3725, "1h02"}, {59, "0h00"}, {36000, "10h00"}, {90000, "25h00"}, {-300, "0h-05"}};
    for (const Case& c : cases)
        EXPECT_EQ(ClockLabel(c.seconds), c.label) << c.seconds;
}

TEST(RouteLabels, LegWithoutUsableSpeedHasNoTimeAndAddsNothing) {
    const auto m = Flight("0", "0",
                          {{"FLY", 0, 6000, "abc"},
                           {"FLY", 0, 12000, "100"},
                           {"FLY", 0, 18000, "1e-300"},
                           {"FLY", 0, 24000, "100"}});
    // Speed 0, then text that is no number, then a speed so small the time is absurd.
    ExpectLegs(RouteLabels(m, kMetres), {{6000.0f, "6000.000 m\xE8tre", "", true},
                                         {6000.0f, "6000.000 m\xE8tre", "", true},
                                         {6000.0f, "6000.000 m\xE8tre", "0h01", true},
                                         {6000.0f, "6000.000 m\xE8tre", "", true}});
}

TEST(RouteLabels, LengthsInSinglePrecisionShownInTheDistanceUnit) {
    MeasureUnits km;
    km.SetUnit(MeasureKind::Distance, 2);
    // 10,000,000.3 m has no single-precision value closer than 10,000,000.
    const auto m =
        Flight("100", "0", {{"FLY", 10000000.3, 0, "100"}, {"FLY", 10000000.3, 1852, "1"}});
    const auto legs = RouteLabels(m, km);
    EXPECT_EQ(FormatFixed3(legs[0].length), "10000000.000");
    EXPECT_EQ(legs[0].distance, "10000.000 kilom\xE8tre");
    MeasureUnits nm;
    nm.SetUnit(MeasureKind::Distance, 3);
    EXPECT_EQ(RouteLabels(m, nm)[1].distance, "1.000 mile nautique international");
}

TEST(RouteLabels, PointsAndAnchors) {
    const MapGeometry g = LoadedMapGeometry(1000, 500, 100000.0, 50000.0, 400, 300);
    const auto m = Flight("100", "0", {{"FLY", 1000, 49000, "1"}, {"FLY", 2050, 48000, "1"}});
    const auto points = RoutePoints(m, g);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[0], (ViewPoint{0, 500}));
    EXPECT_EQ(points[1], (ViewPoint{10, 10}));
    EXPECT_EQ(points[2], (ViewPoint{20, 20}));
    EXPECT_EQ(TimeLabelAnchor(points[2]), (ViewPoint{22, 22}));
    // Halves toward zero, whichever way the leg runs.
    EXPECT_EQ(DistanceLabelAnchor({10, 10}, {15, 21}), (ViewPoint{12, 15}));
    EXPECT_EQ(DistanceLabelAnchor({10, 10}, {5, 1}), (ViewPoint{8, 6}));
    EXPECT_EQ(DistanceLabelAnchor({-(1 << 30), 0}, {1 << 30, 0}), (ViewPoint{0, 0}));
}

TEST(RouteLabels, AbsurdNumbersFromAFileStayDefined) {
    // Positions beyond any range give an infinite leg, which has no duration; the largest
    // start time and a tiny speed do not overflow the clock.
    const auto m = Flight("1e-320", "2147483647",
                          {{"FLY", 1e308, -1e308, "1e-9"}, {"FLY", 1e308, -1e308, "1"}});
    ExpectLegs(RouteLabels(m, kMetres),
               {{INFINITY, "inf m\xE8tre", "", true}, {0.0f, "0.000 m\xE8tre", "596523h14", true}});
    const MapGeometry g = LoadedMapGeometry(1000, 500, 100000.0, 50000.0, 400, 300);
    EXPECT_EQ(RoutePoints(m, g)[1], (ViewPoint{1 << 30, 1 << 30}));
}
