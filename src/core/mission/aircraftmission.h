#pragma once
// An air mission: one flight of aircraft of one type with its role, loadout, supplies and
// waypoints. `ObjectiveMission` points at another mission of the same document (not owned);
// the document clears it when that mission is deleted.
#include "mission/mission.h"

#include <string>
#include <string_view>

class CAircraftMission : public CMission {
public:
    CAircraftMission();

    std::string Loadout;
    std::string MissionType;
    std::string StartOnGround;
    std::string CarrierBased = "FALSE";
    std::string RatingForSuccess = "80";
    std::string PilotTrainingStandard = "NORMAL";
    std::string AmmoPercent = "100";
    std::string FuelPercent = "100";
    std::string SquadronMarking;
    std::string TargetArea;
    const CMission* ObjectiveMission = nullptr;
    // The number of the target chosen in the waypoint dialog for STRIKE, RECON and SEAD
    // flights, within TargetArea; 0 for none. Only TargetArea reaches the file: this number
    // lives until the mission is closed.
    int ObjectiveTarget = 0;
    // The 1-based objective index: as read from the file until the document resolves it,
    // and as set by the writer just before AppendSectionText.
    int ObjectiveID = 0;

    std::unique_ptr<CMission> Clone() const override;
    CAircraftMission* AsFlight() override { return this; }
    const CAircraftMission* AsFlight() const override { return this; }
    void AppendSectionText(std::string& out, int number) const override;
    void Read(const BodyView& body);
    void UpdateIcon() override;

    // STRIKE, RECON and SEAD flights aim at a target area, not at a mission.
    bool TargetsArea() const;

private:
    // Every key the reader asks for, looked up in one pass over the body.
    static const KeyFinder& Keys();
};

// Case-insensitive mission type tests used by the reader, the writer and the dialogs.
bool IsTargetAreaType(std::string_view missionType);
bool IsAirObjectiveType(std::string_view missionType);    // SWEEP, CAP, ESCORT, INTERCEPT
bool IsGroundObjectiveType(std::string_view missionType); // CAS, ANTI_SHIP, ARMED_RECON
