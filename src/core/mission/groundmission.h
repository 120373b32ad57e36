#pragma once
// A ground or naval mission: a unit of vehicles or ships with its waypoints. The naval and
// carrier flags come from the file, or from the ground-object catalog when the file is silent.
#include "mission/mission.h"

class GroundObjectLookup;

class CGroundMission : public CMission {
public:
    CGroundMission();

    std::string StaticMission;
    int NavalObject = 0;
    int Carrier = 0;

    std::unique_ptr<CMission> Clone() const override;
    void AppendSectionText(std::string& out, int number) const override;
    // `catalog` answers for types whose flags the file does not give.
    void Read(const BodyView& body, const GroundObjectLookup& catalog);
    void UpdateIcon() override;
    CGroundMission* AsGround() override { return this; }
    const CGroundMission* AsGround() const override { return this; }

private:
    // Every key the reader asks for, looked up in one pass over the body.
    static const KeyFinder& Keys();
};
