#include "app/leftview.h"
#include "app/treecolumnfit.h"

#include "dialogs/missiondialogs.h"

#include "document/orvanedoc.h"
#include "ids/commandids.h"
#include "ids/stringids.h"
#include "mission/aircraftmission.h"
#include "mission/groundmission.h"
#include "mission/waypoint.h"
#include "platform/documenttitle.h"
#include "platform/qtext.h"
#include "platform/uistrings.h"
#include "text/bytes.h"
#include "theater/targetarea.h"
#include "theater/theater.h"

#include <QContextMenuEvent>

#include <QKeyEvent>
#include <QMenu>
#include <algorithm>

namespace {
constexpr int kKindRole = Qt::UserRole;
constexpr int kObjectRole = Qt::UserRole + 1;
// Set on a mission item whose waypoint items are not made yet.
constexpr int kDeferredRole = Qt::UserRole + 2;
} // namespace

QString WaypointLabel(const CWaypoint& waypoint) {
    return QStringLiteral("WP %1 (%2)")
        .arg(waypoint.Number, 2, 10, QLatin1Char('0'))
        .arg(FromModel(waypoint.Command));
}

CLeftView::CLeftView(COrvaneDoc& doc, Prompter& prompter, QWidget* parent)
    : QTreeWidget(parent), doc_(doc), prompter_(prompter) {
    setHeaderHidden(true);
    setRootIsDecorated(true);
    setUniformRowHeights(true);
    // Long labels scroll sideways instead of being cut.
    setTextElideMode(Qt::ElideNone);
    columnFit_ =
        new TreeColumnFit(*this, [this](const QTreeWidgetItem& item) { return LabelWidth(item); });
    doc_.AddObserver(this);
    connect(this, &QTreeWidget::itemDoubleClicked, this, [this] { EditCurrent(); });
    connect(this, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) {
        MakeDeferredWaypointItems(item);
        columnFit_->Fit();
    });
    connect(this, &QTreeWidget::itemCollapsed, this, [this] { columnFit_->Fit(); });
    Rebuild();
}

CLeftView::~CLeftView() {
    doc_.RemoveObserver(this);
}

void CLeftView::OnDocumentChanged(const DocumentChange& change) {
    switch (change.kind) {
    case ChangeKind::Everything:
    case ChangeKind::Theater:
        Rebuild();
        break;
    case ChangeKind::MissionList:
        FollowMissionList(change.mission, change.replaced);
        break;
    case ChangeKind::Mission:
        if (QTreeWidgetItem* item = items_.value(change.mission))
            Relabel(item, FromModel(MissionDisplayName(*change.mission)));
        break;
    case ChangeKind::Waypoints:
        if (QTreeWidgetItem* item = items_.value(change.mission)) {
            RefreshWaypointItems(item, *change.mission);
            columnFit_->Fit();
        }
        break;
    case ChangeKind::Waypoint: {
        const auto& waypoints = change.mission->Waypoints;
        if (change.waypoint >= 0 && change.waypoint < static_cast<int>(waypoints.size())) {
            const CWaypoint& w = *waypoints[change.waypoint];
            if (QTreeWidgetItem* item = items_.value(&w))
                Relabel(item, WaypointLabel(w));
        }
        break;
    }
    default:
        break;
    }
}

CLeftView::ItemKind CLeftView::KindOf(const QTreeWidgetItem* item) {
    return static_cast<ItemKind>(item->data(0, kKindRole).toInt());
}

const void* CLeftView::RawObjectOf(const QTreeWidgetItem* item) {
    return reinterpret_cast<const void*>(item->data(0, kObjectRole).value<quintptr>());
}

QTreeWidgetItem* CLeftView::NewItem(QTreeWidgetItem* parent, const QString& text, ItemKind kind,
                                    const void* object) {
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem;
    item->setText(0, text);
    item->setData(0, kKindRole, static_cast<int>(kind));
    item->setData(0, kObjectRole, QVariant::fromValue(reinterpret_cast<quintptr>(object)));
    if (object)
        items_.insert(object, item);
    return item;
}

// Moves and visibility changes tell of a mission or waypoint too; their labels stay as they were.
void CLeftView::Relabel(QTreeWidgetItem* item, const QString& text) {
    if (item->text(0) == text)
        return;
    item->setText(0, text);
    columnFit_->Fit();
}

int CLeftView::LabelWidth(const QTreeWidgetItem& item) const {
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QModelIndex index = indexFromItem(&item);
    return itemDelegateForIndex(index)->sizeHint(option, index).width();
}

QTreeWidgetItem* CLeftView::ItemFor(const void* object) const {
    if (QTreeWidgetItem* item = items_.value(object))
        return item;
    QTreeWidgetItem* owner = DeferredOwnerOf(object);
    if (!owner)
        return nullptr;
    // What the tree shows does not change: the items it would make on expansion are made now.
    const_cast<CLeftView*>(this)->MakeDeferredWaypointItems(owner);
    return items_.value(object);
}

// The root, the three groups and their sides; areas and targets; every mission in list order.
// The tree is built apart from the view and handed to it whole, in one insertion.
void CLeftView::Rebuild() {
    clear();
    items_.clear();
    size_t waypoints = 0;
    for (const auto& m : doc_.Missions())
        waypoints += m->Waypoints.size();
    const bool defer = waypoints > kEagerWaypoints;
    auto* root = NewItem(nullptr, DocumentTitle(doc_), ItemKind::Root, nullptr);
    auto sides = [this](QTreeWidgetItem* group, QTreeWidgetItem*(&out)[2]) {
        out[0] = NewItem(group, UiString(StringId::AlliedGroup), ItemKind::Side, nullptr);
        out[1] = NewItem(group, UiString(StringId::EnemyGroup), ItemKind::Side, nullptr);
    };
    targetsGroup_ = NewItem(root, UiString(StringId::TargetAreas), ItemKind::Group, nullptr);
    sides(targetsGroup_, targetSides_);
    AddTargets();
    airGroup_ = NewItem(root, UiString(StringId::AirMissionsGroup), ItemKind::Group, nullptr);
    sides(airGroup_, airSides_);
    groundGroup_ = NewItem(root, UiString(StringId::GroundMissionsGroup), ItemKind::Group, nullptr);
    sides(groundGroup_, groundSides_);
    for (const auto& m : doc_.Missions())
        AddMission(*m, m->AsFlight() != nullptr, defer);
    addTopLevelItem(root);
    for (QTreeWidgetItem* item : {root, airGroup_, groundGroup_, airSides_[0], airSides_[1],
                                  groundSides_[0], groundSides_[1]})
        item->setExpanded(true);
    columnFit_->Fit();
    setCurrentItem(root);
}

void CLeftView::AddTargets() {
    for (const auto& area : doc_.Theater().GetTargetAreas()) {
        QTreeWidgetItem* side = targetSides_[area->alignment == "FRIENDLY" ? 0 : 1];
        auto* item = NewItem(side, FromModel(area->name), ItemKind::Area, area.get());
        for (const auto& target : area->targets) {
            NewItem(item, FromModel(target->type + " (" + target->category + ")"), ItemKind::Target,
                    target.get());
        }
    }
}

// After a full rebuild the side is "Alliées" only for "FRIENDLY" exactly.
void CLeftView::AddMission(const CMission& mission, bool air, bool deferWaypoints) {
    const bool friendly = mission.Alignment == "FRIENDLY";
    QTreeWidgetItem* side = (air ? airSides_ : groundSides_)[friendly ? 0 : 1];
    auto* item = NewItem(side, FromModel(MissionDisplayName(mission)), ItemKind::Mission, &mission);
    if (deferWaypoints)
        DeferWaypointItems(item, mission);
    else
        AddWaypointItems(item, mission);
}

// Made apart and added in one call: one insertion into the view, not one per waypoint.
void CLeftView::AddWaypointItems(QTreeWidgetItem* missionItem, const CMission& mission) {
    QList<QTreeWidgetItem*> children;
    children.reserve(static_cast<qsizetype>(mission.Waypoints.size()));
    for (const auto& wp : mission.Waypoints)
        children << NewItem(nullptr, WaypointLabel(*wp), ItemKind::Waypoint, wp.get());
    missionItem->addChildren(children);
}

// The expansion mark shows that waypoints are there to be made.
void CLeftView::DeferWaypointItems(QTreeWidgetItem* missionItem, const CMission& mission) {
    if (mission.Waypoints.empty())
        return;
    missionItem->setData(0, kDeferredRole, true);
    missionItem->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
}

void CLeftView::MakeDeferredWaypointItems(QTreeWidgetItem* missionItem) {
    if (!missionItem || !missionItem->data(0, kDeferredRole).toBool())
        return;
    missionItem->setData(0, kDeferredRole, QVariant());
    missionItem->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
    AddWaypointItems(missionItem, *ObjectOf<CMission>(missionItem));
}

void CLeftView::RefreshWaypointItems(QTreeWidgetItem* missionItem, const CMission& mission) {
    const bool deferred = missionItem->data(0, kDeferredRole).toBool();
    for (QTreeWidgetItem* child : missionItem->takeChildren()) {
        Forget(child);
        delete child;
    }
    missionItem->setData(0, kDeferredRole, QVariant());
    missionItem->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
    if (deferred)
        DeferWaypointItems(missionItem, mission);
    else
        AddWaypointItems(missionItem, mission);
}

// Searched only when the waypoint has no item: among the missions whose items wait.
QTreeWidgetItem* CLeftView::DeferredOwnerOf(const void* waypoint) const {
    for (const auto& m : doc_.Missions()) {
        for (const auto& wp : m->Waypoints) {
            if (wp.get() != waypoint)
                continue;
            QTreeWidgetItem* item = items_.value(m.get());
            return item && item->data(0, kDeferredRole).toBool() ? item : nullptr;
        }
    }
    return nullptr;
}

// Missions added one by one by the map and the dialogs take their side without regard to case.
QTreeWidgetItem* CLeftView::SideItem(bool air, const CMission& mission) const {
    const bool friendly = text::EqualsNoCase(mission.Alignment, "FRIENDLY");
    return (air ? airSides_ : groundSides_)[friendly ? 0 : 1];
}

// A removed mission is only an address here: its items go, nothing of it is read. A mission
// added or replaced gets its entry again, in its side's place (a replaced one keeps its row
// when it stays on its side).
void CLeftView::FollowMissionList(const CMission* mission, const CMission* replaced) {
    const auto& missions = doc_.Missions();
    const bool present = std::any_of(missions.begin(), missions.end(),
                                     [mission](const auto& m) { return m.get() == mission; });
    QTreeWidgetItem* old = replaced ? items_.value(replaced) : nullptr;
    if (!present) {
        RemoveItemOf(mission);
        columnFit_->Fit();
        return;
    }
    const bool air = dynamic_cast<const CAircraftMission*>(mission) != nullptr;
    QTreeWidgetItem* side = SideItem(air, *mission);
    const int row = old && old->parent() == side ? side->indexOfChild(old) : side->childCount();
    if (replaced)
        RemoveItemOf(replaced);
    auto* item =
        NewItem(nullptr, FromModel(MissionDisplayName(*mission)), ItemKind::Mission, mission);
    side->insertChild(row, item);
    AddWaypointItems(item, *mission);
    columnFit_->Fit();
    scrollToItem(item);
}

void CLeftView::Forget(QTreeWidgetItem* item) {
    for (int i = 0; i < item->childCount(); ++i)
        Forget(item->child(i));
    if (const void* object = RawObjectOf(item))
        items_.remove(object);
}

void CLeftView::RemoveItemOf(const void* object) {
    if (QTreeWidgetItem* item = items_.value(object)) {
        Forget(item);
        delete item;
    }
}

// Mission items are at level 3 under a mission group; waypoints at level 4.
void CLeftView::EditCurrent() {
    QTreeWidgetItem* item = currentItem();
    if (!item)
        return;
    const ItemKind kind = KindOf(item);
    if (!dialogs_)
        return;
    if (kind == ItemKind::Mission)
        dialogs_->EditMission(this, *ObjectOf<CMission>(item));
    else if (kind == ItemKind::Waypoint)
        dialogs_->EditWaypoint(this, *ObjectOf<CMission>(item->parent()),
                               item->parent()->indexOfChild(item));
}

void CLeftView::LocateCurrent() {
    QTreeWidgetItem* item = currentItem();
    if (!item)
        return;
    const ItemKind kind = KindOf(item);
    if (kind == ItemKind::Mission || kind == ItemKind::Waypoint || kind == ItemKind::Area ||
        kind == ItemKind::Target)
        emit locateRequested(kind, RawObjectOf(item));
}

void CLeftView::DeleteCurrent() {
    QTreeWidgetItem* item = currentItem();
    if (!item || KindOf(item) != ItemKind::Mission)
        return;
    const CMission* mission = ObjectOf<CMission>(item);
    // The document tells this view, which then drops the item.
    doc_.DeleteMission(mission, prompter_, StringId::ConfirmDeleteMissionTree,
                       MissionDisplayName(*mission));
}

void CLeftView::ToggleCurrentVisible() {
    QTreeWidgetItem* item = currentItem();
    if (!item || KindOf(item) != ItemKind::Mission)
        return;
    const CMission* mission = ObjectOf<CMission>(item);
    doc_.SetMissionVisible(mission, mission->Visible != 1);
}

// The menu of a mission, or of a target area or target; none for the other items.
std::unique_ptr<QMenu> CLeftView::ContextMenuFor(const QTreeWidgetItem* item) {
    if (!item || !item->parent() || !item->parent()->parent())
        return nullptr;
    auto menu = std::make_unique<QMenu>(this);
    auto add = [&menu](const QString& text, int id) {
        QAction* action = menu->addAction(text);
        action->setData(id);
        return action;
    };
    const ItemKind kind = KindOf(item);
    if (kind == ItemKind::Mission) {
        QAction* edit = add(tr("&Editer"), CommandId::TreeEdit);
        edit->setEnabled(dialogs_ != nullptr);
        connect(edit, &QAction::triggered, this, &CLeftView::EditCurrent);
        connect(add(tr("&Localiser"), CommandId::TreeLocate), &QAction::triggered, this,
                &CLeftView::LocateCurrent);
        connect(add(tr("&Supprimer"), CommandId::TreeDelete), &QAction::triggered, this,
                &CLeftView::DeleteCurrent);
        QAction* visible = add(tr("&Visible"), CommandId::TreeVisible);
        visible->setCheckable(true);
        visible->setChecked(ObjectOf<CMission>(item)->Visible == 1);
        connect(visible, &QAction::triggered, this, &CLeftView::ToggleCurrentVisible);
    } else if (kind == ItemKind::Area || kind == ItemKind::Target) {
        // "Informations" has no action attached.
        add(tr("&Informations"), CommandId::TreeTargetInfo)->setEnabled(false);
        connect(add(tr("&Localiser"), CommandId::TreeTargetLocate), &QAction::triggered, this,
                &CLeftView::LocateCurrent);
    } else {
        return nullptr;
    }
    return menu;
}

// A right click selects the item under the mouse, whatever it is, before any menu shows. The
// event comes from the viewport: its position is in viewport coordinates already.
void CLeftView::contextMenuEvent(QContextMenuEvent* event) {
    const bool mouse = event->reason() == QContextMenuEvent::Mouse;
    QTreeWidgetItem* item = mouse ? itemAt(event->pos()) : currentItem();
    if (!item)
        return;
    setCurrentItem(item);
    const std::unique_ptr<QMenu> menu = ContextMenuFor(item);
    if (!menu)
        return;
    const QPoint at =
        mouse ? event->globalPos() : viewport()->mapToGlobal(visualItemRect(item).bottomLeft());
    menu->exec(at);
}

// Keyboard paths: Enter edits, Delete deletes a mission, Shift+F10 opens the pop-up menu as
// the Menu key does.
void CLeftView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, QPoint(), QCursor::pos());
        contextMenuEvent(&menu);
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        EditCurrent();
        return;
    }
    if (event->key() == Qt::Key_Delete) {
        DeleteCurrent();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}
