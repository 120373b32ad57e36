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

bool SquareHolds(const CTargetArea& area, const Point3& at) {
    return at.x >= area.positionX - area.radius && at.x <= area.positionX + area.radius &&
           at.y >= area.positionY - area.radius && at.y <= area.positionY + area.radius;
}

bool IsFriendly(const CMission& mission) {
    return text::EqualsNoCase(mission.Alignment, "FRIENDLY");
}

} // namespace

CWaypointTargetTree::CWaypointTargetTree(QWidget* parent) : QTreeWidget(parent) {
    setHeaderHidden(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformRowHeights(true);
}

QTreeWidgetItem* CWaypointTargetTree::Fill(const COrvaneDoc& doc, const CAircraftMission& flight,
                                           const Point3& at) {
    clear();
    choices_.clear();
    QTreeWidgetItem* remembered = nullptr;
    if (IsTargetAreaType(flight.MissionType))
        remembered = FillAreas(doc, flight, at);
    else if (IsAirObjectiveType(flight.MissionType))
        remembered = FillAirMissions(doc, flight);
    else if (IsGroundObjectiveType(flight.MissionType))
        remembered = FillGroundMissions(doc, flight);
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
        const bool flightsArea = text::EqualsNoCase(area->name, flight.TargetArea);
        for (const auto& target : area->targets) {
            QTreeWidgetItem* child =
                AddChild(node, FromModel(target->type), {nullptr, target->number, area->name});
            if (flightsArea && target->number == flight.ObjectiveTarget && !remembered)
                remembered = child;
        }
    }
    return remembered;
}

QTreeWidgetItem* CWaypointTargetTree::FillAirMissions(const COrvaneDoc& doc,
                                                      const CAircraftMission& flight) {
    QTreeWidgetItem* friendly = AddSide(StringId::FriendlyAirMissions);
    QTreeWidgetItem* enemy = AddSide(StringId::EnemyAirMissions);
    QTreeWidgetItem* remembered = nullptr;
    for (const CAircraftMission* mission : doc.AirMissions()) {
        QTreeWidgetItem* child = AddChild(IsFriendly(*mission) ? friendly : enemy,
                                          FromModel(mission->Name), {mission, 0, {}});
        if (mission == flight.ObjectiveMission)
            remembered = child;
    }
    return remembered;
}

QTreeWidgetItem* CWaypointTargetTree::FillGroundMissions(const COrvaneDoc& doc,
                                                         const CAircraftMission& flight) {
    QTreeWidgetItem* friendly = AddSide(StringId::FriendlyGroundMissions);
    QTreeWidgetItem* enemy = AddSide(StringId::EnemyGroundMissions);
    QTreeWidgetItem* remembered = nullptr;
    for (const CGroundMission* mission : doc.GroundMissions()) {
        QTreeWidgetItem* child =
            AddChild(IsFriendly(*mission) ? friendly : enemy,
                     FromModel(MissionDisplayName(*mission)), {mission, 0, {}});
        if (mission == flight.ObjectiveMission)
            remembered = child;
    }
    return remembered;
}

QTreeWidgetItem* CWaypointTargetTree::AddSide(int stringId) {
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
    if (selected.isEmpty() || !selected.front()->parent())
        return std::nullopt;
    const auto found = choices_.find(selected.front());
    if (found == choices_.end() || (!found->second.mission && found->second.target == 0))
        return std::nullopt;
    return found->second;
}
