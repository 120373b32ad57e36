#pragma once
// Composes one frame of the map view in a back buffer: the visible part of the theater's
// picture, then the target areas (target icons of the categories shown, area boxes, airbase
// names), then every visible mission (icon, distance and time labels, waypoint icons, route).
// Positions come from the map geometry; nothing here reads the screen or writes the model.
//
// What does not change between frames is made once and kept: the prepared icons (by bitmap id
// and size), the runway symbols (by side and heading), the label glyphs. Belongs to one map
// view; the document, the theater and the units it is given must outlive each Draw call.
#include "map/mapgeometry.h"
#include "platform/iconcache.h"
#include "platform/labelglyphs.h"
#include "platform/mappens.h"

#include <QPoint>
#include <QRgb>
#include <QString>

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

class CMission;
class COrvaneDoc;
class CTargetArea;
class MapPicture;
class MeasureUnits;
class Surface;
class TargetTypeOptions;

struct MapDisplay {
    bool showDistances = true;
    bool showDurations = true;
    bool showAirbaseNames = true;
    bool showAreaBoxes = true; // the map capture turns them off
    int targetsIconSizePercent = 100;
};

class MapFrameDrawer {
public:
    MapFrameDrawer();

    // The colour of view pixels beyond the map.
    static constexpr QRgb kBackground = 0xFF404040u;

    // `selected` (may be null) is drawn with its selected icon.
    void Draw(Surface& backBuffer, MapPicture& picture, const MapGeometry& geometry,
              const COrvaneDoc& doc, const TargetTypeOptions& categories, const MeasureUnits& units,
              const MapDisplay& display, const CMission* selected = nullptr);

    // The icon of `bitmapId` centred on `centre`, clipped to `clip`: the drag feedback.
    void DrawIconAt(Surface& surface, int bitmapId, int width, int height, ViewPoint centre,
                    const QRect& clip);

    // Icons are prepared again at their next use (after the icon size changed).
    void ForgetIcons();
    // A mission's labels are worked out again at its next drawing (after it changed); null
    // forgets every mission's (a new document, other units, missions added or removed).
    void ForgetLabels(const CMission* mission);

private:
    // A mission's route texts, ready to draw: worked out once, not at every frame.
    struct Labels {
        std::vector<QString> distance;
        std::vector<QString> time;
        std::vector<bool> drawIcon;
    };
    const Labels& LabelsOf(const CMission& mission, const MeasureUnits& units);

    void DrawArea(Surface& surface, const MapGeometry& g, const CTargetArea& area,
                  const TargetTypeOptions& categories, const MapDisplay& display);
    void DrawMission(Surface& surface, const MapGeometry& g, const CMission& mission,
                     const MeasureUnits& units, const MapDisplay& display, bool selected);
    void DrawIcon(Surface& surface, int bitmapId, int width, int height, ViewPoint centre);
    const ColourKeyedIcon& RunwayIcon(const std::string& alignment, const std::string& heading);
    void DrawLabel(Surface& surface, QPoint origin, const QString& text);

    MapPens pens_;
    IconCache icons_;
    LabelGlyphs labels_;
    std::map<std::pair<std::string, std::string>, ColourKeyedIcon> runways_;
    QRect clip_;
    std::vector<QPoint> route_;
    std::unordered_map<const CMission*, Labels> missionLabels_;
};
