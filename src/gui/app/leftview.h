#pragma once
// The mission tree, left pane of the main frame: the theater's target areas and targets and
// every air and ground mission with its waypoints, grouped by side. Follows the document's
// changes: a new or opened mission or a theater change rebuilds it, a mission or waypoint
// change touches that mission's entries only. Holds no model data: items point at the
// document's objects (read only), and a map from object to item replaces the item handles the
// model would otherwise carry. Every change the user makes here goes through the document.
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

    QTreeWidgetItem* ItemFor(const void* object) const { return items_.value(object); }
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
    // A child of `parent`, or an item of no parent yet when `parent` is null.
    QTreeWidgetItem* NewItem(QTreeWidgetItem* parent, const QString& text, ItemKind kind,
                             const void* object);
    void AddTargets();
    void AddMission(const CMission& mission, bool air);
    void AddWaypointItems(QTreeWidgetItem* missionItem, const CMission& mission);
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
};

// "WP %.2d (%s)" with the waypoint's number and command.
QString WaypointLabel(const CWaypoint& waypoint);
