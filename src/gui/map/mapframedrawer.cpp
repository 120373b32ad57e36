/*
 * Draws one map frame into a surface and keeps between frames what is costly to make. Draw grows
 * the back buffer to the window, sets clip_ to it and composes the theater picture. It then draws
 * each target area and each mission whose Visible is 1, giving the selected mission its selected
 * icon. Every icon and label call is clipped by clip_, which DrawIconAt resets to its own
 * rectangle. Route labels are cached by mission address and runway symbols by side and heading
 * until ForgetLabels or ForgetIcons clears them.
 */
#include "map/mapframedrawer.h"

#include "document/orvanedoc.h"
#include "map/mapedit.h"
#include "map/routelabels.h"
#include "map/targeticons.h"
#include "mission/mission.h"
#include "platform/colourkeyedicon.h"
#include "platform/mappicture.h"
#include "platform/qtext.h"
#include "platform/surface.h"
#include "text/bytes.h"
#include "theater/target.h"
#include "theater/targetarea.h"
#include "theater/targettypeoptions.h"
#include "theater/theater.h"
#include "widgets/bitmaps.h"

#include <QPainter>
#include <QPolygonF>

namespace {

// Labels and icons whose anchor lies this far outside the window cannot show any pixel.
constexpr int kReach = 256;

// The comparisons are strict: a point exactly kReach beyond an edge counts as far. With an
// 800-wide clip (right edge 799), x 1054 is near and 1055 is not.
bool Near(const QRect& clip, QPoint p) {
    return p.x() > clip.left() - kReach && p.x() < clip.right() + kReach &&
           p.y() > clip.top() - kReach && p.y() < clip.bottom() + kReach;
}

QPoint ToQt(ViewPoint p) {
    return {p.x, p.y};
}

// Any alignment other than exactly "FRIENDLY" takes the enemy pen's colour; only the colour is
// used here.
QRgb RouteColour(const CMission& mission, const MapPens& pens) {
    return (mission.Alignment == "FRIENDLY" ? pens.friendlyRoutePen : pens.enemyRoutePen)
        .color()
        .rgb();
}

} // namespace

// The label glyphs take their font and colour from pens_, which is built first because it is
// declared before labels_.
MapFrameDrawer::MapFrameDrawer()
    : icons_([](int id) { return LoadBitmapImage(id); }),
      labels_(pens_.labelFont, pens_.labelColour) {}

// A null mission forgets the labels of every mission.
void MapFrameDrawer::ForgetLabels(const CMission* mission) {
    if (mission)
        missionLabels_.erase(mission);
    else
        missionLabels_.clear();
}

// The key is the mission's address alone, and the units are not part of it. Labels made with one
// set of units are returned for any other until ForgetLabels drops them.
const MapFrameDrawer::Labels& MapFrameDrawer::LabelsOf(const CMission& mission,
                                                       const MeasureUnits& units) {
    if (const auto it = missionLabels_.find(&mission); it != missionLabels_.end())
        return it->second;
    Labels labels;
    // The three vectors stay the same length, with one entry per leg in route order.
    for (const RouteLeg& leg : RouteLabels(mission, units)) {
        labels.distance.push_back(FromModel(leg.distance));
        labels.time.push_back(FromModel(leg.time));
        labels.drawIcon.push_back(leg.drawIcon);
    }
    // The returned reference stays valid until that mission's entry is erased, since rehashing an
    // unordered_map does not move its elements.
    return missionLabels_.emplace(&mission, std::move(labels)).first->second;
}

// The runway symbols are dropped as well, so they are painted again at their next use.
void MapFrameDrawer::ForgetIcons() {
    icons_.Clear();
    runways_.clear();
}

void MapFrameDrawer::Draw(Surface& backBuffer, MapPicture& picture, const MapGeometry& g,
                          const COrvaneDoc& doc, const TargetTypeOptions& categories,
                          const MeasureUnits& units, const MapDisplay& display,
                          const CMission* selected) {
    const QSize view(g.clientWidth, g.clientHeight);
    // The buffer is grown on every frame, so a larger window has room before anything is composed.
    backBuffer.GrowToHold(view);
    // Every DrawIcon and DrawLabel call of this frame clips to this rectangle.
    clip_ = QRect(QPoint(0, 0), view);
    picture.Compose(backBuffer, QPoint(g.scrollX, g.scrollY), g.scale, view, kBackground);
    // Areas are drawn before missions, so mission icons and routes lie over target icons.
    for (const auto& area : doc.Theater().GetTargetAreas())
        DrawArea(backBuffer, g, *area, categories, display);
    for (const auto& mission : doc.Missions()) {
        if (mission->Visible == 1)
            DrawMission(backBuffer, g, *mission, units, display, mission.get() == selected);
    }
}

// An area whose centre is outside the window is left out whole, even when some of its
// targets would show.
void MapFrameDrawer::DrawArea(Surface& surface, const MapGeometry& g, const CTargetArea& area,
                              const TargetTypeOptions& categories, const MapDisplay& display) {
    const ViewPoint centre = TheaterToViewPixel(g, area.positionX, area.positionY);
    if (!InClient(g, centre))
        return;
    for (const auto& target : area.targets) {
        // A target is shown only when its upper-cased category maps to 1 in the categories.
        if (categories.GetTargetTypeValue(text::ToUpper(target->category)) != 1)
            continue;
        // The target's offsets are added to the area's centre in theater units before the
        // conversion to view pixels.
        const ViewPoint at = TheaterToViewPixel(g, area.positionX + target->offsetX,
                                                area.positionY + target->offsetY);
        const TargetIcon icon = ChooseTargetIcon(*target, display.targetsIconSizePercent);
        if (icon.runway) {
            // A runway is drawn as its side's and heading's symbol, sized by the symbol itself, in
            // place of the chosen bitmap.
            const ColourKeyedIcon& runway = RunwayIcon(area.alignment, target->heading);
            const ViewPoint corner = IconTopLeft(at, runway.Width(), runway.Height());
            surface.Blit(runway, ToQt(corner), clip_);
        } else {
            DrawIcon(surface, icon.bitmapId, icon.width, icon.height, at);
        }
    }
    // The corners are worked out even when boxes are hidden, because the airbase name is anchored
    // at bottomRight.
    const ViewPoint topLeft =
        TheaterToViewPixel(g, area.positionX - area.radius, area.positionY + area.radius);
    const ViewPoint bottomRight =
        TheaterToViewPixel(g, area.positionX + area.radius, area.positionY - area.radius);
    if (display.showAreaBoxes) {
        // Five points close the square: the fifth repeats the first.
        const QPoint box[] = {ToQt(topLeft),
                              {bottomRight.x, topLeft.y},
                              ToQt(bottomRight),
                              {topLeft.x, bottomRight.y},
                              ToQt(topLeft)};
        const QPen& pen = area.alignment == "FRIENDLY" ? pens_.friendlyAreaPen : pens_.enemyAreaPen;
        surface.DrawPolyline(box, 5, pen.color().rgb(), pen.width(), clip_);
    }
    if (display.showAirbaseNames && area.isAirfield)
        DrawLabel(surface, ToQt(bottomRight), FromModel(area.name));
}

void MapFrameDrawer::DrawMission(Surface& surface, const MapGeometry& g, const CMission& mission,
                                 const MeasureUnits& units, const MapDisplay& display,
                                 bool selected) {
    // The mission's icon is centred on its position, under the route and labels drawn after it.
    DrawIcon(surface, selected ? SelectedIconId(mission) : mission.IconId, mission.IconWidth,
             mission.IconHeight, TheaterToViewPixel(g, mission.Position.x, mission.Position.y));
    const Labels& legs = LabelsOf(mission, units);
    const std::vector<ViewPoint> points = RoutePoints(mission, g);
    // Leg i runs from points[i] to points[i + 1], so RoutePoints must give one more point than
    // there are legs. The icon drawn for leg i is that of Waypoints[i], at the leg's end.
    for (size_t i = 0; i < legs.drawIcon.size(); ++i) {
        // Empty texts are skipped, so a leg can show its time without a distance, or the other way
        // round.
        if (display.showDistances && !legs.distance[i].isEmpty())
            DrawLabel(surface, ToQt(DistanceLabelAnchor(points[i], points[i + 1])),
                      legs.distance[i]);
        if (display.showDurations && !legs.time[i].isEmpty())
            DrawLabel(surface, ToQt(TimeLabelAnchor(points[i + 1])), legs.time[i]);
        if (legs.drawIcon[i]) {
            const CWaypoint& w = *mission.Waypoints[i];
            DrawIcon(surface, w.IconId, w.IconWidth, w.IconHeight, points[i + 1]);
        }
    }
    // route_ is a member reused for each mission, so its storage is kept between calls; it is
    // cleared first.
    route_.clear();
    for (const ViewPoint& p : points)
        route_.push_back(ToQt(p));
    // Both sides use the friendly pen's width; only the colour depends on the side.
    surface.DrawPolyline(route_.data(), static_cast<int>(route_.size()),
                         RouteColour(mission, pens_), pens_.friendlyRoutePen.width(), clip_);
}

void MapFrameDrawer::DrawIconAt(Surface& surface, int bitmapId, int width, int height,
                                ViewPoint centre, const QRect& clip) {
    // clip_ stays at this rectangle afterwards, until the next Draw sets it again.
    clip_ = clip;
    DrawIcon(surface, bitmapId, width, height, centre);
}

void MapFrameDrawer::DrawIcon(Surface& surface, int bitmapId, int width, int height,
                              ViewPoint centre) {
    // A width of zero or less draws nothing. Only the centre is tested, which is why kReach is
    // wide enough to cover an icon's extent.
    if (width <= 0 || !Near(clip_, ToQt(centre)))
        return;
    // Icons are cached by bitmap id and width; a bitmap that yields a null icon is skipped.
    const ColourKeyedIcon& icon = icons_.Get(bitmapId, width);
    if (!icon.IsNull())
        surface.Blit(icon, ToQt(IconTopLeft(centre, width, height)), clip_);
}

// The runway symbol of a side and heading, drawn once by hand.
const ColourKeyedIcon& MapFrameDrawer::RunwayIcon(const std::string& alignment,
                                                  const std::string& heading) {
    const auto key = std::make_pair(alignment, heading);
    if (const auto it = runways_.find(key); it != runways_.end())
        return it->second;
    const ::RunwayIcon shape = RunwayIconFor(alignment, heading);
    // The symbol is painted on a square filled with the shape's background colour, then prepared
    // as a colour-keyed icon.
    QImage picture(shape.kSide, shape.kSide, QImage::Format_RGB32);
    picture.fill(FromColorRef(shape.kBackground));
    QPainter painter(&picture);
    painter.setPen(Qt::NoPen);
    painter.setBrush(FromColorRef(shape.discColour));
    // A QRect made from two points includes both corners, so the disc's right and bottom edges lie
    // inside the ellipse's rectangle.
    painter.drawEllipse(QRect(QPoint(shape.disc.left, shape.disc.top),
                              QPoint(shape.disc.right, shape.disc.bottom)));
    QPolygonF strip;
    for (const ViewPointF& p : shape.strip)
        strip << QPointF(p.x, p.y);
    painter.setBrush(FromColorRef(shape.kStripColour));
    painter.drawPolygon(strip);
    // The painter is ended before the image is handed to Prepare.
    painter.end();
    return runways_.emplace(key, ColourKeyedIcon::Prepare(picture, QSize(shape.kSide, shape.kSide)))
        .first->second;
}

// Labels are placed by their top-left corner, as the map has always written them.
void MapFrameDrawer::DrawLabel(Surface& surface, QPoint origin, const QString& text) {
    // Only the label's anchor is tested against the clip widened by kReach.
    if (!Near(clip_, origin))
        return;
    // The origin is moved down by the glyphs' ascent, so the given point is the text's top-left
    // corner rather than its baseline.
    labels_.Draw(surface, origin + QPoint(0, labels_.Ascent()), text, clip_);
}
