// Transforms, zoom steps, centring and the picture's source rectangle on one geometry: a
// 1000 x 500 picture of a 100 km x 50 km theater (100 m per pixel) in a 400 x 300 window.
#include "map/mapgeometry.h"
#include "map/maplocate.h"
#include "map/mapzoom.h"
#include "mission/aircraftmission.h"
#include "mission/waypoint.h"
#include "theater/targetarea.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Starts at scale 1, so the whole 1000 x 500 picture scrolls in the 400 x 300 window.
MapGeometry Geometry() {
    return LoadedMapGeometry(1000, 500, 100000.0, 50000.0, 400, 300);
}

ViewPoint Scroll(const MapGeometry& g) {
    return {g.scrollX, g.scrollY};
}

} // namespace

TEST(MapGeometry, TransformsBothWays) {
    MapGeometry g = Geometry();
    g.scale = 2.0;
    g.scrollX = 100;
    g.scrollY = 50;
    // Theater (25000, 40000) is picture (250, 100), doubled to (500, 200), less the scroll (100,
    // 50).
    const ViewPointF v = TheaterToView(g, 25000.0, 40000.0);
    EXPECT_DOUBLE_EQ(v.x, 400.0);
    EXPECT_DOUBLE_EQ(v.y, 150.0);
    const TheaterPoint t = ViewToTheater(g, 400, 150);
    EXPECT_DOUBLE_EQ(t.x, 25000.0);
    EXPECT_DOUBLE_EQ(t.y, 40000.0);
    // Pixels truncate toward zero, on both sides of the window's origin.
    EXPECT_EQ(TheaterToViewPixel(g, 25099.0, 40000.0), (ViewPoint{401, 150}));
    // 25099 gives 401.98 and 4901 gives -1.98; truncation toward zero makes the second -1, where
    // flooring would give -2.
    EXPECT_EQ(TheaterToViewPixel(g, 4901.0, 40000.0), (ViewPoint{-1, 150}));
    // The centre less half the size in integers: 24 gives 12, 15 gives 7.
    EXPECT_EQ(IconTopLeft({401, 150}, 24, 15), (ViewPoint{389, 143}));
}

TEST(MapGeometry, WithoutPictureOrWithAbsurdPositions) {
    MapGeometry none;
    EXPECT_FALSE(none.HasMap());
    EXPECT_EQ(TheaterToViewPixel(none, 5.0, 5.0), (ViewPoint{0, 0}));
    EXPECT_EQ(ScrollSizesFor(none, 4.0), (ScrollSizes{0, 0}));
    const MapGeometry g = Geometry();
    // Huge positions clamp to 1 << 30 on both axes; y does too because theater y is flipped, so
    // -1e300 lies far below the picture.
    EXPECT_EQ(TheaterToViewPixel(g, 1e300, -1e300), (ViewPoint{1 << 30, 1 << 30}));
    EXPECT_EQ(TruncatePixel(std::nan("")), 0);
}

TEST(MapGeometry, SourceRectangleOfThePicture) {
    MapGeometry g = Geometry();
    g.scale = 2.0;
    g.scrollX = 100;
    g.scrollY = 50;
    // Picture pixels with inclusive right and bottom: (100 + 400) / 2 - 1 = 249 and (50 + 300) / 2
    // - 1 = 174.
    EXPECT_EQ(MapSourceRect(g), (ViewRect{50, 25, 249, 174}));
    g.scale = 0.75;
    g.scrollX = g.scrollY = 0;
    // At 0.75 the window covers 533.3 picture pixels, truncated to 533, so the last column is 532.
    EXPECT_EQ(MapSourceRect(g), (ViewRect{0, 0, 532, 399}));
}

TEST(MapZoom, StepsStopAtInclusiveBounds) {
    struct Case {
        double from;
        double step;
        bool in;
        bool accepted;
        double to;
    } cases[] = {
        {0.5, MapZoom::kSmallStep, false, false, 0.5},
        {0.75, MapZoom::kSmallStep, false, true, 0.5},
        {127.75, MapZoom::kSmallStep, true, true, 128.0},
        {128.0, MapZoom::kSmallStep, true, false, 128.0},
        {125.0, WheelZoomStep(true), true, false, 125.0},
        {124.0, WheelZoomStep(true), true, true, 128.0},
        {4.25, WheelZoomStep(true), false, false, 4.25},
        {1.0, WheelZoomStep(false), true, true, 1.25},
    };
    for (const Case& c : cases) {
        MapGeometry g = Geometry();
        g.scale = c.from;
        // Bounds 0.5 and 128 are inclusive, and a step past one is refused, not clamped: 125 + 4
        // is refused while 124 + 4 lands on 128; in these cases WheelZoomStep(true) acts as 4 and
        // WheelZoomStep(false) as 0.25.
        const bool accepted = c.in ? ZoomStepIn(g, c.step) : ZoomStepOut(g, c.step);
        EXPECT_EQ(accepted, c.accepted) << c.from << (c.in ? " + " : " - ") << c.step;
        EXPECT_EQ(g.scale, c.to) << c.from << (c.in ? " + " : " - ") << c.step;
    }
}

TEST(MapZoom, StepKeepsTheWindowCentre) {
    MapGeometry g = Geometry();
    g.scrollX = 100;
    g.scrollY = 50;
    // The window centre is picture (300, 200); at 1.25 it is (375, 250), and less half the window
    // (200, 150) this gives the scroll (175, 100).
    ASSERT_TRUE(ZoomStepIn(g, MapZoom::kSmallStep));
    // The picture point under the centre, (300, 200), is still there at 1.25.
    EXPECT_EQ(Scroll(g), (ViewPoint{175, 100}));
    EXPECT_EQ(g.scrollSizes, (ScrollSizes{1250, 625}));
    ASSERT_TRUE(ZoomStepOut(g, MapZoom::kSmallStep));
    EXPECT_EQ(Scroll(g), (ViewPoint{100, 50}));
    EXPECT_EQ(g.scrollSizes, (ScrollSizes{1000, 500}));
}

TEST(MapZoom, StepOutOfASmallPictureHasNothingToScroll) {
    MapGeometry g = LoadedMapGeometry(1000, 500, 100000.0, 50000.0, 800, 400);
    // At 0.75 the picture is 750 x 375, smaller than 800 x 400 on both axes, so the scroll sizes
    // and the scroll drop to 0.
    ASSERT_TRUE(ZoomStepOut(g, MapZoom::kSmallStep));
    EXPECT_EQ(g.scrollSizes, (ScrollSizes{0, 0}));
    EXPECT_EQ(Scroll(g), (ViewPoint{0, 0}));
    // Only the axis that became smaller than the window.
    g = LoadedMapGeometry(1000, 500, 100000.0, 50000.0, 700, 200);
    ASSERT_TRUE(ZoomStepOut(g, MapZoom::kSmallStep));
    EXPECT_EQ(g.scrollSizes, (ScrollSizes{750, 375}));
    // At 0.5 the picture is 500 x 250: 500 fits the 700-wide window, while 250 still exceeds its
    // height of 200.
    ASSERT_TRUE(ZoomStepOut(g, MapZoom::kSmallStep));
    EXPECT_EQ(g.scrollSizes, (ScrollSizes{0, 250}));
}

TEST(MapZoom, FixedZooms) {
    MapGeometry g = Geometry();
    ZoomMaximum(g);
    EXPECT_EQ(g.scale, 128.0);
    EXPECT_EQ(g.scrollSizes, (ScrollSizes{128000, 64000}));
    g.scrollX = 90000;
    g.scrollY = 70000; // beyond the range: kept as far as it allows
    // Clamped to the size less the window: x 90000 is under 128000 - 400 and stays, while y
    // becomes 64000 - 300.
    ZoomMaximum(g);
    EXPECT_EQ(Scroll(g), (ViewPoint{90000, 63700}));
    // One-to-one resets the scroll to the origin rather than keeping the centre.
    ZoomOneToOne(g);
    EXPECT_EQ(g.scale, 1.0);
    EXPECT_EQ(Scroll(g), (ViewPoint{0, 0}));
    ZoomMinimum(g);
    EXPECT_EQ(g.scale, 0.5);
    EXPECT_EQ(g.scrollSizes, (ScrollSizes{500, 250}));
}

TEST(MapLocate, CentresTheObject) {
    MapGeometry g = Geometry();
    // Picture y counts up from the bottom: at scale 2, 1000 - 1 - 200 is 799, and less half the
    // window that is 649; x is 600 - 200.
    CenterMapOn(g, 300.0f, 100.0f, 2.0);
    // The vertical range ends one pixel short of the scroll height.
    EXPECT_EQ(Scroll(g), (ViewPoint{400, 649}));

    CTargetArea area;
    area.positionX = 30000.0;
    area.positionY = 10000.0;
    // LocateArea zooms to 16: theater (30000, 10000) is picture (300, 100), so 4800 - 200 and 7999
    // - 1600 - 150.
    LocateArea(g, area);
    EXPECT_EQ(g.scale, 16.0);
    EXPECT_EQ(Scroll(g), (ViewPoint{4600, 6249}));

    CTarget target(1);
    target.area = &area;
    target.offsetX = 500.0;
    target.offsetY = -1000.0;
    // The target sits at its area plus its offsets, theater (30500, 9000); at 128, 305 x 128 - 200
    // = 38840.
    LocateTarget(g, target);
    EXPECT_EQ(g.scale, 128.0);
    EXPECT_EQ(Scroll(g), (ViewPoint{38840, 52329})); // (305, 90)

    // A mission is centred on its whole picture pixel, a waypoint on its exact place.
    CAircraftMission mission;
    mission.Position = {30099.0, 10000.0, 0.0};
    LocateMission(g, mission);
    EXPECT_EQ(Scroll(g), (ViewPoint{38200, 51049}));
    CWaypoint wp(1);
    wp.Position = mission.Position;
    // The mission's 300.99 became 300, giving 38400 - 200; the waypoint keeps 300.99, so 38526.72
    // - 200 truncates to 38326.
    LocateWaypoint(g, wp);
    EXPECT_EQ(Scroll(g), (ViewPoint{38326, 51049}));
}

TEST(MapLocate, NearTheEdgeStopsAtTheScrollRange) {
    MapGeometry g = Geometry();
    CTargetArea corner; // the theater's origin, bottom-left of the picture
    // At 16 the scroll height is 8000; 7999 - 150 passes the range 8000 - 300 and is clamped, and
    // x -200 becomes 0.
    LocateArea(g, corner);
    EXPECT_EQ(Scroll(g), (ViewPoint{0, 8000 - 300}));
}
