// The map view's commands on its selection and the pop-up menus that offer them.
#include "map/orvaneviewmap.h"

#include "dialogs/missiondialogs.h"
#include "document/orvanedoc.h"
#include "ids/commandids.h"
#include "ids/stringids.h"
#include "mission/aircraftmission.h"
#include "mission/mission.h"
#include "platform/qtext.h"
#include "prompter.h"

#include <QMenu>

// Runs only when the mission itself is the selection, not one of its waypoints, and editing
// dialogs were given; otherwise it does nothing.
void COrvaneViewMap::EditSelectedMission() {
    if (IsMissionSelected() && dialogs_)
        dialogs_->EditMission(this, *selected_);
}

// The mission's side and name in the question, as "ENEMY Mig (2 x MiG-21)".
void COrvaneViewMap::DeleteSelectedMission() {
    // CanDeleteMission already requires the mission itself to be selected and a prompter, so the
    // document can ask its confirmation through the prompter dereferenced here.
    if (!CanDeleteMission())
        return;
    doc_.DeleteMission(selected_, *prompter_, StringId::ConfirmDeleteMissionMap,
                       selected_->Alignment + " " + MissionDisplayName(*selected_));
}

// Only an aircraft mission can become the player flight; choosing the flight that already is the
// player flight makes no document change.
void COrvaneViewMap::MakeSelectedClientFlight() {
    const auto* flight = dynamic_cast<const CAircraftMission*>(selected_);
    if (flight && doc_.PlayerFlight() != flight)
        doc_.SetPlayerFlight(flight);
}

void COrvaneViewMap::LandSelectedFlight() {
    const auto* flight = dynamic_cast<const CAircraftMission*>(selected_);
    if (flight && dialogs_)
        dialogs_->Land(this, *flight);
}

void COrvaneViewMap::EditSelectedWaypoint() {
    if (SelectedWaypoint() && dialogs_)
        dialogs_->EditWaypoint(this, *selected_, waypointSlot_);
}

// The selected waypoint stays selected in its new place, one further on.
void COrvaneViewMap::InsertBeforeSelectedWaypoint() {
    if (!SelectedWaypoint())
        return;
    // The flag marks the insert as the view's own operation while the document reports it. The
    // slot moves on only when the insert succeeded, so the same waypoint stays selected after the
    // new one is placed before it.
    writing_ = true;
    if (doc_.InsertWaypoint(selected_, waypointSlot_, InsertedWaypoint(*selected_, waypointSlot_)))
        ++waypointSlot_;
    writing_ = false;
}

void COrvaneViewMap::DeleteSelectedWaypoint() {
    if (!SelectedWaypoint() || !prompter_ ||
        !prompter_->AskDestructive(StringId::ConfirmDeleteWaypoint, {}))
        return;
    // The slot is kept aside and the selection cleared before the removal. selected_ still names
    // the mission, but missionSelected_ stays false, so afterwards neither the mission nor a
    // waypoint is the selection.
    const int slot = waypointSlot_;
    waypointSlot_ = -1;
    writing_ = true;
    doc_.RemoveWaypoint(selected_, slot);
    writing_ = false;
    emit editStateChanged();
}

std::unique_ptr<QMenu> COrvaneViewMap::ContextMenu() {
    if (!selected_)
        return nullptr;
    auto menu = std::make_unique<QMenu>(this);
    const bool editing = dialogs_ != nullptr;
    // Each action calls a member of this view when triggered, and carries its command number as
    // data so a caller can tell the actions apart.
    const auto add = [this](QMenu* to, const QString& text, int id, void (COrvaneViewMap::*run)()) {
        QAction* action = to->addAction(text, this, run);
        action->setData(id);
        return action;
    };
    // A waypoint selection gets only the waypoint menu. Insert is always enabled, Edit needs the
    // dialogs and Delete needs a prompter.
    if (SelectedWaypoint()) {
        add(menu.get(), tr("&Editer"), CommandId::MapWaypointEdit,
            &COrvaneViewMap::EditSelectedWaypoint)
            ->setEnabled(editing);
        add(menu.get(), tr("&Insérer"), CommandId::MapWaypointInsert,
            &COrvaneViewMap::InsertBeforeSelectedWaypoint);
        add(menu.get(), tr("&Supprimer"), CommandId::MapWaypointDelete,
            &COrvaneViewMap::DeleteSelectedWaypoint)
            ->setEnabled(prompter_ != nullptr);
        return menu;
    }
    // The cast decides between the air and the ground or naval menu. Both run the same members but
    // carry different command numbers.
    const auto* flight = dynamic_cast<const CAircraftMission*>(selected_);
    add(menu.get(), tr("&Editer"), flight ? CommandId::MapAirEdit : CommandId::MapGroundEdit,
        &COrvaneViewMap::EditSelectedMission)
        ->setEnabled(editing);
    add(menu.get(), tr("&Supprimer"), flight ? CommandId::MapAirDelete : CommandId::MapGroundDelete,
        &COrvaneViewMap::DeleteSelectedMission)
        ->setEnabled(prompter_ != nullptr);
    if (flight) {
        QAction* client = add(menu.get(), tr("Vol &Client"), CommandId::MapAirClientFlight,
                              &COrvaneViewMap::MakeSelectedClientFlight);
        // The check mirrors whether this flight is already the player flight; triggering it then
        // changes nothing.
        client->setCheckable(true);
        client->setChecked(doc_.PlayerFlight() == flight);
        QMenu* actions = menu->addMenu(tr("&Actions"));
        add(actions, tr("&Atterrir à..."), CommandId::MapAirLand,
            &COrvaneViewMap::LandSelectedFlight)
            ->setEnabled(editing);
    }
    return menu;
}
