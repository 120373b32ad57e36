#pragma once
// The numbers behind the map view: which part of the theater's picture shows in the window,
// and where a theater point falls on the screen. A plain value the view keeps and the zoom,
// locate and hit-test functions take and return; nothing here draws or holds model data.
//
// Theater coordinates grow east (X) and north (Y); the picture covers X from 0 to the theater
// width and Y from 0 to the theater height, Y = height on its top row. View coordinates are
// client pixels, y downwards. A geometry without a picture (HasMap() false) places every
// point at the view origin rather than dividing by a size of -1.
#include <climits>

struct ViewPoint {
    int x = 0;
    int y = 0;
    bool operator==(const ViewPoint&) const = default;
};

struct ViewPointF {
    double x = 0.0;
    double y = 0.0;
};

struct TheaterPoint {
    double x = 0.0;
    double y = 0.0;
};

// A rectangle as {left, top, right, bottom}; which edges are inside depends on its use.
struct ViewRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const ViewRect&) const = default;
};

struct ScrollSizes {
    int width = 0;
    int height = 0;
    bool operator==(const ScrollSizes&) const = default;
};

struct MapGeometry {
    int mapWidthPixels = -1; // size of the loaded picture; -1 while there is none
    int mapHeightPixels = -1;
    double theaterWidth = 0.0; // theater units (metres)
    double theaterHeight = 0.0;
    double scale = 1.0; // view pixels per picture pixel
    int scrollX = 0;    // scroll position, view pixels
    int scrollY = 0;
    int clientWidth = 0; // the window's client size, view pixels
    int clientHeight = 0;
    // Scrollable extent; the zoom functions keep it up to date (see ScrollSizesFor and the
    // zoom-out rule in mapzoom.h).
    ScrollSizes scrollSizes;

    bool HasMap() const { return mapWidthPixels > 0 && mapHeightPixels > 0; }
    double UnitsPerPixelX() const { return theaterWidth / mapWidthPixels; }
    double UnitsPerPixelY() const { return theaterHeight / mapHeightPixels; }
};

// The geometry of a freshly loaded picture: scale 1, scrolled to the top-left corner, scroll
// sizes those of the picture.
MapGeometry LoadedMapGeometry(int mapWidthPixels, int mapHeightPixels, double theaterWidth,
                              double theaterHeight, int clientWidth, int clientHeight);

// Truncates toward zero as a C cast does, but into a range that leaves room for pixel
// arithmetic: NaN gives 0 and values beyond +-2^30 stop there (an absurd position from a
// file must not be undefined behaviour).
int TruncatePixel(double value);

// x = X / unitsPerPixelX * scale - scrollX, y = (height - Y) / unitsPerPixelY * scale - scrollY.
ViewPointF TheaterToView(const MapGeometry& g, double x, double y);
// The same, truncated toward zero: where icons, route points and labels go.
ViewPoint TheaterToViewPixel(const MapGeometry& g, double x, double y);
// X = (px + scrollX) / scale * unitsPerPixelX, Y = height - (py + scrollY) / scale * upp Y.
TheaterPoint ViewToTheater(const MapGeometry& g, int px, int py);

// (trunc(mapWidth * scale), trunc(mapHeight * scale)); zero without a picture.
ScrollSizes ScrollSizesFor(const MapGeometry& g, double scale);
// The scroll position brought into [0, scroll size - client size] on each axis (0 when the
// picture is smaller than the window), as a scroll bar keeps it.
void ClampScroll(MapGeometry& g);

// The part of the picture, in picture pixels, that the window shows: the client rectangle
// moved by the scroll position, each edge divided by the scale and truncated, right and
// bottom then less 1. It may leave the picture when scrolled or zoomed past it.
ViewRect MapSourceRect(const MapGeometry& g);

// Top-left corner of a w x h icon centred on `centre` (halves rounded toward zero).
ViewPoint IconTopLeft(ViewPoint centre, int w, int h);
// Inside the client rectangle: left and top edges in, right and bottom out.
bool InClient(const MapGeometry& g, ViewPoint p);
