/*
 * Composes the map capture and writes it to a file. Capture first checks that the window can hold
 * the crop. Compose then frames every mission into the given geometry and redraws the view's frame
 * into the shared back buffer with the area boxes off. It copies the crop into the left of a black
 * picture, and DrawPanel fills the column to its right with the scaled theater, the crop's mark,
 * the theater name and the mission lists. The geometry keeps the new framing afterwards.
 */
#include "map/mapcapturer.h"

#include "config/axw1config.h"
#include "document/orvanedoc.h"
#include "ids/stringids.h"
#include "map/mapcapture.h"
#include "map/mapframedrawer.h"
#include "platform/imagesave.h"
#include "platform/mappens.h"
#include "platform/mappicture.h"
#include "platform/qtext.h"
#include "platform/surface.h"
#include "platform/uistrings.h"
#include "theater/theater.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

using namespace MapCapture;

// The overview is a square as wide as the panel, set at the panel's top.
constexpr int kOverviewSide = kPanelWidth;
// Opaque black in ARGB; the fill and the name's backing both use it.
constexpr QRgb kBlack = 0xFF000000u;

// The panel's texts: a plain face 12 pixels high, so that lines 14 pixels apart stay apart.
QFont PanelFont() {
    // A pixel size rather than a point size keeps the height the same whatever the screen's
    // resolution.
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    font.setWeight(QFont::Normal);
    return font;
}

// Writes `text` with its top-left corner at `at`.
void WriteAt(QPainter& painter, QPoint at, const QString& text) {
    // drawText places text by its baseline, so the ascent is added to turn the top-left corner
    // into one. For example, with an ascent of 11, text asked for at y 40 is drawn on baseline 51.
    painter.drawText(at + QPoint(0, painter.fontMetrics().ascent()), text);
}

// The crop's place on the overview: two circles around its centre, and a line through it
// across each way.
void DrawMark(QPainter& painter, QPoint centre) {
    const QColor red = FromColorRef(0x0000FF);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(red, 2));
    painter.drawEllipse(centre, 7, 7);
    painter.drawEllipse(centre, 12, 12);
    painter.setPen(QPen(red, 1));
    // The vertical line stops two pixels above the overview's bottom. The horizontal one spans
    // from the crop's right edge to the picture's last column, across the whole overview.
    painter.drawLine(centre.x(), 0, centre.x(), kOverviewSide - 2);
    painter.drawLine(kCropSide, centre.y(), kWidth - 1, centre.y());
}

// The theater's name on the overview, white on black so that it reads over any map.
void DrawTheaterName(QPainter& painter, const QString& name) {
    const QPoint at(kCropSide + kTextLeft, 2);
    const QFontMetrics metrics = painter.fontMetrics();
    // The black strip is exactly the name's advance by one line height, so it hides only the map
    // under the text.
    painter.fillRect(QRect(at, QSize(metrics.horizontalAdvance(name), metrics.height())), kBlack);
    painter.setPen(Qt::white);
    WriteAt(painter, at, name);
}

void DrawMissionLists(QPainter& painter, const COrvaneDoc& doc) {
    // The headings, lines and their colours come from CaptureMissionLines. Here they are only
    // written, one every kLineHeight pixels downward from kListTop.
    const std::vector<CaptureLine> lines = CaptureMissionLines(
        doc.Missions(), doc.PlayerFlight(), ToModel(UiString(StringId::FriendlyAirMissions)),
        ToModel(UiString(StringId::EnemyAirMissions)));
    QPoint at(kCropSide + kTextLeft, kListTop);
    for (const CaptureLine& line : lines) {
        painter.setPen(FromColorRef(line.colorRef));
        WriteAt(painter, at, FromModel(line.text));
        at.ry() += kLineHeight;
    }
}

// Puts the display's area-box flag back however the capture ends.
class AreaBoxesOff {
public:
    // The flag is saved before it is cleared, so the destructor restores the caller's value even
    // if drawing throws.
    explicit AreaBoxesOff(MapDisplay& display) : display_(display), kept_(display.showAreaBoxes) {
        display_.showAreaBoxes = false;
    }
    ~AreaBoxesOff() { display_.showAreaBoxes = kept_; }
    // Copying is deleted so that exactly one object restores the flag.
    AreaBoxesOff(const AreaBoxesOff&) = delete;
    AreaBoxesOff& operator=(const AreaBoxesOff&) = delete;

private:
    MapDisplay& display_;
    bool kept_;
};

} // namespace

// Only references are kept; nothing is drawn or framed until Compose.
MapCapturer::MapCapturer(MapFrameDrawer& drawer, MapPicture& picture, Surface& backBuffer,
                         const COrvaneDoc& doc, const CAXW1Config& config)
    : drawer_(drawer), picture_(picture), backBuffer_(backBuffer), doc_(doc), config_(config) {}

QImage MapCapturer::Compose(MapGeometry& geometry, MapDisplay& display, const CMission* selected) {
    const std::optional<MissionBox> box = MissionBoxOf(doc_.Missions());
    // Every check comes before FrameMissionBox, so a refused capture leaves the geometry
    // unchanged.
    if (!box || !geometry.HasMap() || picture_.IsNull() || !ClientHoldsCrop(geometry))
        return {};
    const CaptureFraming framing = FrameMissionBox(geometry, *box);
    {
        // The inner scope ends the guard right after the draw, so the area boxes are off only for
        // this frame.
        const AreaBoxesOff off(display);
        drawer_.Draw(backBuffer_, picture_, geometry, doc_, config_, config_.GetUnits(), display,
                     selected);
    }
    QImage capture(kWidth, kHeight, QImage::Format_RGB32);
    // Anything the copied crop does not cover stays black.
    capture.fill(kBlack);
    QPainter painter(&capture);
    // Only the kCropSide square that starts at the framing's origin is taken from the back buffer
    // and placed at the picture's top-left.
    painter.drawImage(QPoint(0, 0), backBuffer_.Image(),
                      QRect(framing.origin.x, framing.origin.y, kCropSide, kCropSide));
    // The painter is ended before DrawPanel opens its own on the same image, because a paint
    // device may be painted by only one painter at a time.
    painter.end();
    DrawPanel(capture, framing);
    return capture;
}

void MapCapturer::DrawPanel(QImage& capture, const CaptureFraming& framing) {
    QPainter painter(&capture);
    // Two columns of the crop go black too: a border between the crop and the panel.
    painter.fillRect(QRect(kCropSide - 2, 0, kPanelWidth + 2, kHeight), kBlack);
    // The aspect ratio is ignored, so the whole theater fills the square whatever its shape.
    const QImage overview = picture_.Picture().Image().scaled(
        kOverviewSide, kOverviewSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    painter.drawImage(QPoint(kCropSide, 0), overview);
    // The mark is given relative to the overview, so the crop's width is added to move it into the
    // panel.
    DrawMark(painter, QPoint(kCropSide + framing.mark.x, framing.mark.y));
    // The font is set before the name and the lists, since both are measured and written with it.
    painter.setFont(PanelFont());
    DrawTheaterName(painter, FromModel(doc_.Theater().GetName()));
    DrawMissionLists(painter, doc_);
}

MapCapturer::Outcome MapCapturer::Capture(MapGeometry& geometry, MapDisplay& display,
                                          const CMission* selected,
                                          const std::filesystem::path& file, std::string& error) {
    if (!ClientHoldsCrop(geometry))
        return Outcome::TooSmall;
    const QImage capture = Compose(geometry, display, selected);
    if (capture.isNull())
        return Outcome::NoMission;
    // Anything other than TooSmall or NoMission has already changed the geometry, whether or not
    // the write succeeds.
    return SaveImage(capture, file, error) ? Outcome::Written : Outcome::WriteFailed;
}
