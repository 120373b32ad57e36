/*
 * Tests CTargetArea::Parse, CTarget::Parse and CTarget::AssignIcon on bodies shaped as the theater
 * hands them over. Area keys count only at a line start and need a value ended by CR. A target's
 * keys are read only between its numbered marker and the next one, and markers are searched in
 * order from 1. The icon comes from the target's category together with its area's alignment, and
 * the icon's side scales with a percent.
 */
#include "theater/target.h"
#include "theater/targetarea.h"
#include "ids/bitmapids.h"
#include "msntext.h"

#include <gtest/gtest.h>

namespace {

// A body as the theater hands it over: from the CR that ends the header line.
std::string Body(std::initializer_list<std::string_view> lines) {
    // The leading CR LF lets the first line's key be found too, since area keys are matched only
    // right after a line end.
    return "\r\n" + Crlf(lines);
}

} // namespace

TEST(TargetArea, ReadsKeysAndTargetsAsWritten) {
    const std::string body = Body({
        "DisplayName=Not the name",
        "Name=  Base Alpha  ",
        "Position=1000.5, 2000.25",
        "Radius=3000",
        "ActiveYear= 1985 ",
        "Location=\tGermany ",
        "Alignment= enemy ",
        "target[001].type=Small Runway",
        "target[001].offset=-10,20.5",
        "target[001].heading= 090 ",
        "target[001].activeyear=1980",
        "Target[002].Type= Hangar ",
        "Target[002].Offset=5",
    });
    CTargetArea area;
    area.Parse(body);

    // "DisplayName=" does not count as the name key, because the key must follow the line end
    // directly.
    EXPECT_EQ(area.name, "Base Alpha");
    EXPECT_DOUBLE_EQ(area.positionX, 1000.5);
    EXPECT_DOUBLE_EQ(area.positionY, 2000.25);
    EXPECT_DOUBLE_EQ(area.radius, 3000.0);
    EXPECT_EQ(area.activeYear, "1985");
    EXPECT_EQ(area.location, "Germany");
    // Area values are trimmed, the tab of Location included, and the alignment is also
    // upper-cased.
    EXPECT_EQ(area.alignment, "ENEMY");
    EXPECT_EQ(area.isAirfield, 0);

    ASSERT_EQ(area.targets.size(), 2u);
    const CTarget& first = *area.targets[0];
    // Markers and keys match in any letter case, so "target[001]" counts as well as "Target[002]".
    EXPECT_EQ(first.number, 1);
    EXPECT_EQ(first.type, "Small Runway");
    EXPECT_DOUBLE_EQ(first.offsetX, -10.0);
    EXPECT_DOUBLE_EQ(first.offsetY, 20.5);
    // Unlike the area's values, a target's heading keeps its spaces.
    EXPECT_EQ(first.heading, " 090 ");
    EXPECT_EQ(first.activeYear, "1980");
    EXPECT_EQ(first.area, &area);
    EXPECT_EQ(first.category, "");

    const CTarget& second = *area.targets[1];
    EXPECT_EQ(second.number, 2);
    EXPECT_EQ(second.type, " Hangar "); // trimmed later, when the theater resolves categories
    // Without a comma the whole value is the y offset.
    EXPECT_DOUBLE_EQ(second.offsetX, 0.0);
    EXPECT_DOUBLE_EQ(second.offsetY, 5.0);
    EXPECT_EQ(second.heading, "");
    EXPECT_EQ(second.area, &area);
}

// A radius under 1250 becomes 1250, and so does one that is negative, one that does not read as a
// number, or a missing key.
TEST(TargetArea, RadiusNeverBelowMinimum) {
    const struct {
        const char* line;
        double radius;
    } cases[] = {
        {"Radius=300", 1250.0}, {"Radius=5000", 5000.0},  {"Radius=1250", 1250.0},
        {"Radius=abc", 1250.0}, {"Radius=-7000", 1250.0}, {"Other=1", 1250.0},
    };
    for (const auto& c : cases) {
        CTargetArea area;
        area.Parse(Body({c.line}));
        EXPECT_DOUBLE_EQ(area.radius, c.radius) << c.line;
    }
}

TEST(TargetArea, PositionSplitsAtFirstComma) {
    const struct {
        const char* value;
        double x, y;
    } cases[] = {
        {"1,2", 1, 2}, {" 3.5 , -4e2", 3.5, -400}, {"77", 0, 77}, {"x,12", 0, 12}, {"1,2,3", 1, 2},
        {",9", 0, 9},
    };
    // The text before the first comma reads as x and the rest as y, as far as each reads as a
    // number: "x,12" gives x 0, "1,2,3" gives y 2, and ",9" gives x 0.
    for (const auto& c : cases) {
        CTargetArea area;
        area.Parse(Body({std::string("Position=") + c.value}));
        EXPECT_DOUBLE_EQ(area.positionX, c.x) << c.value;
        EXPECT_DOUBLE_EQ(area.positionY, c.y) << c.value;
    }
}

// Markers are looked for as 1, 2, 3 in turn; 003 is absent, so the search stops and 004 is never
// read.
TEST(TargetArea, MissingNumberEndsTheTargetList) {
    CTargetArea area;
    area.Parse(Body({
        "TARGET[001].TYPE=A",
        "TARGET[002].TYPE=B",
        "TARGET[004].TYPE=D",
    }));
    ASSERT_EQ(area.targets.size(), 2u);
    EXPECT_EQ(area.targets[0]->type, "A");
    EXPECT_EQ(area.targets[1]->type, "B");
}

TEST(TargetArea, TargetKeysLieBetweenItsMarkerAndTheNext) {
    CTargetArea area;
    area.Parse(Body({
        "TARGET[001].TYPE=A",
        "TARGET[002].OFFSET=1,1",
        "TARGET[003].TYPE=C",
        "TARGET[002].TYPE=B",
        "TARGET[002].HEADING=45",
    }));
    // The fragment of 002 runs from its marker to "TARGET[003]", so it holds only the OFFSET line;
    // its TYPE and HEADING lines stand later.
    ASSERT_EQ(area.targets.size(), 3u);
    EXPECT_EQ(area.targets[1]->type, "");
    EXPECT_EQ(area.targets[1]->heading, "");
    EXPECT_DOUBLE_EQ(area.targets[1]->offsetX, 1.0);
    // Target 003's fragment runs to the end and finds its own TYPE first.
    EXPECT_EQ(area.targets[2]->type, "C");
    // Keys are matched as "].KEY=" whatever number precedes them, so 003 takes the heading written
    // for 002.
    EXPECT_EQ(area.targets[2]->heading, "45");
}

TEST(TargetArea, MarkerBeforeItsPredecessorIsNotFound) {
    CTargetArea area;
    area.Parse(Body({
        "TARGET[002].TYPE=B",
        "TARGET[001].TYPE=A",
    }));
    // Each marker is searched for only after the previous one, so 002 written above 001 is never
    // found.
    ASSERT_EQ(area.targets.size(), 1u);
    EXPECT_EQ(area.targets[0]->type, "A");
}

TEST(TargetArea, MoreThanNinetyNineTargetsUseWiderNumbers) {
    std::string body = "\r\n";
    for (int n = 1; n <= 1001; ++n) {
        char line[64];
        // "%.3d" pads to three digits and writes 1000 and up in full, so all 1001 markers are
        // found in turn.
        std::snprintf(line, sizeof line, "TARGET[%.3d].TYPE=T%d\r\n", n, n);
        body += line;
    }
    CTargetArea area;
    area.Parse(body);
    ASSERT_EQ(area.targets.size(), 1001u);
    EXPECT_EQ(area.targets[998]->type, "T999");
    EXPECT_EQ(area.targets[1000]->type, "T1001");
}

TEST(TargetArea, KeysMustStartALineHaveAValueAndEndWithCr) {
    CTargetArea area;
    area.name = "kept";
    area.alignment = "FRIENDLY";
    area.location = "Old";
    area.Parse("\r\nXNAME=wrong\r\nLocation=\r\nALIGNMENT=ENEMY");
    EXPECT_EQ(area.name, "kept");          // only a key at the start of a line counts
    EXPECT_EQ(area.location, "Old");       // empty value: field unchanged
    EXPECT_EQ(area.alignment, "FRIENDLY"); // last line without line end: ignored

    CTarget target(1);
    target.heading = "10";
    // The fragment starts at the marker itself, so TYPE is found with no line end before it; the
    // HEADING line has no CR and is ignored.
    target.Parse("TARGET[001].TYPE=Tower\r\nTARGET[001].HEADING=20");
    EXPECT_EQ(target.type, "Tower");
    EXPECT_EQ(target.heading, "10");
}

// Radar categories in any case, and SAM_LAUNCHER, get their own icons for ENEMY or FRIENDLY. With
// any other alignment, empty included, they get TargetEnemy. No category here makes an airfield.
TEST(TargetArea, IconsFollowCategoryAndAlignment) {
    const struct {
        const char* category;
        const char* alignment;
        int iconId;
    } cases[] = {
        {"EW_RADAR", "ENEMY", BitmapId::TargetRadarEnemy},
        {"RADAR", "FRIENDLY", BitmapId::TargetRadarFriendly},
        {"sam_radar", "ENEMY", BitmapId::TargetRadarEnemy},
        {"SAM_RADAR", "NEUTRAL", BitmapId::TargetEnemy},
        {"SAM_LAUNCHER", "ENEMY", BitmapId::TargetSamEnemy},
        {"SAM_LAUNCHER", "FRIENDLY", BitmapId::TargetSamFriendly},
        {"SAM_LAUNCHER", "", BitmapId::TargetEnemy},
        {"HANGAR", "ENEMY", BitmapId::TargetEnemy},
        {"HANGAR", "FRIENDLY", BitmapId::TargetFriendly},
        {"", "FRIENDLY", BitmapId::TargetFriendly},
        // Only "RUNWAY" as written is drawn as a runway.
        {"small_runway", "FRIENDLY", BitmapId::TargetFriendly},
    };
    for (const auto& c : cases) {
        CTargetArea area;
        area.alignment = c.alignment;
        CTarget target(1);
        target.area = &area;
        target.category = c.category;
        // At 50 percent the ordinary 24-pixel side halves to 12.
        target.AssignIcon(50);
        EXPECT_EQ(target.IconId, c.iconId) << c.category << " " << c.alignment;
        EXPECT_EQ(target.IconWidth, 12) << c.category;
        EXPECT_EQ(target.IconHeight, 12) << c.category;
        EXPECT_EQ(area.isAirfield, 0) << c.category;
    }
}

TEST(TargetArea, RunwayIconIsDrawnByTheMapAndMakesAnAirfield) {
    CTargetArea area;
    area.alignment = "ENEMY";
    CTarget target(1);
    target.area = &area;
    target.category = "LARGE_RUNWAY";
    target.AssignIcon(150);
    // Icon id 0 leaves the runway for the map to draw; the side is 32 at 150 percent, and the area
    // is marked as an airfield.
    EXPECT_EQ(target.IconId, 0);
    EXPECT_EQ(target.IconWidth, 32);
    EXPECT_EQ(target.IconHeight, 32);
    EXPECT_EQ(area.isAirfield, 1);
}

TEST(TargetArea, IconSizeFromPercentNeverNegative) {
    const struct {
        int percent;
        int side;
    } cases[] = {{100, 24}, {0, 0}, {33, 7}, {-50, 0}, {250, 60}};
    for (const auto& c : cases) {
        CTarget target(1);
        target.category = "TOWER";
        target.AssignIcon(c.percent);
        EXPECT_EQ(target.IconWidth, c.side) << c.percent;
    }
}
