#pragma once
// The map capture: the map view's frame zoomed onto every mission (MapCapture framing), its
// 512 x 512 crop, and beside it a 256-pixel panel: the whole theater reduced to 256 x 256 with
// the crop's centre marked in red, the theater's name, and the friendly and enemy air missions.
// The area boxes are left out of the picture.
//
// It draws with the map view's own drawer, picture and back buffer, so the editor and the
// command line, given the same document, options and window size, draw the same pixels. Holds
// references only: everything given to the constructor must outlive it. The geometry it is
// given keeps the capture's framing afterwards, as the view then shows it.
#include "map/mapgeometry.h"

#include <QImage>

#include <filesystem>
#include <string>

class CAXW1Config;
class CMission;
class COrvaneDoc;
class MapFrameDrawer;
class MapPicture;
class Surface;
struct CaptureFraming;
struct MapDisplay;

class MapCapturer {
public:
    enum class Outcome {
        Written,
        TooSmall,    // the window is under 512 pixels one way: nothing done
        NoMission,   // nothing to frame: nothing done
        WriteFailed, // framed and composed, but the file could not be written
    };

    MapCapturer(MapFrameDrawer& drawer, MapPicture& picture, Surface& backBuffer,
                const COrvaneDoc& doc, const CAXW1Config& config);

    // Frames the missions in `geometry` and composes the 768 x 512 picture; `selected` (may be
    // null) is drawn with its selected icon. A null picture, `geometry` unchanged, when there is
    // no map or no mission, or when the window cannot hold the crop.
    // `display` is as it was afterwards.
    QImage Compose(MapGeometry& geometry, MapDisplay& display, const CMission* selected);

    // The whole capture into `file` (a bitmap, or PNG by its extension; replaced atomically).
    // The reason of a failed write goes to `error`.
    Outcome Capture(MapGeometry& geometry, MapDisplay& display, const CMission* selected,
                    const std::filesystem::path& file, std::string& error);

private:
    void DrawPanel(QImage& capture, const CaptureFraming& framing);

    MapFrameDrawer& drawer_;
    MapPicture& picture_;
    Surface& backBuffer_;
    const COrvaneDoc& doc_;
    const CAXW1Config& config_;
};
