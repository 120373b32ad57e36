// The map view's mouse and keyboard: selection, new missions and waypoints by edit mode,
// drags with their feedback over the last frame, right-drag panning.
#include "map/orvaneviewmap.h"

#include "dialogs/missiondialogs.h"
#include "document/orvanedoc.h"
#include "map/maphittest.h"
#include "mission/mission.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

namespace {

// The width of the legs drawn while a waypoint is dragged, and how far the repainted region
// reaches beyond them (the icon and the pen).
constexpr int kLegWidth = 2;
constexpr int kWaypointMargin = 32;
constexpr QRgb kLegColour = 0xFFFFFFFFu;

QPoint ToQt(ViewPoint p) {
    return {p.x, p.y};
}

ViewPoint ToView(QPoint p) {
    return {p.x(), p.y()};
}

} // namespace

void COrvaneViewMap::SetEditing(MissionDialogs* dialogs, Prompter* prompter) {
    dialogs_ = dialogs;
    prompter_ = prompter;
    emit editStateChanged();
}

void COrvaneViewMap::ToggleEditMode(MapEditMode mode) {
    if (mode == MapEditMode::AddWaypoints && !CanAddWaypoints())
        mode = MapEditMode::Select;
    SetMode(mode_ == mode ? MapEditMode::Select : mode);
}

void COrvaneViewMap::SetMode(MapEditMode mode) {
    mode_ = mode;
    viewport()->setCursor(mode == MapEditMode::Select ? Qt::ArrowCursor : Qt::CrossCursor);
    emit editStateChanged();
}

bool COrvaneViewMap::CanAddWaypoints() const {
    return selected_ != nullptr;
}

TheaterPoint COrvaneViewMap::TheaterAt(QPoint at) const {
    return ViewToTheater(geometry_, at.x(), at.y());
}

const CWaypoint* COrvaneViewMap::SelectedWaypoint() const {
    if (!selected_ || waypointSlot_ < 0 || waypointSlot_ >= int(selected_->Waypoints.size()))
        return nullptr;
    return selected_->Waypoints[waypointSlot_].get();
}

void COrvaneViewMap::ClearSelection() {
    selected_ = nullptr;
    missionSelected_ = false;
    waypointSlot_ = -1;
    if (mode_ == MapEditMode::AddWaypoints)
        SetMode(MapEditMode::Select);
    emit editStateChanged();
}

void COrvaneViewMap::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (!geometry_.HasMap()) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    if (event->button() == Qt::LeftButton && drag_ == Drag::None) {
        LeftClick(at);
    } else if (event->button() == Qt::RightButton) {
        if (drag_ != Drag::None)
            EndDrag(false);
        RightClick(at, event->globalPosition().toPoint());
    }
    event->accept();
}

void COrvaneViewMap::LeftClick(QPoint at) {
    leftClick_ = at;
    leftDown_ = false;
    switch (mode_) {
    case MapEditMode::AddAir:
    case MapEditMode::AddGround:
    case MapEditMode::AddNaval:
        PlaceNewMission(at);
        break;
    case MapEditMode::AddWaypoints:
        AppendWaypoint(at);
        break;
    case MapEditMode::Select:
        SelectAt(at);
        leftDown_ = true;
        break;
    }
}

// The mission shows at the point clicked while its dialog is open; OK adds it to the
// document and selects it, Cancel leaves nothing behind. One mission per click.
void COrvaneViewMap::PlaceNewMission(QPoint at) {
    std::unique_ptr<CMission> mission = NewMissionAt(mode_, TheaterAt(at));
    SetMode(MapEditMode::Select);
    if (!mission || !dialogs_)
        return;
    pending_ = ToView(at);
    pendingIcon_ = SelectedIconId(*mission);
    viewport()->update();
    const CMission* added = dialogs_->NewMission(this, std::move(mission));
    pending_.reset();
    if (added) {
        selected_ = added;
        missionSelected_ = true;
        waypointSlot_ = -1;
        emit editStateChanged();
    }
    viewport()->update();
}

// The mode stays on: every click appends one more waypoint.
void COrvaneViewMap::AppendWaypoint(QPoint at) {
    if (!selected_)
        return;
    writing_ = true;
    doc_.InsertWaypoint(selected_, int(selected_->Waypoints.size()),
                        ::AppendedWaypoint(*selected_, TheaterAt(at)));
    writing_ = false;
}

// Missions are tried before waypoints; a waypoint selects its mission with it.
void COrvaneViewMap::SelectAt(QPoint at) {
    if (const auto hit = HitTestMission(doc_.Model(), geometry_, at.x(), at.y())) {
        selected_ = hit->mission;
        missionSelected_ = true;
        waypointSlot_ = -1;
        grabOffset_ = hit->grabOffset;
    } else if (const auto wp = HitTestWaypoint(doc_.Model(), geometry_, at.x(), at.y())) {
        selected_ = wp->mission;
        missionSelected_ = false;
        waypointSlot_ = wp->slot;
        grabOffset_ = wp->grabOffset;
    } else {
        ClearSelection();
    }
    emit editStateChanged();
    viewport()->update();
}

void COrvaneViewMap::RightClick(QPoint at, QPoint global) {
    lastRight_ = at;
    const auto hit = HitTestMission(doc_.Model(), geometry_, at.x(), at.y());
    const auto wp = hit ? std::nullopt : HitTestWaypoint(doc_.Model(), geometry_, at.x(), at.y());
    if (!hit && !wp)
        return; // the right drag that may follow pans
    selected_ = hit ? hit->mission : wp->mission;
    missionSelected_ = hit.has_value();
    waypointSlot_ = hit ? -1 : wp->slot;
    emit editStateChanged();
    viewport()->update();
    OpenContextMenu(global);
}

void COrvaneViewMap::mouseMoveEvent(QMouseEvent* event) {
    if (!geometry_.HasMap()) {
        QAbstractScrollArea::mouseMoveEvent(event);
        return;
    }
    const QPoint p = event->position().toPoint();
    const TheaterPoint t = TheaterAt(p);
    emit cursorMoved(t.x, t.y);
    if (event->buttons() == Qt::LeftButton && leftDown_)
        DragTo(p);
    else if (event->buttons() == Qt::RightButton)
        Pan(p);
    event->accept();
}

void COrvaneViewMap::DragTo(QPoint cursor) {
    const bool waypoint = SelectedWaypoint() != nullptr;
    if (drag_ == Drag::None) {
        if (!(waypoint || IsMissionSelected()) ||
            (cursor - leftClick_).manhattanLength() < QApplication::startDragDistance())
            return;
        drag_ = waypoint ? Drag::Waypoint : Drag::Mission;
        // The feedback is painted over this frame until the button comes up.
        ComposeFrame();
        dragDamage_ = QRect();
    }
    dragCentre_ = {cursor.x() - grabOffset_.x, cursor.y() - grabOffset_.y};
    const QRect damage = DragDamage(dragCentre_);
    dragRepaint_ = damage.united(dragDamage_);
    viewport()->update(dragRepaint_);
    dragDamage_ = damage;
}

// A mission: its icon's box enlarged by the icon's size. A waypoint: the legs to and from it,
// with room for the icons.
QRect COrvaneViewMap::DragDamage(ViewPoint centre) const {
    if (drag_ == Drag::Mission) {
        const int w = selected_->IconWidth;
        const int h = selected_->IconHeight;
        const ViewPoint corner = IconTopLeft(centre, w, h);
        return QRect(corner.x - w, corner.y - h, 3 * w, 3 * h) & viewport()->rect();
    }
    const DragLegs legs = WaypointDragLegs(*selected_, waypointSlot_, geometry_, centre);
    const ViewRect r =
        legs.hasNext
            ? DamagedRect(geometry_, {legs.previous, legs.dragged, legs.next}, kWaypointMargin)
            : DamagedRect(geometry_, {legs.previous, legs.dragged}, kWaypointMargin);
    return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
}

// The region is restored from the last frame, then the dragged object drawn over it.
void COrvaneViewMap::PaintDragFeedback(QPainter& painter, const QRect& region) {
    if (dragSurface_.Size() != backBuffer_.Size())
        dragSurface_ = backBuffer_;
    dragSurface_.CopyFrom(backBuffer_, region);
    if (drag_ == Drag::Mission) {
        drawer_.DrawIconAt(dragSurface_, SelectedIconId(*selected_), selected_->IconWidth,
                           selected_->IconHeight, dragCentre_, region);
    } else if (const CWaypoint* w = SelectedWaypoint()) {
        const DragLegs legs = WaypointDragLegs(*selected_, waypointSlot_, geometry_, dragCentre_);
        const QPoint route[] = {ToQt(legs.previous), ToQt(legs.dragged), ToQt(legs.next)};
        dragSurface_.DrawPolyline(route, legs.hasNext ? 3 : 2, kLegColour, kLegWidth, region);
        drawer_.DrawIconAt(dragSurface_, w->IconId, w->IconWidth, w->IconHeight, dragCentre_,
                           region);
    }
    painter.drawImage(region, dragSurface_.Image(), region);
}

void COrvaneViewMap::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        leftDown_ = false;
        if (drag_ != Drag::None)
            EndDrag(true);
        else if (selected_)
            viewport()->update();
    }
    QAbstractScrollArea::mouseReleaseEvent(event);
}

// The one document operation of a drag; the altitude is kept. Without `keep` the object
// stays where it was.
void COrvaneViewMap::EndDrag(bool keep) {
    const Drag drag = drag_;
    drag_ = Drag::None;
    dragRepaint_ = QRect();
    leftDown_ = false;
    viewport()->update();
    if (!keep || !selected_)
        return;
    const TheaterPoint t = TheaterAt(ToQt(dragCentre_));
    writing_ = true;
    if (drag == Drag::Mission) {
        doc_.MoveMission(selected_, {t.x, t.y, selected_->Position.z});
    } else if (const CWaypoint* w = SelectedWaypoint()) {
        doc_.MoveWaypoint(selected_, waypointSlot_, {t.x, t.y, w->Position.z});
    }
    writing_ = false;
}

// The map follows the cursor; an axis whose picture fits the window does not scroll.
void COrvaneViewMap::Pan(QPoint cursor) {
    const QPoint by = lastRight_ - cursor;
    lastRight_ = cursor;
    if (by.isNull())
        return;
    geometry_.scrollX =
        geometry_.scrollSizes.width < geometry_.clientWidth ? 0 : geometry_.scrollX + by.x();
    geometry_.scrollY =
        geometry_.scrollSizes.height < geometry_.clientHeight ? 0 : geometry_.scrollY + by.y();
    ClampScroll(geometry_);
    GeometryChanged();
}

void COrvaneViewMap::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || mode_ != MapEditMode::Select) {
        QAbstractScrollArea::mouseDoubleClickEvent(event);
        return;
    }
    leftDown_ = false;
    if (SelectedWaypoint())
        EditSelectedWaypoint();
    else if (IsMissionSelected())
        EditSelectedMission();
    event->accept();
}

// The keyboard's way to what the mouse does on the selection.
void COrvaneViewMap::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, QPoint(), QCursor::pos());
        contextMenuEvent(&menu);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Escape:
        if (drag_ != Drag::None)
            EndDrag(false);
        else if (mode_ != MapEditMode::Select)
            SetMode(MapEditMode::Select);
        else
            break;
        return;
    case Qt::Key_Delete:
        if (SelectedWaypoint())
            DeleteSelectedWaypoint();
        else if (IsMissionSelected())
            DeleteSelectedMission();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (SelectedWaypoint())
            EditSelectedWaypoint();
        else if (IsMissionSelected())
            EditSelectedMission();
        return;
    case Qt::Key_Insert:
        InsertBeforeSelectedWaypoint();
        return;
    case Qt::Key_F9:
        CaptureMap();
        return;
    default:
        break;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

// The mouse opens its menus on the button press; this is the keyboard's menu key and
// Shift+F10, which open the selection's menu at its icon.
void COrvaneViewMap::contextMenuEvent(QContextMenuEvent* event) {
    if (event->reason() != QContextMenuEvent::Keyboard || !selected_)
        return;
    const CWaypoint* w = SelectedWaypoint();
    const Point3& at = w ? w->Position : selected_->Position;
    const ViewPoint p = TheaterToViewPixel(geometry_, at.x, at.y);
    const QPoint local =
        viewport()->rect().contains(ToQt(p)) ? ToQt(p) : viewport()->rect().center();
    OpenContextMenu(viewport()->mapToGlobal(local));
}

void COrvaneViewMap::OpenContextMenu(QPoint global) {
    if (std::unique_ptr<QMenu> menu = ContextMenu())
        menu->exec(global);
}
