#include "map/orvaneviewmap.h"

#include "config/axw1config.h"
#include "document/orvanedoc.h"
#include "ids/stringids.h"
#include "map/mapcapturer.h"
#include "map/mapimagefile.h"
#include "map/maplocate.h"
#include "map/mapzoom.h"
#include "mission/mission.h"
#include "platform/messageboxprompter.h"
#include "prompter.h"
#include "theater/theater.h"
#include "widgets/modelpath.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

COrvaneViewMap::COrvaneViewMap(COrvaneDoc& doc, CAXW1Config& config, QWidget* parent)
    : QAbstractScrollArea(parent), doc_(doc), config_(config) {
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);
    // The frame is composed whole; the widget need not clear its background first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    display_.targetsIconSizePercent = config_.GetTargetsIconSizePercent();
    doc_.AddObserver(this);
}

COrvaneViewMap::~COrvaneViewMap() {
    doc_.RemoveObserver(this);
}

// An archived picture is extracted into the application folder and removed once loaded.
bool COrvaneViewMap::LoadMap(Prompter& prompter) {
    const CTheater& theater = doc_.Theater();
    const auto file = MapImageFile::Find(theater, config_.GetInstallPath(), config_.GetAppFolder());
    if (!file || !picture_.Load(QString::fromStdString(file->Path().string()))) {
        prompter.Message(StringId::MapNotShown, {theater.GetTileNameFormat()});
        return false;
    }
    const QSize client = viewport()->size();
    geometry_ = LoadedMapGeometry(picture_.Width(), picture_.Height(), theater.GetWidth(),
                                  theater.GetHeight(), client.width(), client.height());
    GeometryChanged();
    return true;
}

void COrvaneViewMap::OnDocumentChanged(const DocumentChange& change) {
    switch (change.kind) {
    case ChangeKind::Header:
    case ChangeKind::MissionData:
    case ChangeKind::Weather:
        return; // nothing the map shows
    case ChangeKind::Everything:
        ClearSelection();
        drawer_.ForgetLabels(nullptr);
        break;
    case ChangeKind::MissionList:
        FollowMissionList(change);
        drawer_.ForgetLabels(nullptr);
        break;
    case ChangeKind::Mission:
        // A selected mission that was hidden is no longer selected.
        if (selected_ && selected_->Visible != 1)
            ClearSelection();
        drawer_.ForgetLabels(change.mission); // its first leg starts at its position
        break;
    case ChangeKind::Waypoints:
        // Someone else's insertion or removal moves the waypoints under the selection.
        if (change.mission == selected_ && !writing_ && waypointSlot_ >= 0) {
            waypointSlot_ = -1;
            emit editStateChanged();
        }
        drawer_.ForgetLabels(change.mission);
        break;
    case ChangeKind::Waypoint:
        drawer_.ForgetLabels(change.mission);
        break;
    case ChangeKind::Display:
        display_.targetsIconSizePercent = config_.GetTargetsIconSizePercent();
        drawer_.ForgetIcons();
        drawer_.ForgetLabels(nullptr); // the distance unit may have changed
        break;
    default:
        break;
    }
    viewport()->update();
}

// An edited copy takes over the selection of the mission it replaced (its waypoint too while
// it still has one in that place); a removed mission is no longer selected.
void COrvaneViewMap::FollowMissionList(const DocumentChange& change) {
    if (change.replaced && selected_ == change.replaced) {
        selected_ = change.mission;
        if (waypointSlot_ >= int(selected_->Waypoints.size()))
            waypointSlot_ = -1;
        emit editStateChanged();
    } else if (!change.replaced && selected_ == change.mission &&
               doc_.Model().IndexOf(selected_) < 0) {
        ClearSelection();
    }
}

void COrvaneViewMap::ZoomIn() {
    if (ZoomStepIn(geometry_, MapZoom::kSmallStep))
        GeometryChanged();
}

void COrvaneViewMap::ZoomOut() {
    if (ZoomStepOut(geometry_, MapZoom::kSmallStep))
        GeometryChanged();
}

void COrvaneViewMap::ZoomOneToOne() {
    ::ZoomOneToOne(geometry_);
    GeometryChanged();
}

void COrvaneViewMap::ZoomMaximum() {
    ::ZoomMaximum(geometry_);
    GeometryChanged();
}

void COrvaneViewMap::ZoomMinimum() {
    ::ZoomMinimum(geometry_);
    GeometryChanged();
}

void COrvaneViewMap::LocateArea(const CTargetArea& area) {
    ::LocateArea(geometry_, area);
    GeometryChanged();
}

void COrvaneViewMap::LocateTarget(const CTarget& target) {
    ::LocateTarget(geometry_, target);
    GeometryChanged();
}

void COrvaneViewMap::LocateMission(const CMission& mission) {
    selected_ = &mission;
    missionSelected_ = true;
    waypointSlot_ = -1;
    emit editStateChanged();
    ::LocateMission(geometry_, mission);
    GeometryChanged();
}

void COrvaneViewMap::LocateWaypoint(const CWaypoint& waypoint) {
    ::LocateWaypoint(geometry_, waypoint);
    GeometryChanged();
}

void COrvaneViewMap::SetShowDistances(bool on) {
    display_.showDistances = on;
    viewport()->update();
}

void COrvaneViewMap::SetShowDurations(bool on) {
    display_.showDurations = on;
    viewport()->update();
}

void COrvaneViewMap::SetShowAirbaseNames(bool on) {
    display_.showAirbaseNames = on;
    viewport()->update();
}

// A failed write is only logged: the capture also runs unasked when the view closes, where a
// box would interrupt the switch to the next view.
bool COrvaneViewMap::CaptureMap() {
    if (!geometry_.HasMap())
        return false;
    MapCapturer capturer(drawer_, picture_, backBuffer_, doc_, config_);
    std::string error;
    const auto outcome = capturer.Capture(geometry_, display_, selected_,
                                          config_.GetAppFolder() / "screenshot.bmp", error);
    if (outcome == MapCapturer::Outcome::TooSmall)
        MessageBoxPrompter(this).Warn(StringId::CaptureTooSmall);
    if (outcome == MapCapturer::Outcome::WriteFailed)
        qWarning("Screenshot error: %s", error.c_str());
    if (outcome == MapCapturer::Outcome::Written || outcome == MapCapturer::Outcome::WriteFailed)
        GeometryChanged();
    return outcome == MapCapturer::Outcome::Written;
}

void COrvaneViewMap::ComposeFrame() {
    if (!geometry_.HasMap())
        return;
    drawer_.Draw(backBuffer_, picture_, geometry_, doc_, config_, config_.GetUnits(), display_,
                 selected_);
}

QImage COrvaneViewMap::RenderFrame() {
    ComposeFrame();
    return backBuffer_.Image().copy(0, 0, geometry_.clientWidth, geometry_.clientHeight);
}

// While something is dragged the last frame stays: only the damaged region is restored
// from it and the feedback drawn over.
void COrvaneViewMap::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    if (!geometry_.HasMap()) {
        painter.fillRect(viewport()->rect(), QColor::fromRgb(MapFrameDrawer::kBackground));
        return;
    }
    if (drag_ != Drag::None) {
        PaintDragFeedback(painter, event->rect());
        return;
    }
    ComposeFrame();
    // A new mission waiting for its dialog shows where it was placed.
    if (pending_)
        drawer_.DrawIconAt(backBuffer_, pendingIcon_, 24, 24, *pending_, viewport()->rect());
    backBuffer_.PresentTo(painter, QPoint(0, 0), viewport()->size());
}

void COrvaneViewMap::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    geometry_.clientWidth = viewport()->width();
    geometry_.clientHeight = viewport()->height();
    ClampScroll(geometry_);
    SyncScrollBars();
}

void COrvaneViewMap::scrollContentsBy(int, int) {
    if (syncing_)
        return;
    geometry_.scrollX = horizontalScrollBar()->value();
    geometry_.scrollY = verticalScrollBar()->value();
    if (drag_ != Drag::None)
        ComposeFrame();
    viewport()->update();
}

// The wheel zooms, keeping the window's centre in place; it does not scroll as well.
void COrvaneViewMap::wheelEvent(QWheelEvent* event) {
    const int delta = event->angleDelta().y();
    if (delta == 0) {
        event->ignore();
        return;
    }
    const double step = WheelZoomStep(event->modifiers() == Qt::ControlModifier &&
                                      event->buttons() == Qt::NoButton);
    const bool zoomed = delta > 0 ? ZoomStepIn(geometry_, step) : ZoomStepOut(geometry_, step);
    if (zoomed)
        GeometryChanged();
    event->accept();
}

void COrvaneViewMap::GeometryChanged() {
    if (drag_ != Drag::None)
        ComposeFrame(); // the feedback goes over a frame of the new geometry
    SyncScrollBars();
    viewport()->update();
    emit zoomChanged(geometry_.scale);
}

void COrvaneViewMap::SyncScrollBars() {
    syncing_ = true;
    const auto sync = [](QScrollBar* bar, int size, int client, int value) {
        bar->setRange(0, std::max(0, size - client));
        bar->setPageStep(client);
        bar->setSingleStep(std::max(1, client / 20));
        bar->setValue(value);
    };
    sync(horizontalScrollBar(), geometry_.scrollSizes.width, geometry_.clientWidth,
         geometry_.scrollX);
    sync(verticalScrollBar(), geometry_.scrollSizes.height, geometry_.clientHeight,
         geometry_.scrollY);
    syncing_ = false;
}
