/*
 * Gives the numbers that menu, toolbar and pop-up entries send as commands. They are grouped by
 * where the entries appear, and some section headings are the French menu names. Each name has its
 * own value.
 */
#pragma once
// Command numbers of the menus, toolbars and pop-up menus.

namespace CommandId {
// An unnamed enum inside the namespace lets each value be written CommandId::Name and used
// directly as an int.
enum : int {
    // Fichier
    FileNew = 57600,
    FileOpen = 57601,
    FileSave = 57603,
    FileSaveAs = 57604,
    FilePrint = 57607,
    FileRecent = 57616,
    AppExit = 57665,
    ExportForum1 = 166,
    ExportForum2 = 32793,
    PostToForum = 32800,
    // Edition
    EditUndo = 57643,
    EditRedo = 57644,
    EditCut = 57635,
    EditCopy = 57634,
    EditPaste = 57637,
    NextPane = 57680,
    PrevPane = 57681,
    // Affichage
    ViewToolbar = 59392,
    ViewStatusBar = 59393,
    ViewInfos = 59500,
    ViewWeather = 59501,
    ViewMap = 59502,
    ViewObjectives = 59503,
    // Outils
    Language = 164,
    DisplayOptions = 190,
    Installations = 189,
    UpdateOptions = 223,
    Units = 212,
    Encyclopedia = 191,
    // ?
    AppAbout = 57664,
    // Map toolbar
    ZoomMax = 32795,
    ZoomIn = 32772,
    ZoomOneToOne = 32781,
    ZoomOut = 32773,
    ZoomMin = 32796,
    NewAirMission = 32777,
    NewGroundMission = 32779,
    NewNavalMission = 32789,
    DeleteMission = 32798,
    AddWaypoints = 32785,
    UnitVisibility = 32797,
    ShowDistances = 32790,
    ShowDurations = 32792,
    ShowAirbaseNames = 32794,
    // Map pop-up menus: air mission (173), ground or naval mission (174), waypoint (186)
    MapAirEdit = 175,
    MapAirDelete = 169,
    MapAirClientFlight = 188,
    MapAirLand = 177,
    MapGroundEdit = 167,
    MapGroundDelete = 178,
    MapWaypointEdit = 180,
    MapWaypointInsert = 183,
    MapWaypointDelete = 168,
    // Mission tree pop-up menus
    TreeLocate = 153,
    TreeEdit = 154,
    TreeDelete = 231,
    TreeVisible = 227,
    TreeTargetInfo = 229,
    TreeTargetLocate = 230,
    // Plug-ins
    FirstPlugin = 40000,
    LastPlugin = 40099,
};
}
