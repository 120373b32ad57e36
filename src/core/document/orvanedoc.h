#pragma once
// The mission document: the single owner of the mission model (three fixed records, the
// ordered missions, the client flight) and of the theater it names. Views and dialogs read it
// as const and change it only through its operations. Each edit below is one user action:
// it changes the model, marks the document modified and tells every observer what changed
// (a DocumentChange); the modified flag's changes are announced on their own. Created once
// and reset in place by "new" and "open".
//
// Missions and waypoints are named by the const references the document hands out; an
// operation given a mission that is not (or no longer) in the document does nothing and
// returns false or null.
#include "document/documentedit.h"
#include "document/documentobserver.h"
#include "graphic/graphicobject.h"
#include "mission/missionmodel.h"
#include "theater/theater.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CAircraftMission;
class CGroundMission;
class CMission;
class CWaypoint;
class MissionInstallation;
class Prompter;

class COrvaneDoc {
public:
    COrvaneDoc();
    ~COrvaneDoc();
    COrvaneDoc(const COrvaneDoc&) = delete;
    COrvaneDoc& operator=(const COrvaneDoc&) = delete;

    // ---- Reading ----
    const MissionModel& Model() const { return model_; }
    const CMissionHeader& Header() const { return model_.Header; }
    const CWeather& Weather() const { return model_.Weather; }
    const CMissionData& Data() const { return model_.Data; }
    const CAircraftMission* PlayerFlight() const { return model_.PlayerFlight; }
    const std::vector<Owned<CMission>>& Missions() const { return model_.Missions; }
    std::vector<const CAircraftMission*> AirMissions() const { return model_.AirMissions(); }
    std::vector<const CGroundMission*> GroundMissions() const { return model_.GroundMissions(); }
    // The theater named by the header's MissionMap, as last loaded.
    const CTheater& Theater() const { return theater_; }
    // "Nouvelle Mission" or the file name; PathName is empty for a mission never saved.
    const std::string& Title() const { return title_; }
    const std::filesystem::path& PathName() const { return pathName_; }
    // Whether the mission changed since it was created, opened or saved.
    bool IsModified() const { return modified_; }

    // The mission at `index` of the list, or null out of range.
    const CMission* MissionAt(int index) const;

    void AddObserver(DocumentObserver* observer);
    void RemoveObserver(DocumentObserver* observer);

    // ---- The undo history ----
    // Every edit below is handed to `recorder` as a DocumentEdit (null: edits are not kept).
    // New, open and read tell it to start anew, a save that it was saved. Must outlive the
    // document or be unset first.
    void SetEditRecorder(EditRecorder* recorder) { recorder_ = recorder; }
    // Takes back or does again one recorded edit, recording nothing.
    void UndoEdit(DocumentEdit& edit);
    void RedoEdit(DocumentEdit& edit);
    // Not an edit: the history says whether the mission is as it was last saved.
    void SetModified(bool modified) { SetModifiedFlag(modified); }

    // ---- New, open, save: they leave the document unmodified ----
    // "New": the defaults of a new mission, untitled; views rebuilt.
    void NewDocument();
    // "Open": reads the file and opens it (OpenMissionText). A file that cannot be read is
    // reported (5900) and changes nothing; a mission whose theater is not installed leaves a
    // new, untitled mission. Returns whether the file's mission is now the document.
    bool OpenFile(const std::filesystem::path& path, MissionInstallation& installation,
                  Prompter& prompter);
    // Opening a text: reads it with the installation's ground objects as catalog, then checks
    // its theater against the installation. An installed theater (names compared without
    // regard to case) is loaded, and the client flight and the objectives are resolved.
    // Otherwise string 5043 is shown and the document becomes a new mission. Returns whether
    // the opened mission was kept. `installation` must outlive the document.
    bool OpenMissionText(std::string_view text, MissionInstallation& installation,
                         Prompter& prompter);
    // Reading without an installation (tools, tests, `rewrite`): the missions are deleted and
    // `text` read (see ParseMissionText); the client flight and the objectives are left to
    // ResolvePlayerFlight and ResolveObjectives. Views are rebuilt.
    ParseOutcome ReadMissionText(std::string_view text);
    void ResolvePlayerFlight();
    void ResolveObjectives(Prompter& prompter);
    // The catalog ground missions ask about ship and carrier types while being read. Must
    // outlive the document; nullptr restores the catalog that knows no type.
    void SetGroundCatalog(const GroundObjectLookup* catalog);

    // The Save command's check: without a client flight, string 5046 and false.
    bool SaveCommand(Prompter& prompter) const;
    // Writes the mission text to `path` atomically. A failure is reported (5901) and leaves
    // any previous file untouched; success makes `path` the document's file.
    bool SaveFile(const std::filesystem::path& path, Prompter& prompter);
    // The text a save would write (objectives that lead nowhere reported and dropped).
    std::string MissionText(Prompter& prompter);

    // ---- Edits ----
    // Sets the header's theater and loads it; when loading fails the theater name is emptied.
    bool ChangeTheater(const std::string& name, MissionInstallation& installation,
                       Prompter& prompter);
    // One text field of the fixed records, e.g. SetHeaderText(&CMissionHeader::StartDate,
    // "6/1/1968"). Returns whether the text changed; an equal text is no edit.
    bool SetHeaderText(std::string CMissionHeader::*field, std::string value);
    bool SetDataText(std::string CMissionData::*field, std::string value);
    bool SetWeatherText(std::string CWeather::*field, std::string value);
    // Makes `flight` (or none) the client flight and copies its type and role to the header.
    void SetPlayerFlight(const CAircraftMission* flight);
    // The client flight (by place) and the fields that follow it, for undo to put back.
    struct ClientState {
        int flight = -1;
        std::string aircraftType;
        std::string missionType;
        std::string playerPositionId;
    };
    ClientState GetClientState() const;
    void RestoreClientState(const ClientState& state);

    // Adds a mission at `index` of the missions (at the end when out of range).
    const CMission& AddMission(std::unique_ptr<CMission> mission, int index = -1);
    // Deletes one mission. Objectives that pointed at it are dropped (the next save reports
    // them); if it was the client flight there is none any more.
    bool RemoveMission(const CMission* mission);
    // Asks `stringId` about `mission` (Yes/No, No the default); on Yes removes it.
    bool DeleteMission(const CMission* mission, Prompter& prompter, int stringId,
                       const std::string& label);
    // Puts `edited` (a copy made with Clone and changed by a dialog) in the place of
    // `mission`; the client flight and the objectives that named it name the copy. Returns
    // the copy, or null when `mission` is unknown. `verb` names the step in the history.
    const CMission* ReplaceMission(const CMission* mission, std::unique_ptr<CMission> edited,
                                   EditVerb verb = EditVerb::EditMission);
    bool SetMissionVisible(const CMission* mission, bool visible);
    // Several missions shown or hidden at once (one user action, one change naming no
    // mission). Unknown missions are skipped; returns whether any flag changed.
    bool SetMissionsVisible(const std::vector<std::pair<const CMission*, bool>>& states);
    bool MoveMission(const CMission* mission, const Point3& position);
    // The objective of `flight`: its TargetArea text when it aims at an area (STRIKE, RECON,
    // SEAD), else its ObjectiveMission (`objective`, a mission of the document, or none); the
    // other argument is not used. Returns whether it changed: an equal value is no edit, and an
    // unknown flight or objective changes nothing.
    // Undo's way back for a flight's objective mission, whatever its type aims at.
    bool RestoreObjective(const CAircraftMission* flight, const CMission* objective);
    bool SetObjective(const CAircraftMission* flight, std::string targetArea,
                      const CMission* objective);

    // Waypoints, by their 0-based place in the mission; the numbers follow the places.
    const CWaypoint* AddWaypoint(const CMission* mission, const Point3& position);
    const CWaypoint* InsertWaypoint(const CMission* mission, int index,
                                    std::unique_ptr<CWaypoint> waypoint);
    bool RemoveWaypoint(const CMission* mission, int index);
    bool MoveWaypoint(const CMission* mission, int index, const Point3& position);
    // Copies an edited waypoint's fields over the one at `index` (its number is kept).
    bool ReplaceWaypoint(const CMission* mission, int index, const CWaypoint& edited);

    // Not an edit: display settings (units of measure, installation) changed, the views show
    // their values again.
    void DisplaySettingsChanged();

private:
    void Reset(); // the defaults of a new mission, untitled
    void SetModifiedFlag(bool modified);
    // Marks the document modified and tells the observers.
    void Edited(const DocumentChange& change);
    void Notify(const DocumentChange& change);
    bool SetText(std::string& field, std::string value, ChangeKind kind);
    CWaypoint* WaypointAt(CMission* mission, int index);
    // Hands an edit to the recorder, unless there is none or an edit is being replayed.
    void Record(std::unique_ptr<DocumentEdit> edit);
    bool Recording() const { return recorder_ && !replaying_; }
    void HistoryReset();

    MissionModel model_;
    CTheater theater_;
    std::string title_;
    std::filesystem::path pathName_;
    std::vector<DocumentObserver*> observers_;
    bool modified_ = false;
    EditRecorder* recorder_ = nullptr;
    bool replaying_ = false;
};
