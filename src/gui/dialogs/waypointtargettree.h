#pragma once
// "Cibles disponibles" of the air waypoint dialog: what a flight may aim at, chosen by its
// mission type (case ignored).
// - STRIKE, RECON, SEAD: every target area of the theater whose square (centre ± radius on
//   both axes, bounds included) holds the waypoint, with its targets as children, each
//   labelled with its type and carrying its number;
// - SWEEP, CAP, ESCORT, INTERCEPT: the air missions (the flight itself among them) under
//   "Missions aériennes alliées" or "... ennemies";
// - CAS, ANTI_SHIP, ARMED_RECON: the ground missions under "Missions terrestres alliées" or
//   "... ennemies", labelled with their display name;
// - any other type: nothing.
//
// Mission nodes carry the document's missions by address: the document must keep them for as
// long as the tree shows them (the dialog that owns the tree is modal).
#include <QTreeWidget>

#include <vector>

#include <optional>
#include <string>
#include <unordered_map>

class CAircraftMission;
class CMission;
class COrvaneDoc;
struct Point3;

class CWaypointTargetTree : public QTreeWidget {
    Q_OBJECT
public:
    // What a child node stands for: a mission, or a target number within an area.
    struct Choice {
        const CMission* mission = nullptr;
        int target = 0;
        std::string area;
    };

    explicit CWaypointTargetTree(QWidget* parent = nullptr);

    // Empties the tree and fills it for `flight` at the waypoint position `at`. Returns the
    // node of the flight's current objective (TargetArea and ObjectiveTarget, or
    // ObjectiveMission), or null when none is listed.
    QTreeWidgetItem* Fill(const COrvaneDoc& doc, const CAircraftMission& flight, const Point3& at);

    // The selected node's value, when a child node carrying one is selected; a top-level node
    // (an area, a side) or no selection gives nothing.
    std::optional<Choice> SelectedChoice() const;

private:
    QTreeWidgetItem* FillAreas(const COrvaneDoc& doc, const CAircraftMission& flight,
                               const Point3& at);
    // Air missions labelled by Name, ground missions by MissionDisplayName (`displayNames`).
    QTreeWidgetItem* FillMissions(const std::vector<const CMission*>& missions, int friendlyId,
                                  int enemyId, bool displayNames, const CAircraftMission& flight);
    QTreeWidgetItem* AddSide(int stringId);
    QTreeWidgetItem* AddChild(QTreeWidgetItem* parent, const QString& label, Choice choice);

    std::unordered_map<const QTreeWidgetItem*, Choice> choices_;
};
