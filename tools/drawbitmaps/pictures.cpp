/*
 * Paints the five large pictures: the splash, the welcome picture, the tall air mission strip and
 * the ground and naval banners. Most follow the same steps: RenderTerrain makes the background, a
 * faint grid and a darkening go on top, then a route with flights or a column of units, then the
 * title, and last a one-pixel frame before the image is converted to RGB32 without alpha.
 * PaintFrame opens its own painter only after the scene painter has ended, since Qt allows one
 * active painter per image.
 */
#include "pictures.h"

#include "canvas.h"
#include "ids/bitmapids.h"
#include "mapsymbols.h"
#include "palette.h"
#include "shapes.h"
#include "terrain.h"
#include "waypointsymbols.h"

#include <QFont>
#include <QLinearGradient>
#include <QRadialGradient>
#include <vector>

namespace {
struct Flight {
    QPointF centre;
    double scale;
    double heading; // degrees clockwise from north
};

// route must hold at least one point, because PaintRoute starts from its front.
struct Scene {
    QSize size;
    TerrainStyle terrain;
    std::vector<QPointF> route; // take-off point, waypoints, objective last
    std::vector<Flight> flights;
};

SideColours Silver() {
    return {QColor(226, 231, 238), QColor(34, 40, 54), QColor(140, 200, 255)};
}

void PaintDarkening(QPainter& painter, QSize size) {
    // The vignette is clear at a centre a little right of and above the middle and reaches alpha
    // 170 at 0.75 of the width. For the 480 x 300 splash, that is centre (264, 120) and radius
    // 360.
    QRadialGradient vignette(QPointF(size.width() * 0.55, size.height() * 0.4),
                             size.width() * 0.75);
    vignette.setColorAt(0.0, QColor(8, 16, 32, 0));
    vignette.setColorAt(1.0, QColor(8, 16, 32, 170));
    painter.fillRect(QRect(QPoint(0, 0), size), vignette);
    // A second band darkens the lower part behind the titles, from alpha 0 at 0.55 of the height
    // to 215 at the bottom; on the splash it runs from y = 165 to 300.
    QLinearGradient band(0.0, size.height() * 0.55, 0.0, size.height());
    band.setColorAt(0.0, QColor(6, 12, 28, 0));
    band.setColorAt(1.0, QColor(6, 12, 28, 215));
    painter.fillRect(QRect(QPoint(0, 0), size), band);
}

void PaintGrid(QPainter& painter, QSize size) {
    painter.setPen(QPen(QColor(255, 255, 255, 46), 1.0));
    // Lines fall every 48 pixels, offset by half a pixel so each 1-pixel line covers one pixel
    // column instead of two half-bright ones. A 480-pixel width gives ten vertical lines, at x =
    // 40 to 472.
    for (int x = 40; x < size.width(); x += 48) {
        painter.drawLine(QPointF(x + 0.5, 0), QPointF(x + 0.5, size.height()));
    }
    for (int y = 24; y < size.height(); y += 48) {
        painter.drawLine(QPointF(0, y + 0.5), QPointF(size.width(), y + 0.5));
    }
}

// The map's airfield mark: a disc of the side's colour under a light runway.
void PaintAirfield(QPainter& painter, QPointF centre) {
    painter.save();
    painter.translate(centre);
    painter.setPen(QPen(Palette::Friendly().dark, 1.5));
    painter.setBrush(Palette::Friendly().fill);
    painter.drawEllipse(QPointF(0, 0), 9.5, 9.5);
    // The 24-unit runway, turned 35 degrees about the disc centre, reaches past the 9.5 radius
    // disc at both ends.
    painter.rotate(35.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::OffWhite());
    painter.drawRect(QRectF(-2.5, -12.0, 5.0, 24.0));
    painter.restore();
}

void PaintRoute(QPainter& painter, const std::vector<QPointF>& route) {
    PaintAirfield(painter, route.front());
    painter.setBrush(Qt::NoBrush);
    // A dark 4-pixel line under a light 2-pixel one leaves a 1-pixel dark edge on each side of the
    // route.
    painter.setPen(QPen(QColor(10, 20, 60, 200), 4.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(route.data(), static_cast<int>(route.size()));
    QPen dashes(Palette::Friendly().light, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(dashes);
    painter.drawPolyline(route.data(), static_cast<int>(route.size()));
    // Each point after the take-off gets a marker, shifted by 12 so the symbol's 24 x 24 box is
    // centred on it. The last point is the objective and the one before it the initial point. With
    // five points, points 1 and 2 are plain, 3 is initial and 4 is the objective; with two points,
    // only the objective appears.
    for (size_t i = 1; i < route.size(); ++i) {
        painter.save();
        painter.translate(route[i] - QPointF(12.0, 12.0));
        if (i + 1 == route.size()) {
            PaintObjectivePoint(painter, Palette::Friendly());
        } else if (i + 2 == route.size()) {
            PaintInitialPoint(painter, Palette::Friendly());
        } else {
            PaintPlainWaypoint(painter);
        }
        painter.restore();
    }
}

void PaintFlight(QPainter& painter, const Flight& flight) {
    for (int pass = 0; pass < 2; ++pass) {
        painter.save();
        // The shadow falls below and to the right of the aircraft.
        painter.translate(flight.centre +
                          (pass == 0 ? QPointF(9, 14) * flight.scale / 3 : QPointF()));
        // The shadow offset is added before the rotation, so it stays below and to the right
        // whatever the heading. It grows with the aircraft: (9, 14) at scale 3, (6.3, 9.8) at
        // scale 2.1.
        painter.rotate(flight.heading);
        // Rotating, then scaling, then moving the design box centre (12, 12) to the origin turns
        // the aircraft about its own centre. Positive angles turn clockwise because image y points
        // down, so heading 0 keeps the nose up.
        painter.scale(flight.scale, flight.scale);
        painter.translate(-12.0, -12.0);
        if (pass == 0) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(0, 10, 20, 90));
            painter.drawPath(AircraftPath());
        } else {
            PaintAircraft(painter, Silver());
        }
        painter.restore();
    }
}

void PaintTitle(QPainter& painter, QRect area, int titlePixels, const QString& subtitle) {
    QFont title(QStringLiteral("DejaVu Sans"));
    title.setPixelSize(titlePixels);
    title.setBold(true);
    title.setLetterSpacing(QFont::PercentageSpacing, 104);
    painter.setFont(title);
    // The box is 8 pixels taller than the font so the bottom-aligned text fits. The translucent
    // black copy, drawn 2 right and 3 down first, becomes the white title's drop shadow.
    const QRect titleBox(area.left(), area.top(), area.width(), titlePixels + 8);
    painter.setPen(QColor(0, 0, 0, 150));
    painter.drawText(titleBox.translated(2, 3), Qt::AlignLeft | Qt::AlignBottom, "Cartaval");
    painter.setPen(Qt::white);
    painter.drawText(titleBox, Qt::AlignLeft | Qt::AlignBottom, "Cartaval");
    QFont small(QStringLiteral("DejaVu Sans"));
    // A third of the title size, never under 12: 56 gives 18, 40 gives 13 and 36 gives 12.
    small.setPixelSize(std::max(12, titlePixels / 3));
    painter.setFont(small);
    painter.setPen(Palette::Friendly().light);
    painter.drawText(QRect(area.left() + 3, titleBox.bottom() + 2, area.width(), titlePixels),
                     Qt::AlignLeft | Qt::AlignTop, subtitle);
}

QImage PaintScene(const Scene& scene) {
    QImage image = RenderTerrain(scene.size, scene.terrain);
    QPainter painter;
    BeginPainter(painter, image);
    // The grid goes down before the darkening so it dims with the terrain; the route and flights
    // come after it so they stay at full brightness.
    PaintGrid(painter, scene.size);
    PaintDarkening(painter, scene.size);
    PaintRoute(painter, scene.route);
    for (const Flight& flight : scene.flights) {
        PaintFlight(painter, flight);
    }
    painter.end();
    return image;
}

void PaintFrame(QImage& image) {
    QPainter painter(&image);
    painter.setPen(QColor(12, 20, 40));
    // The rectangle ends one pixel short so its 1-pixel outline lands on the image's last row and
    // column.
    painter.drawRect(QRect(0, 0, image.width() - 1, image.height() - 1));
}

QImage DrawSplash() {
    Scene scene;
    scene.size = QSize(480, 300);
    scene.terrain = {7u, 150.0, 0.50, QPointF(0.0004, -0.0002)};
    scene.route = {{36, 46}, {120, 70}, {214, 118}, {300, 52}, {392, 92}};
    scene.flights = {{{392, 200}, 3.0, 40.0}, {{446, 248}, 2.1, 40.0}};
    QImage image = PaintScene(scene);
    QPainter painter;
    BeginPainter(painter, image);
    PaintTitle(painter, QRect(22, 196, 300, 90), 56, QString::fromUtf8("Éditeur de missions"));
    painter.end();
    PaintFrame(image);
    return image.convertToFormat(QImage::Format_RGB32);
}

QImage DrawWelcome() {
    Scene scene;
    scene.size = QSize(400, 160);
    scene.terrain = {23u, 110.0, 0.50, QPointF(0.0006, -0.0004)};
    scene.route = {{30, 30}, {112, 50}, {196, 26}, {280, 56}, {354, 32}};
    scene.flights = {{{340, 112}, 2.4, 64.0}};
    QImage image = PaintScene(scene);
    QPainter painter;
    BeginPainter(painter, image);
    PaintTitle(painter, QRect(18, 82, 280, 70), 40, QString::fromUtf8("Bienvenue · Welcome"));
    painter.end();
    PaintFrame(image);
    return image.convertToFormat(QImage::Format_RGB32);
}
// The air mission dialog's tall strip: a flight climbing out of its base, seen from above.
QImage DrawAirMission() {
    Scene scene;
    scene.size = QSize(268, 678);
    scene.terrain = {41u, 130.0, 0.46, QPointF(0.0002, 0.0006)};
    scene.route = {{214, 540}, {150, 450}, {96, 360}, {190, 260}, {120, 160}, {200, 70}};
    scene.flights = {{{96, 470}, 2.6, -30.0}, {{150, 500}, 1.9, -30.0}};
    QImage image = PaintScene(scene);
    QPainter painter;
    BeginPainter(painter, image);
    // No words beside the name: the picture serves every language.
    PaintTitle(painter, QRect(16, 572, 240, 60), 36, QString());
    painter.end();
    PaintFrame(image);
    return image.convertToFormat(QImage::Format_RGB32);
}

// A column of vehicles or ships crossing the banner, seen from the side over the terrain.
QImage DrawUnitBanner(unsigned seed, double seaLevel, bool naval) {
    Scene scene;
    scene.size = QSize(585, 256);
    scene.terrain = {seed, 120.0, seaLevel, QPointF(0.0005, -0.0003)};
    // This picture skips PaintScene, so it has no route and no flights.
    QImage image = RenderTerrain(scene.size, scene.terrain);
    QPainter painter;
    BeginPainter(painter, image);
    PaintGrid(painter, scene.size);
    PaintDarkening(painter, scene.size);
    // Four units step 66 right and 22 down from (300, 96), so the last sits at (498, 162). Ships
    // are drawn at 2.6 and tanks at 2.0, each centred on its point by the -12 shift.
    for (int i = 0; i < 4; ++i) {
        painter.save();
        painter.translate(300.0 + i * 66.0, 96.0 + i * 22.0);
        painter.scale(naval ? 2.6 : 2.0, naval ? 2.6 : 2.0);
        painter.translate(-12.0, -12.0);
        if (naval)
            PaintShip(painter, Silver());
        else
            PaintTank(painter, Silver());
        painter.restore();
    }
    PaintTitle(painter, QRect(20, 150, 300, 90), 44, QString());
    painter.end();
    PaintFrame(image);
    return image.convertToFormat(QImage::Format_RGB32);
}
} // namespace

BitmapList DrawPictures() {
    return {{BitmapId::Splash, DrawSplash()},
            {BitmapId::Welcome, DrawWelcome()},
            {BitmapId::AirMissionPicture, DrawAirMission()},
            {BitmapId::GroundMissionPicture, DrawUnitBanner(57u, 0.30, false)},
            {BitmapId::NavalMissionPicture, DrawUnitBanner(63u, 0.80, true)}};
}
