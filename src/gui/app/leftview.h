#pragma once
// The mission tree, left pane of the main frame: the theater's target areas and targets and
// every air and ground mission with its waypoints, grouped by side. Follows the document's
// changes: a new or opened mission or a theater change rebuilds it, a mission or waypoint
// change touches that mission's entries only. Holds no model data: items point at the
// document's objects (read only), and a map from object to item replaces the item handles the
// model would otherwise carry. Every change the user makes here goes through the document.
//
// A large document (more than kEagerWaypoints waypoints in all) gets its waypoint items when
// their mission is first expanded, or when ItemFor asks for one of them: a rebuild then makes
// one item per mission, not one per waypoint. Missions added or replaced one at a time get
// theirs at once.
#include "document/documentobserver.h"

#include <QHash>
#include <QTreeWidget>

#include <memory>

class CMission;
class CTargetArea;
class CTarget;
class CWaypoint;
class COrvaneDoc;
class MissionDialogs;
class Prompter;
class QMenu;
class TreeColumnFit;

class CLeftView : public QTreeWidget, public DocumentObserver {
    Q_OBJECT
public:
    enum class ItemKind { Root, Group, Side, Area, Target, Mission, Waypoint };

    // Registers with `doc`, which must outlive the view.
    CLeftView(COrvaneDoc& doc, Prompter& prompter, QWidget* parent = nullptr);
    ~CLeftView() override;

    void OnDocumentChanged(const DocumentChange& change) override;
    void Rebuild();

    // The actions of the pop-up menus, on the current item.
    void EditCurrent();
    void LocateCurrent();
    void DeleteCurrent();
    void ToggleCurrentVisible();

    // The pop-up menu of `item`, or null when the item has none (root, groups, sides,
    // waypoints). Each action carries its command id as data; the actions work on the current
    // item, so the caller selects `item` first. The menu is a child of the view and must be
    // destroyed before it.
    std::unique_ptr<QMenu> ContextMenuFor(const QTreeWidgetItem* item);

    // The dialogs "Editer" opens on a mission or a waypoint item (null: "Editer" is inactive).
    // They give their result to the document, and the tree follows it. Must outlive the view.
    void SetDialogs(MissionDialogs* dialogs) { dialogs_ = dialogs; }

    static constexpr int kEagerWaypoints = 5000;

    // The item of a mission, waypoint, target area or target, or null. A waypoint item not
    // made yet is made here, with those of its mission.
    QTreeWidgetItem* ItemFor(const void* object) const;
    static ItemKind KindOf(const QTreeWidgetItem* item);
    template <class T> static const T* ObjectOf(const QTreeWidgetItem* item) {
        return static_cast<const T*>(RawObjectOf(item));
    }

signals:
    // "Localiser": the frame shows the map and centres it on the object.
    void locateRequested(CLeftView::ItemKind kind, const void* object);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    static const void* RawObjectOf(const QTreeWidgetItem* item);
    // A label changed by an edit; the column follows its width.
    void Relabel(QTreeWidgetItem* item, const QString& text);
    // The width the item delegate gives the label, as the view measures it.
    int LabelWidth(const QTreeWidgetItem& item) const;
    // A child of `parent`, or an item of no parent yet when `parent` is null.
    QTreeWidgetItem* NewItem(QTreeWidgetItem* parent, const QString& text, ItemKind kind,
                             const void* object);
    void AddTargets();
    void AddMission(const CMission& mission, bool air, bool deferWaypoints);
    void AddWaypointItems(QTreeWidgetItem* missionItem, const CMission& mission);
    // A mission item whose waypoint items wait for its first expansion.
    void DeferWaypointItems(QTreeWidgetItem* missionItem, const CMission& mission);
    void MakeDeferredWaypointItems(QTreeWidgetItem* missionItem);
    // After an edit of the mission's waypoints: made again, or deferred again.
    void RefreshWaypointItems(QTreeWidgetItem* missionItem, const CMission& mission);
    // The mission item that holds `waypoint` among its deferred items, or null.
    QTreeWidgetItem* DeferredOwnerOf(const void* waypoint) const;
    QTreeWidgetItem* SideItem(bool air, const CMission& mission) const;
    // A mission added, removed or replaced by an edited copy (`replaced` its old address).
    void FollowMissionList(const CMission* mission, const CMission* replaced);
    void RemoveItemOf(const void* object);
    void Forget(QTreeWidgetItem* item);

    COrvaneDoc& doc_;
    Prompter& prompter_;
    MissionDialogs* dialogs_ = nullptr;
    QHash<const void*, QTreeWidgetItem*> items_;
    QTreeWidgetItem* targetsGroup_ = nullptr;
    QTreeWidgetItem* airGroup_ = nullptr;
    QTreeWidgetItem* groundGroup_ = nullptr;
    QTreeWidgetItem* targetSides_[2] = {};
    QTreeWidgetItem* airSides_[2] = {};
    QTreeWidgetItem* groundSides_[2] = {};
    // Sizes the column to the shown labels without measuring each; a child of the view.
    TreeColumnFit* columnFit_ = nullptr;
};

// "WP %.2d (%s)" with the waypoint's number and command.
QString WaypointLabel(const CWaypoint& waypoint);
