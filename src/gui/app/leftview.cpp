#include "app/leftview.h"

#include "catalog/targetarea.h"
#include "catalog/theater.h"
#include "ids/commandids.h"
#include "ids/stringids.h"
#include "mission/aircraftmission.h"
#include "mission/groundmission.h"
#include "mission/orvanedoc.h"
#include "platform/documenttitle.h"
#include "platform/qtext.h"
#include "platform/uistrings.h"
#include "text/bytes.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>

namespace {
constexpr int kKindRole = Qt::UserRole;
constexpr int kObjectRole = Qt::UserRole + 1;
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
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    header()->setStretchLastSection(false);
    doc_.AddObserver(this);
    connect(this, &QTreeWidget::itemDoubleClicked, this, [this] { EditCurrent(); });
    Rebuild();
}

CLeftView::~CLeftView() {
    doc_.RemoveObserver(this);
}

void CLeftView::OnDocumentUpdate(const DocumentObserver*, int) {
    Rebuild();
}

CLeftView::ItemKind CLeftView::KindOf(const QTreeWidgetItem* item) {
    return static_cast<ItemKind>(item->data(0, kKindRole).toInt());
}

void* CLeftView::RawObjectOf(const QTreeWidgetItem* item) {
    return reinterpret_cast<void*>(item->data(0, kObjectRole).value<quintptr>());
}

QTreeWidgetItem* CLeftView::NewItem(QTreeWidgetItem* parent, const QString& text, ItemKind kind,
                                    const void* object) {
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(this);
    item->setText(0, text);
    item->setData(0, kKindRole, static_cast<int>(kind));
    item->setData(0, kObjectRole, QVariant::fromValue(reinterpret_cast<quintptr>(object)));
    if (object)
        items_.insert(object, item);
    return item;
}

// The root, the three groups and their sides; areas and targets; every mission in list order.
void CLeftView::Rebuild() {
    clear();
    items_.clear();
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
    for (const auto& m : doc_.Missions)
        AddMission(*m, dynamic_cast<CAircraftMission*>(m.get()) != nullptr);
    for (QTreeWidgetItem* item : {root, airGroup_, groundGroup_, airSides_[0], airSides_[1],
                                  groundSides_[0], groundSides_[1]})
        item->setExpanded(true);
    setCurrentItem(root);
}

void CLeftView::AddTargets() {
    for (const auto& area : doc_.Theater.GetTargetAreas()) {
        QTreeWidgetItem* side = targetSides_[area->alignment == "FRIENDLY" ? 0 : 1];
        auto* item = NewItem(side, FromModel(area->name), ItemKind::Area, area.get());
        for (const auto& target : area->targets) {
            NewItem(item, FromModel(target->type + " (" + target->category + ")"), ItemKind::Target,
                    target.get());
        }
    }
}

// After a full rebuild the side is "Alliées" only for "FRIENDLY" exactly.
void CLeftView::AddMission(CMission& mission, bool air) {
    const bool friendly = mission.Alignment == "FRIENDLY";
    QTreeWidgetItem* side = (air ? airSides_ : groundSides_)[friendly ? 0 : 1];
    auto* item = NewItem(side, FromModel(MissionDisplayName(mission)), ItemKind::Mission, &mission);
    for (const auto& wp : mission.Waypoints)
        NewItem(item, WaypointLabel(*wp), ItemKind::Waypoint, wp.get());
}

// Missions added one by one by the map and the dialogs take their side without regard to case.
QTreeWidgetItem* CLeftView::SideItem(bool air, const CMission& mission) const {
    const bool friendly = text::EqualsNoCase(mission.Alignment, "FRIENDLY");
    return (air ? airSides_ : groundSides_)[friendly ? 0 : 1];
}

void CLeftView::AddAirMission(CMission& mission) {
    auto* item = NewItem(SideItem(true, mission), FromModel(MissionDisplayName(mission)),
                         ItemKind::Mission, &mission);
    scrollToItem(item);
}

void CLeftView::AddGroundMission(CMission& mission) {
    auto* item = NewItem(SideItem(false, mission), FromModel(MissionDisplayName(mission)),
                         ItemKind::Mission, &mission);
    scrollToItem(item);
}

void CLeftView::AddWaypoint(const CMission& mission, CWaypoint& waypoint) {
    QTreeWidgetItem* parent = items_.value(&mission);
    if (!parent)
        return;
    scrollToItem(NewItem(parent, WaypointLabel(waypoint), ItemKind::Waypoint, &waypoint));
}

void CLeftView::RelabelWaypoint(const CWaypoint& waypoint) {
    if (QTreeWidgetItem* item = items_.value(&waypoint)) {
        item->setText(0, WaypointLabel(waypoint));
        scrollToItem(item);
    }
}

void CLeftView::RefreshMission(CMission& mission, bool rebuild) {
    if (!rebuild) {
        if (QTreeWidgetItem* item = items_.value(&mission)) {
            item->setText(0, FromModel(MissionDisplayName(mission)));
            scrollToItem(item);
        }
        return;
    }
    RemoveMissionItem(mission);
    const bool air = dynamic_cast<CAircraftMission*>(&mission) != nullptr;
    air ? AddAirMission(mission) : AddGroundMission(mission);
    for (const auto& wp : mission.Waypoints)
        AddWaypoint(mission, *wp);
}

void CLeftView::Forget(QTreeWidgetItem* item) {
    for (int i = 0; i < item->childCount(); ++i)
        Forget(item->child(i));
    if (const void* object = RawObjectOf(item))
        items_.remove(object);
}

void CLeftView::RemoveMissionItem(const CMission& mission) {
    if (QTreeWidgetItem* item = items_.value(&mission)) {
        Forget(item);
        delete item;
    }
}

void CLeftView::RemoveWaypointItem(const CWaypoint& waypoint) {
    if (QTreeWidgetItem* item = items_.value(&waypoint)) {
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
    bool accepted = false;
    if (kind == ItemKind::Mission && editMission) {
        auto* mission = ObjectOf<CMission>(item);
        accepted = editMission(*mission);
        if (accepted)
            item->setText(0, FromModel(MissionDisplayName(*mission)));
    } else if (kind == ItemKind::Waypoint && editWaypoint) {
        auto* waypoint = ObjectOf<CWaypoint>(item);
        accepted = editWaypoint(*ObjectOf<CMission>(item->parent()), *waypoint);
        if (accepted)
            item->setText(0, WaypointLabel(*waypoint));
    }
    if (accepted) {
        doc_.SetModified(true);
        doc_.UpdateAllViews(this, UpdateHint::Missions);
    }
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
    if (!doc_.DeleteMission(mission, prompter_, StringId::ConfirmDeleteMissionTree,
                            MissionDisplayName(*mission)))
        return;
    // This view is the sender and is not told again: it follows the change itself.
    Forget(item);
    delete item;
    doc_.UpdateAllViews(this, UpdateHint::Missions);
}

void CLeftView::ToggleCurrentVisible() {
    QTreeWidgetItem* item = currentItem();
    if (!item || KindOf(item) != ItemKind::Mission)
        return;
    auto* mission = ObjectOf<CMission>(item);
    mission->Visible = mission->Visible == 1 ? 0 : 1;
    doc_.UpdateAllViews(this, UpdateHint::Missions);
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
        edit->setEnabled(bool(editMission));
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
