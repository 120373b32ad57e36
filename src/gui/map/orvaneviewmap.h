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
#include "document/documentobserver.h"
#include "map/mapframedrawer.h"
#include "map/mapgeometry.h"
#include "platform/mappicture.h"
#include "platform/surface.h"

#include <QAbstractScrollArea>

#include <memory>

class CAXW1Config;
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
    // The mission the last locate chose, or null.
    const CMission* SelectedMission() const { return selected_; }

    // Composes the frame of the current geometry in the back buffer, as a paint does.
    void ComposeFrame();
    // The same, and a copy of the frame.
    QImage RenderFrame();

signals:
    void zoomChanged(double scale);
    // Theater coordinates under the mouse.
    void cursorMoved(double x, double y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void wheelEvent(QWheelEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // After the geometry changed: the scroll bars follow it, the view redraws, the zoom shows.
    void GeometryChanged();
    void SyncScrollBars();

    COrvaneDoc& doc_;
    CAXW1Config& config_;
    MapGeometry geometry_;
    MapPicture picture_;
    Surface backBuffer_;
    MapFrameDrawer drawer_;
    MapDisplay display_;
    const CMission* selected_ = nullptr;
    bool syncing_ = false; // the view sets its scroll bars: no scroll of its own
};
