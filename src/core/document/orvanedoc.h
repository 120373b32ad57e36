#pragma once
// The mission document: the single owner of the mission model (three fixed records, the
// ordered missions, the client flight). Views and dialogs read it and change it through its
// operations. Created once and reset in place by "new" and "open".
#include "theater/theater.h"
#include "document/documentobserver.h"
#include "catalog/groundobjectlookup.h"
#include "mission/missiondata.h"
#include "mission/missionheader.h"
#include "mission/missiontext.h"
#include "mission/weather.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CAXW1Config;
class CAircraftMission;
class CGroundMission;
class CMission;
class Prompter;

class COrvaneDoc {
public:
    COrvaneDoc();
    ~COrvaneDoc();
    COrvaneDoc(const COrvaneDoc&) = delete;
    COrvaneDoc& operator=(const COrvaneDoc&) = delete;

    CMissionHeader Header;
    CWeather Weather;
    CMissionData Data;
    // None, or an air mission of `Missions`.
    CAircraftMission* PlayerFlight = nullptr;
    // Air and ground missions in file (and creation) order.
    std::vector<std::unique_ptr<CMission>> Missions;
    // The theater named by Header.MissionMap, as last loaded.
    CTheater Theater;
    // "Nouvelle Mission" or the file name; PathName is empty for a mission never saved.
    std::string Title;
    std::filesystem::path PathName;

    // Whether the mission changed since it was created, opened or saved. Every edit made
    // through the views and dialogs sets it.
    bool IsModified() const { return modified_; }
    void SetModified(bool modified) { modified_ = modified; }

    void AddObserver(DocumentObserver* observer);
    void RemoveObserver(DocumentObserver* observer);
    // Tells every observer but `sender` (the view that made the change and has already
    // followed it).
    void UpdateAllViews(const DocumentObserver* sender, int hint);

    // "New": the defaults of a new mission, untitled, not modified; views rebuilt.
    void NewDocument();
    // "Open": reads the file and opens it (OpenMissionText). A file that cannot be read is
    // reported (5900) and changes nothing; a mission whose theater is not installed leaves a
    // new, untitled mission. Returns whether the file's mission is now the document.
    bool OpenFile(const std::filesystem::path& path, CAXW1Config& config, Prompter& prompter);
    // The Save command's check: without a client flight, string 5046 and false.
    bool SaveCommand(Prompter& prompter) const;
    // Writes the mission text to `path` atomically. A failure is reported (5901) and leaves
    // any previous file untouched; success makes `path` the document's file.
    bool SaveFile(const std::filesystem::path& path, Prompter& prompter);
    // Asks `stringId` about `mission` (Yes/No); on Yes deletes it. Returns whether deleted.
    bool DeleteMission(const CMission* mission, Prompter& prompter, int stringId,
                       const std::string& label);

    // The catalog ground missions ask about ship and carrier types while being read. Must
    // outlive the document; nullptr restores the catalog that knows no type.
    void SetGroundCatalog(const GroundObjectLookup* catalog);
    const GroundObjectLookup& GroundCatalog() const { return *catalog_; }

    // Defaults of a new mission; deletes every mission. The theater is not touched.
    void NewMission();
    void DeleteAllMissions();
    // Makes `flight` (or none) the client flight and copies its type and role to the header.
    // Marks the document modified.
    void SetPlayerFlight(CAircraftMission* flight);
    // Edits of one text field of the fixed records, e.g. SetHeaderText(&CMissionHeader::
    // StartDate, "6/1/1968"). A different text marks the document modified; returns whether
    // the text changed.
    bool SetHeaderText(std::string CMissionHeader::*field, std::string value);
    bool SetDataText(std::string CMissionData::*field, std::string value);
    bool SetWeatherText(std::string CWeather::*field, std::string value);

    CMission& AppendMission(std::unique_ptr<CMission> mission);
    // Deletes one mission. Objectives that pointed at it are dropped (the next save reports
    // them); if it was the client flight there is none any more.
    void RemoveMission(const CMission* mission);

    // The reading part of "open": deletes the missions, forgets the client flight and reads
    // `text`. The fixed records keep whatever the text does not set. A text whose repeated
    // sections would cost too much to read is read up to that point (see ParseMissionText);
    // OpenMissionText reports it (string 5903).
    ParseOutcome ReadMissionText(std::string_view text);
    // Opening a file: reads `text` with the ground objects of `config` as catalog (`config`
    // must outlive the document), then checks its theater against the installation of
    // `config`. An installed theater (names compared without regard to case) is loaded, and the
    // client flight and the objectives are resolved. Otherwise string 5043 is shown and the
    // document becomes a new mission. Returns whether the opened mission was kept.
    bool OpenMissionText(std::string_view text, CAXW1Config& config, Prompter& prompter);
    // Sets the header's theater and loads it; when loading fails the theater name is emptied.
    // Either way the document is modified.
    bool ChangeTheater(const std::string& name, CAXW1Config& config, Prompter& prompter);

    // After a successful theater check: the client flight from PlayerMissionID, then every
    // air mission's objective from its ObjectiveID (strings 5044 and 5045 when unusable).
    void ResolvePlayerFlight();
    void ResolveObjectives(Prompter& prompter);

    std::vector<CAircraftMission*> AirMissions() const;
    std::vector<CGroundMission*> GroundMissions() const;

private:
    bool SetText(std::string& field, std::string value);

    EmptyGroundObjectLookup emptyCatalog_;
    std::vector<DocumentObserver*> observers_;
    bool modified_ = false;
    const GroundObjectLookup* catalog_ = &emptyCatalog_;
};
