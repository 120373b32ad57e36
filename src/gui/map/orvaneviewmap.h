#pragma once
// "Carte du théâtre d'opérations": the theater's map picture at a zoom factor, with the
// targets, areas, airbase names and every visible mission's route drawn over it. Scrolls with
// its scroll bars, zooms with the zoom commands and the mouse wheel (Ctrl for the large step),
// and tells the frame the zoom and the theater position under the mouse.
//
// Built anew each time the user switches to the map; LoadMap must succeed before it is shown
// (without a picture the user is told, message 5065, and the frame shows another view).
// Registers with the document and redraws on its changes; reads it as const. The document and
// the options must outlive the view.
//
// It is also an editor. An edit mode (the map toolbar) decides what a left click does: select
// (and drag) a mission or a waypoint, place a new air, ground or naval mission, or append
// waypoints to the selected mission. Right clicks open the pop-up menu of a mission or a
// waypoint, right drags pan, double clicks and Enter open the editing dialogs, Delete deletes.
// Every change goes through one document operation; a drag changes the model once, when the
// button is released, and until then only repaints the region it damages over the last frame.
#include "document/documentobserver.h"
#include "map/mapedit.h"
#include "map/mapframedrawer.h"
#include "map/mapgeometry.h"
#include "platform/mappicture.h"
#include "platform/surface.h"

#include <QAbstractScrollArea>

#include <QRect>

#include <memory>
#include <optional>

class CAXW1Config;
class MissionDialogs;
class QMenu;
class CTarget;
class CTargetArea;
class CWaypoint;
class COrvaneDoc;
class Prompter;

class COrvaneViewMap : public QAbstractScrollArea, public DocumentObserver {
    Q_OBJECT
public:
    COrvaneViewMap(COrvaneDoc& doc, CAXW1Config& config, QWidget* parent = nullptr);
    ~COrvaneViewMap() override;

    // Finds the picture of the document's theater (the highest level, loose or archived) and
    // loads it; false, after message 5065, when there is none.
    bool LoadMap(Prompter& prompter);

    void OnDocumentChanged(const DocumentChange& change) override;

    // Zoom commands; each redraws and tells the zoom.
    void ZoomIn();
    void ZoomOut();
    void ZoomOneToOne();
    void ZoomMaximum();
    void ZoomMinimum();
    // "Localiser" of the tree: centres on an area, a target, a mission or a waypoint.
    void LocateArea(const CTargetArea& area);
    void LocateTarget(const CTarget& target);
    void LocateMission(const CMission& mission);
    void LocateWaypoint(const CWaypoint& waypoint);

    const MapDisplay& Display() const { return display_; }
    void SetShowDistances(bool on);
    void SetShowDurations(bool on);
    void SetShowAirbaseNames(bool on);
    const MapGeometry& Geometry() const { return geometry_; }
    // The mission last clicked or located, or null; a clicked waypoint's mission is selected
    // with it. IsMissionSelected: the mission itself (not one of its waypoints) is the selection.
    const CMission* SelectedMission() const { return selected_; }
    bool IsMissionSelected() const { return selected_ && missionSelected_; }
    // The selected waypoint's place in the selected mission, or -1.
    int SelectedWaypointSlot() const { return waypointSlot_; }

    // What editing needs beyond the document: the dialogs and the questions' prompter. Without
    // them (null) the view only shows and selects. Both must outlive the view.
    void SetEditing(MissionDialogs* dialogs, Prompter* prompter);
    MapEditMode EditMode() const { return mode_; }
    // A mode button: its mode, or back to selecting when it is already on.
    void ToggleEditMode(MapEditMode mode);
    // The region the last drag move asked to repaint (empty when nothing is dragged).
    QRect DragRepaintRegion() const { return dragRepaint_; }
    // Whether the commands of the selection can run now.
    bool CanAddWaypoints() const;
    bool CanDeleteMission() const { return IsMissionSelected() && prompter_; }

    // The commands of the pop-up menus, on the selection.
    void EditSelectedMission();
    void DeleteSelectedMission();
    void MakeSelectedClientFlight();
    void LandSelectedFlight();
    void EditSelectedWaypoint();
    void InsertBeforeSelectedWaypoint();
    void DeleteSelectedWaypoint();
    // The pop-up menu of the selection (air mission, ground or naval mission, waypoint), or null
    // when nothing is selected. Its actions carry their command numbers as data; the menu is a
    // child of the view and must be destroyed before it.
    std::unique_ptr<QMenu> ContextMenu();

    // The map capture into the application folder's "screenshot.bmp" (F9, and when the frame
    // replaces the view): message 5074 when the window is too small, nothing without missions.
    // The view then shows the capture's framing. Returns whether the file was written.
    bool CaptureMap();

    // Composes the frame of the current geometry in the back buffer, as a paint does.
    void ComposeFrame();
    // The same, and a copy of the frame.
    QImage RenderFrame();

signals:
    void zoomChanged(double scale);
    // Theater coordinates under the mouse.
    void cursorMoved(double x, double y);
    // The mode, the selection or what the commands can do changed: the frame's buttons follow.
    void editStateChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void wheelEvent(QWheelEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    enum class Drag { None, Mission, Waypoint };

    void LeftClick(QPoint at);
    void PlaceNewMission(QPoint at);
    void AppendWaypoint(QPoint at);
    void SelectAt(QPoint at);
    void ClearSelection();
    void RightClick(QPoint at, QPoint global);
    void DragTo(QPoint cursor);
    void EndDrag(bool keep);
    void Pan(QPoint cursor);
    // The region the drag's feedback covers with the dragged object at `centre`.
    QRect DragDamage(ViewPoint centre) const;
    void PaintDragFeedback(QPainter& painter, const QRect& region);
    void OpenContextMenu(QPoint global);
    void SetMode(MapEditMode mode);
    void FollowMissionList(const DocumentChange& change);
    TheaterPoint TheaterAt(QPoint at) const;
    const CWaypoint* SelectedWaypoint() const;
    // After the geometry changed: the scroll bars follow it, the view redraws, the zoom shows.
    void GeometryChanged();
    void SyncScrollBars();

    COrvaneDoc& doc_;
    CAXW1Config& config_;
    MapGeometry geometry_;
    MapPicture picture_;
    Surface backBuffer_;
    Surface dragSurface_; // the last frame with the drag's feedback
    MapFrameDrawer drawer_;
    MapDisplay display_;
    const CMission* selected_ = nullptr;
    bool missionSelected_ = false;
    int waypointSlot_ = -1;
    bool syncing_ = false; // the view sets its scroll bars: no scroll of its own

    MissionDialogs* dialogs_ = nullptr;
    Prompter* prompter_ = nullptr;
    MapEditMode mode_ = MapEditMode::Select;
    bool writing_ = false;  // the view's own operation: its selection is already right
    QPoint leftClick_;      // where the left button went down
    QPoint lastRight_;      // the right drag's last point
    bool leftDown_ = false; // pressed on the map, not in a dialog or menu since
    ViewPoint grabOffset_;  // cursor less the grabbed object's centre
    Drag drag_ = Drag::None;
    ViewPoint dragCentre_;             // where the dragged object is drawn
    QRect dragDamage_;                 // what the last feedback covered
    QRect dragRepaint_;                // what the last move asked to repaint
    std::optional<ViewPoint> pending_; // a new mission waiting for its dialog, and its icon
    int pendingIcon_ = 0;
};
