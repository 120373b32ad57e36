// Target symbols: the bitmap table, icon sizes and the runway symbol.
#include "ids/bitmapids.h"
#include "map/targeticons.h"
#include "theater/targetarea.h"

#include <gtest/gtest.h>

// The lower-case "radar" gets the same ids as the radar categories. An empty or unknown category
// falls to the same ids as FACTORY. Sides other than ENEMY and FRIENDLY get the same id in every
// case listed.
TEST(TargetIcons, BitmapByCategoryAndSide) {
    struct Case {
        const char* category;
        int enemy, friendly, other;
    } cases[] = {
        {"EW_RADAR", 148, 149, 162},     {"radar", 148, 149, 162},   {"SAM_RADAR", 148, 149, 162},
        {"SAM_LAUNCHER", 210, 209, 162}, {"FACTORY", 162, 163, 162}, {"", 162, 163, 162},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TargetIconBitmap(c.category, "ENEMY"), c.enemy) << c.category;
        EXPECT_EQ(TargetIconBitmap(c.category, "FRIENDLY"), c.friendly) << c.category;
        EXPECT_EQ(TargetIconBitmap(c.category, "NEUTRAL"), c.other) << c.category;
    }
}

// Target bitmaps scale from 24 pixels by percent and round down: 99% gives 23.76, which becomes
// 23, and 150% gives 36. A negative percent gives 0. Aircraft, waypoint and ship bitmaps stay at
// 24 whatever the percent.
TEST(TargetIcons, TargetsFollowTheSizeOptionMissionsDoNot) {
    struct Case {
        int bitmap, percent, side;
    } cases[] = {
        {BitmapId::TargetEnemy, 100, 24},          {BitmapId::TargetEnemy, 50, 12},
        {BitmapId::TargetEnemy, 99, 23},           {BitmapId::TargetSamFriendly, 150, 36},
        {BitmapId::TargetEnemy, -10, 0},           {BitmapId::AircraftFriendly, 50, 24},
        {BitmapId::WaypointInitialEnemy, 300, 24}, {BitmapId::ShipSelected, 10, 24},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IconSide(c.bitmap, c.percent), c.side) << c.bitmap << " at " << c.percent;
}

// A runway gets no bitmap id and a fixed 32 by 32 size even at 50%, while a radar target at the
// same 50% gets 12.
TEST(TargetIcons, RunwaysAreDrawnByHandAt32) {
    CTargetArea area;
    area.alignment = "ENEMY";
    CTarget runway(1);
    runway.area = &area;
    runway.category = "RUNWAY_MAIN";
    const TargetIcon icon = ChooseTargetIcon(runway, 50);
    EXPECT_TRUE(icon.runway);
    EXPECT_EQ(icon.bitmapId, 0);
    EXPECT_EQ(icon.width, 32);
    EXPECT_EQ(icon.height, 32);

    CTarget radar(2);
    radar.area = &area;
    radar.category = "SAM_RADAR";
    const TargetIcon r = ChooseTargetIcon(radar, 50);
    EXPECT_FALSE(r.runway);
    EXPECT_EQ(r.bitmapId, BitmapId::TargetRadarEnemy);
    EXPECT_EQ(r.width, 12);
}

// The disc colour for ENEMY differs from the one for FRIENDLY, and an empty side gets the FRIENDLY
// colour.
TEST(TargetIcons, RunwaySymbolColourAndHeading) {
    EXPECT_EQ(RunwayIconFor("ENEMY", "0").discColour, 0x0000FFu);
    EXPECT_EQ(RunwayIconFor("FRIENDLY", "0").discColour, 0xFF0000u);
    EXPECT_EQ(RunwayIconFor("", "0").discColour, 0xFF0000u);

    // At heading 0, strip points 0 and 2 are opposite corners, at (12,0) and (20,32), of a bar
    // centred on (16,16).
    const RunwayIcon north = RunwayIconFor("FRIENDLY", "0");
    EXPECT_DOUBLE_EQ(north.strip[0].x, 12.0);
    EXPECT_DOUBLE_EQ(north.strip[0].y, 0.0);
    EXPECT_DOUBLE_EQ(north.strip[2].x, 20.0);
    EXPECT_DOUBLE_EQ(north.strip[2].y, 32.0);
    // Heading 90: the strip lies across, its first end on the right.
    const RunwayIcon east = RunwayIconFor("FRIENDLY", "90");
    // Turning clockwise by 90 about (16,16) maps the offset (-4,-16) to (16,-4), giving (32,12);
    // the tolerances allow for floating rounding in the rotation.
    EXPECT_NEAR(east.strip[0].x, 32.0, 0.01);
    EXPECT_NEAR(east.strip[0].y, 12.0, 0.02);
    EXPECT_NEAR(east.strip[2].x, 0.0, 0.01);
    EXPECT_NEAR(east.strip[2].y, 20.0, 0.02);
}
