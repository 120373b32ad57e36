#pragma once
// What the objectives view offers each air mission: six lists of names (target areas, air
// missions, ground or naval missions, each split into "FRIENDLY" and the others) and, for the
// mission lists, the mission each name stands for. A flight's list follows from its mission type
// and side.
//
// Built from the document in one go; it points at the document's missions and must be built
// again after any change to the missions or the theater.
#include <QString>

#include <array>
#include <map>

class CAircraftMission;
class CMission;
class COrvaneDoc;

enum class ObjectiveList {
    FriendlyAreas,
    OtherAreas,
    FriendlyAir,
    OtherAir,
    FriendlyGround,
    OtherGround,
    None, // the mission type takes no objective
};

class ObjectiveChoices {
public:
    explicit ObjectiveChoices(const COrvaneDoc& doc);

    // Attack and reconnaissance flights choose among the other side's areas, fighters among the
    // other side's flights (escorts among their own side's), ground attack among the other
    // side's ground missions.
    static ObjectiveList ListFor(const CAircraftMission& flight);
    // The objective as the view shows it: the TargetArea text, or the objective mission's name
    // (empty when none); empty for a type that takes no objective.
    static QString CurrentValue(const CAircraftMission& flight);

    // The names of one list in document order, separated by "|"; empty for None. The text is
    // made once and shared by every flight that offers the list.
    QString Options(ObjectiveList list) const;
    // The mission `name` stands for in a mission list: of two missions with that name, the one
    // listed later. Null for an unknown name, the empty name and the area lists.
    const CMission* MissionNamed(ObjectiveList list, const QString& name) const;

private:
    static constexpr int kLists = static_cast<int>(ObjectiveList::None);

    void Add(ObjectiveList list, const QString& name, const CMission* mission);

    std::array<QString, kLists> options_;
    std::array<std::map<QString, const CMission*>, kLists> missions_;
};
