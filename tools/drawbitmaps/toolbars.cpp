/*
 * Builds the two toolbar strips, each as a normal and a hot image. Strip paints each icon function
 * into its cell of a strip, Quieter mixes the hot image toward grey for the resting image, and
 * AddPair stores both under their bitmap ids, normal first. DrawToolbars returns four images: main
 * normal, main hot, map normal, map hot.
 */
#include "toolbars.h"

#include "widgets/bitmaps.h"
#include "canvas.h"
#include "ids/bitmapids.h"
#include "toolbaricons.h"

#include <map>

namespace {
using IconPainter = void (*)(QPainter&);

constexpr int kButton = ToolbarButtonSize;

// Cells keyed by their index in the strip.
using Icons = std::map<int, IconPainter>;

QImage Strip(const Icons& icons) {
    // The strip is as wide as the number of icons times the button size.
    QImage strip = NewCanvas(kButton * static_cast<int>(icons.size()), kButton);
    QPainter painter;
    BeginPainter(painter, strip);
    // std::map goes through the icons in rising index order. Each one is moved to the cell at
    // button size times its index.
    for (const auto& [index, paint] : icons) {
        painter.save();
        painter.translate(kButton * index, 0.0);
        // The clip keeps an icon's drawing inside its own cell. save and restore give the next
        // icon a fresh transform, clip, pen and brush.
        painter.setClipRect(QRectF(0, 0, kButton, kButton));
        paint(painter);
        painter.restore();
    }
    // Painting is finished before the image is returned.
    painter.end();
    return strip;
}

// The resting image: the colours a little quieter, so that the full colours of the hot image
// answer the mouse.
QImage Quieter(const QImage& hot) {
    // Non-premultiplied ARGB keeps the colour channels independent of alpha, so they can be mixed
    // without changing transparency.
    QImage normal = hot.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < normal.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(normal.scanLine(y));
        for (int x = 0; x < normal.width(); ++x) {
            const QRgb c = line[x];
            const int grey = qGray(c);
            // Three parts colour to one part grey. Pure red (255, 0, 0) has grey 87, so it becomes
            // (213, 21, 21).
            auto mix = [grey](int v) { return (v * 3 + grey) / 4; };
            line[x] = qRgba(mix(qRed(c)), mix(qGreen(c)), mix(qBlue(c)), qAlpha(c));
        }
    }
    return normal;
}

void AddPair(BitmapList& out, int normalId, int hotId, const Icons& icons) {
    // Converting once here gives the hot image and the quieter copy the same format.
    const QImage hot = Strip(icons).convertToFormat(QImage::Format_ARGB32);
    out.push_back({normalId, Quieter(hot)});
    out.push_back({hotId, hot});
}
} // namespace

BitmapList DrawToolbars() {
    using namespace MainToolbarImage;
    using namespace MapToolbarImage;
    BitmapList out;
    AddPair(out, BitmapId::MainToolbar, BitmapId::MainToolbarHot,
            {{New, PaintNewIcon},
             {Open, PaintOpenIcon},
             {Save, PaintSaveIcon},
             {Undo, PaintUndoIcon},
             {Redo, PaintRedoIcon},
             {Forum, PaintForumIcon},
             {Info, PaintInfoIcon},
             {Weather, PaintWeatherIcon},
             {Map, PaintMapIcon},
             {Objectives, PaintObjectivesIcon},
             {About, PaintAboutIcon}});
    AddPair(out, BitmapId::MapToolbar, BitmapId::MapToolbarHot,
            {{ZoomMax, PaintZoomMaxIcon},
             {ZoomIn, PaintZoomInIcon},
             {ZoomOne, PaintZoomOneIcon},
             {ZoomOut, PaintZoomOutIcon},
             {ZoomMin, PaintZoomMinIcon},
             {NewAir, PaintNewAirIcon},
             {NewGround, PaintNewGroundIcon},
             {NewNaval, PaintNewNavalIcon},
             {DeleteMission, PaintDeleteMissionIcon},
             {AddWaypoints, PaintAddWaypointsIcon},
             {Units, PaintUnitsIcon},
             {Distances, PaintDistancesIcon},
             {Durations, PaintDurationsIcon},
             {AirbaseNames, PaintAirbaseNamesIcon}});
    return out;
}
