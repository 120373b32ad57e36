/*
 * Lists what a flight's waypoint can target, chosen by the flight's mission type: either the
 * target areas around a point with their targets, or the air or ground missions split by side.
 * Each selectable child is mapped in choices_ to the Choice it stands for. Fill rebuilds both the
 * tree and the map and returns the child matching the flight's current objective, so the caller
 * can select it. SelectedChoice reads the map back.
 */
#include "dialogs/waypointtargettree.h"

#include "document/orvanedoc.h"
#include "ids/stringids.h"
#include "mission/aircraftmission.h"
#include "mission/groundmission.h"
#include "platform/qtext.h"
#include "platform/uistrings.h"
#include "text/bytes.h"
#include "theater/targetarea.h"

namespace {

// Tests a square, not a circle. For example, an area at (100, 100) with radius 50 holds (140, 60),
// although that point is about 56.6 away.
bool SquareHolds(const CTargetArea& area, const Point3& at) {
    return at.x >= area.positionX - area.radius && at.x <= area.positionX + area.radius &&
           at.y >= area.positionY - area.radius && at.y <= area.positionY + area.radius;
}

// Case is ignored. Any other alignment, empty included, puts the mission on the enemy side.
bool IsFriendly(const CMission& mission) {
    return text::EqualsNoCase(mission.Alignment, "FRIENDLY");
}

// Each pointer converts from the derived mission type to CMission through the range constructor.
template <class Kind> std::vector<const CMission*> AsMissions(const std::vector<Kind*>& missions) {
    return {missions.begin(), missions.end()};
}

} // namespace

CWaypointTargetTree::CWaypointTargetTree(QWidget* parent) : QTreeWidget(parent) {
    setHeaderHidden(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformRowHeights(true);
}

QTreeWidgetItem* CWaypointTargetTree::Fill(const COrvaneDoc& doc, const CAircraftMission& flight,
                                           const Point3& at) {
    // Cleared together because choices_ is keyed by item pointers that clear deletes.
    clear();
    choices_.clear();
    QTreeWidgetItem* remembered = nullptr;
    // A mission type outside all three groups leaves the tree empty and returns null.
    if (IsTargetAreaType(flight.MissionType))
        remembered = FillAreas(doc, flight, at);
    else if (IsAirObjectiveType(flight.MissionType))
        remembered = FillMissions(AsMissions(doc.AirMissions()), StringId::FriendlyAirMissions,
                                  StringId::EnemyAirMissions, false, flight);
    else if (IsGroundObjectiveType(flight.MissionType))
        remembered =
            FillMissions(AsMissions(doc.GroundMissions()), StringId::FriendlyGroundMissions,
                         StringId::EnemyGroundMissions, true, flight);
    expandAll();
    return remembered;
}

QTreeWidgetItem* CWaypointTargetTree::FillAreas(const COrvaneDoc& doc,
                                                const CAircraftMission& flight, const Point3& at) {
    QTreeWidgetItem* remembered = nullptr;
    for (const auto& area : doc.Theater().GetTargetAreas()) {
        if (!SquareHolds(*area, at))
            continue;
        auto* node = new QTreeWidgetItem(this, {FromModel(area->name)});
        // The flight's area is matched by name, ignoring case. Only targets in that area can be
        // remembered.
        const bool flightsArea = text::EqualsNoCase(area->name, flight.TargetArea);
        for (const auto& target : area->targets) {
            QTreeWidgetItem* child =
                AddChild(node, FromModel(target->type), {nullptr, target->number, area->name});
            // When several targets share the number, the first one is kept.
            if (flightsArea && target->number == flight.ObjectiveTarget && !remembered)
                remembered = child;
        }
    }
    return remembered;
}

// Two side nodes, string `friendlyId` and `enemyId`, each with its missions as children.
QTreeWidgetItem* CWaypointTargetTree::FillMissions(const std::vector<const CMission*>& missions,
                                                   int friendlyId, int enemyId, bool displayNames,
                                                   const CAircraftMission& flight) {
    QTreeWidgetItem* friendly = AddSide(friendlyId);
    QTreeWidgetItem* enemy = AddSide(enemyId);
    QTreeWidgetItem* remembered = nullptr;
    for (const CMission* mission : missions) {
        const QString label =
            FromModel(displayNames ? MissionDisplayName(*mission) : mission->Name);
        QTreeWidgetItem* child =
            AddChild(IsFriendly(*mission) ? friendly : enemy, label, {mission, 0, {}});
        // Matched by pointer identity with the flight's objective mission.
        if (mission == flight.ObjectiveMission)
            remembered = child;
    }
    return remembered;
}

QTreeWidgetItem* CWaypointTargetTree::AddSide(int stringId) {
    // Side nodes are top level and get no entry in choices_, so they can never be a choice.
    return new QTreeWidgetItem(this, {UiString(stringId)});
}

QTreeWidgetItem* CWaypointTargetTree::AddChild(QTreeWidgetItem* parent, const QString& label,
                                               Choice choice) {
    auto* child = new QTreeWidgetItem(parent, {label});
    choices_.emplace(child, std::move(choice));
    return child;
}

std::optional<CWaypointTargetTree::Choice> CWaypointTargetTree::SelectedChoice() const {
    const QList<QTreeWidgetItem*> selected = selectedItems();
    // Top-level nodes, whether areas or sides, never give a choice.
    if (selected.isEmpty() || !selected.front()->parent())
        return std::nullopt;
    const auto found = choices_.find(selected.front());
    // A choice with neither a mission nor a target number counts as none, so an area target
    // numbered 0 cannot be chosen.
    if (found == choices_.end() || (!found->second.mission && found->second.target == 0))
        return std::nullopt;
    return found->second;
}
