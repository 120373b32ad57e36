#pragma once
// The lines the encyclopedia's list shows for one entry of the installation: a label and its
// value per line, a titled block per list (roles, loadouts, paint schemes), model texts
// converted for display. Read-only views of the catalogs' records.
#include <QStringList>

#include <string>

struct AircraftDetailsResult;
struct GroundObjectInfo;
struct NationInfo;
struct SquadronInfo;
class CTarget;
class CTargetArea;
class CTheater;

QStringList AircraftDetailLines(const std::string& type, const AircraftDetailsResult& details);
QStringList GroundObjectDetailLines(const GroundObjectInfo& object);
// `theater` is null while the theater has not been read.
QStringList TheaterDetailLines(const std::string& name, const CTheater* theater);
QStringList AreaDetailLines(const CTargetArea& area);
QStringList TargetDetailLines(const CTarget& target);
QStringList NationDetailLines(const NationInfo& nation);
QStringList SquadronDetailLines(const SquadronInfo& squadron);
