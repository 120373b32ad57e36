/*
 * Opens a mission text as the editor does and writes it again; every question the prompter asks is
 * answered No.
 */
#include "missionroundtrip.h"

#include "mission/missionmodel.h"
#include "mission/missiontext.h"
#include "recordingprompter.h"

std::string Reopen(const std::string& text) {
    MissionModel model;
    RecordingPrompter prompter;
    model.ReadMissionText(text);
    model.ResolvePlayerFlight();
    model.ResolveObjectives(prompter);
    return BuildMissionText(model, prompter);
}
