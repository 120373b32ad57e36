#pragma once
// Numbers of the string table entries. Messages are addressed by these numbers so that a
// translation can replace any text without touching the code.

namespace StringId {
enum : int {
    NetworkNeighbourhood = 5000,
    TargetAreas = 5001,
    AlliedGroup = 5002,
    EnemyGroup = 5003,
    AirMissionsGroup = 5004,
    GroundMissionsGroup = 5005,
    ConfirmDeleteMissionTree = 5006,
    ZoomWord = 5007,
    NewVersionAvailable = 5008,
    InstallPathNeeded = 5009,
    UnitMetre = 5010,
    UnitKilometre = 5011,
    UnitNauticalMile = 5012,
    UnitMetrePerSecond = 5013,
    UnitKilometrePerHour = 5014,
    UnitMilePerHour = 5015,
    UnitKnot = 5016,
    UnitFoot = 5017,
    AircraftDetailsError = 5023,
    PleaseWait = 5033,
    TheaterNotInstalled = 5043,
    ObjectiveNotSpecified = 5044,
    ObjectiveMissing = 5045,
    ClientFlightNeeded = 5046,
    FileComment = 5047,
    BadStartDate = 5063,
    BadStartTime = 5064,
    ConfirmDeleteMissionMap = 5067,
    PluginsMenu = 5068,
    ObjectiveLostOnSave = 5069,
    ProductName = 5070,
    ProductVersion = 5071,
    UntitledMission = 5072,
    TheaterNotLoaded = 5073,
    CaptureTooSmall = 5074,
    // The editor's own messages, beyond the inherited table.
    CannotOpenFile = 5900,
    CannotSaveFile = 5901,
    SaveChanges = 5902,
    RepeatedSections = 5903,
};
}
