// The frame's side of the map: the view built on a switch, its commands, the status bar panes
// it feeds, the tree's locate requests and the two dialogs that decide what the map shows.
#include "app/leftview.h"
#include "app/mainframe.h"
#include "config/axw1config.h"
#include "dialogs/missiondialogs.h"
#include "dialogs/orvaneoptionsaffichage.h"
#include "dialogs/orvaneshowhideunitsdlg.h"
#include "document/orvanedoc.h"
#include "ids/commandids.h"
#include "map/orvaneviewmap.h"
#include "platform/messageboxprompter.h"

#include <QAction>

// Null when the right view is missing or is not a map view, which is why every map command checks
// the result first.
COrvaneViewMap* CMainFrame::MapView() const {
    return qobject_cast<COrvaneViewMap*>(rightView_);
}

// Null when the theater has no picture (the user has been told why).
QWidget* CMainFrame::CreateMapView() {
    // The view reports zoom, cursor position and edit state to the frame's status bar and edit
    // buttons through these connections, so they are made before the map is loaded.
    auto* map = new COrvaneViewMap(doc_, config_, this);
    connect(map, &COrvaneViewMap::zoomChanged, this, &CMainFrame::ShowZoom);
    connect(map, &COrvaneViewMap::cursorMoved, this, &CMainFrame::ShowCoordinates);
    connect(map, &COrvaneViewMap::editStateChanged, this, &CMainFrame::UpdateMapEditActions);
    map->SetEditing(missionDialogs_.get(), prompter_.get());
    // The new view starts with the ticks the three toggle actions already carry.
    map->SetShowDistances(Action(CommandId::ShowDistances)->isChecked());
    map->SetShowDurations(Action(CommandId::ShowDurations)->isChecked());
    map->SetShowAirbaseNames(Action(CommandId::ShowAirbaseNames)->isChecked());
    if (!map->LoadMap(*prompter_)) {
        // A view whose map cannot be loaded is deleted here, and its connections to the frame go
        // with it.
        delete map;
        return nullptr;
    }
    return map;
}

void CMainFrame::AddMapCommands() {
    const std::pair<int, void (COrvaneViewMap::*)()> zooms[] = {
        {CommandId::ZoomIn, &COrvaneViewMap::ZoomIn},
        {CommandId::ZoomOut, &COrvaneViewMap::ZoomOut},
        {CommandId::ZoomOneToOne, &COrvaneViewMap::ZoomOneToOne},
        {CommandId::ZoomMax, &COrvaneViewMap::ZoomMaximum},
        {CommandId::ZoomMin, &COrvaneViewMap::ZoomMinimum},
    };
    for (const auto& [id, zoom] : zooms) {
        // The member pointer is copied into the lambda because the local array is gone once
        // AddMapCommands returns.
        router_.Add(id, [this, zoom = zoom] {
            if (COrvaneViewMap* map = MapView())
                (map->*zoom)();
        });
    }
    // The toggles keep their tick for the next map view too.
    const std::pair<int, void (COrvaneViewMap::*)(bool)> toggles[] = {
        {CommandId::ShowDistances, &COrvaneViewMap::SetShowDistances},
        {CommandId::ShowDurations, &COrvaneViewMap::SetShowDurations},
        {CommandId::ShowAirbaseNames, &COrvaneViewMap::SetShowAirbaseNames},
    };
    for (const auto& [id, set] : toggles) {
        // The tick is read from the action when the command runs, so without a map the action's
        // state is left as it is.
        router_.Add(id, [this, id = id, set = set] {
            if (COrvaneViewMap* map = MapView())
                (map->*set)(Action(id)->isChecked());
        });
    }
    const std::pair<int, MapEditMode> modes[] = {
        {CommandId::NewAirMission, MapEditMode::AddAir},
        {CommandId::NewGroundMission, MapEditMode::AddGround},
        {CommandId::NewNavalMission, MapEditMode::AddNaval},
        {CommandId::AddWaypoints, MapEditMode::AddWaypoints},
    };
    for (const auto& [id, mode] : modes) {
        router_.Add(id, [this, mode = mode] {
            if (COrvaneViewMap* map = MapView())
                map->ToggleEditMode(mode);
            // This runs even when no map is shown, so the four mode buttons are reset to unticked
            // and disabled.
            UpdateMapEditActions(); // a button clicked while it cannot act keeps no tick
        });
    }
    router_.Add(CommandId::DeleteMission, [this] {
        if (COrvaneViewMap* map = MapView())
            map->DeleteSelectedMission();
    });
    router_.Add(CommandId::UnitVisibility, [this] { ShowUnitVisibilityDialog(); });
    router_.Add(CommandId::DisplayOptions, [this] { ShowDisplayOptionsDialog(); });
}

void CMainFrame::UpdateMapEditActions() {
    const COrvaneViewMap* map = MapView();
    // With no map the mode counts as Select, which matches none of the four buttons, so none of
    // them keeps a tick.
    const MapEditMode mode = map ? map->EditMode() : MapEditMode::Select;
    const std::pair<int, MapEditMode> modes[] = {
        {CommandId::NewAirMission, MapEditMode::AddAir},
        {CommandId::NewGroundMission, MapEditMode::AddGround},
        {CommandId::NewNavalMission, MapEditMode::AddNaval},
        {CommandId::AddWaypoints, MapEditMode::AddWaypoints},
    };
    for (const auto& [id, itsMode] : modes) {
        Action(id)->setChecked(mode == itsMode);
        Action(id)->setEnabled(map && missionDialogs_ && id != CommandId::AddWaypoints);
    }
    Action(CommandId::AddWaypoints)->setEnabled(map && map->CanAddWaypoints());
    Action(CommandId::DeleteMission)->setEnabled(map && map->CanDeleteMission());
}

// Missions, waypoints and targets are centred at the largest zoom, areas at 16.
void CMainFrame::Locate(int kind, const void* object) {
    // No map can be shown when the ViewMap command is disabled, and a null object has nothing to
    // locate.
    if (!Action(CommandId::ViewMap)->isEnabled() || !object)
        return;
    // The view is switched only when the map is not already on the right.
    if (!MapView() && !SwitchToView(CommandId::ViewMap))
        return;
    COrvaneViewMap* map = MapView();
    // The caller must pass an object of the type that matches kind; any other kind falls through
    // to default and the map is left unchanged.
    switch (static_cast<CLeftView::ItemKind>(kind)) {
    case CLeftView::ItemKind::Area:
        map->LocateArea(*static_cast<const CTargetArea*>(object));
        break;
    case CLeftView::ItemKind::Target:
        map->LocateTarget(*static_cast<const CTarget*>(object));
        break;
    case CLeftView::ItemKind::Mission:
        map->LocateMission(*static_cast<const CMission*>(object));
        break;
    case CLeftView::ItemKind::Waypoint:
        map->LocateWaypoint(*static_cast<const CWaypoint*>(object));
        break;
    default:
        break;
    }
}

void CMainFrame::ShowUnitVisibilityDialog() {
    // The dialog's result is not used.
    COrvaneShowHideUnitsDlg dialog(doc_, this);
    dialog.exec();
}

// The map prepares its target icons again with the new categories and size.
void CMainFrame::ShowDisplayOptionsDialog() {
    COrvaneOptionsAffichage dialog(config_, this);
    // Only an accepted dialog notifies the document, so Cancel leaves the map's icons as they
    // were.
    if (dialog.exec() == QDialog::Accepted)
        doc_.DisplaySettingsChanged();
}
