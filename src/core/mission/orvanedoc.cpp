/*
 * Keeps the same records and missions as the model and adds what the editor needs around them: a
 * title, a path, a modified flag, the theater loaded from the configuration, and observers to tell
 * of changes. Opening reads the whole file, parses it, checks that the header's theater is listed,
 * then loads that theater and resolves the client flight and objectives; an unlisted theater falls
 * back to a new mission. SaveCommand checks for a client flight, and SaveFile builds the text and
 * writes it through io::WriteFileAtomic. SetText marks the document modified only when a value
 * actually changes.
 */
#include "mission/orvanedoc.h"

#include "catalog/axw1config.h"
#include "ids/stringids.h"
#include "io/fileio.h"
#include "mission/aircraftmission.h"
#include "mission/groundmission.h"
#include "mission/missiontext.h"
#include "prompter.h"
#include "text/bytes.h"
#include "text/codepage.h"
#include "text/numbers.h"
#include "text/stringtable.h"

#include <algorithm>

COrvaneDoc::COrvaneDoc() {
    NewMission();
}

COrvaneDoc::~COrvaneDoc() = default;

void COrvaneDoc::SetGroundCatalog(const GroundObjectLookup* catalog) {
    catalog_ = catalog ? catalog : &emptyCatalog_;
}

// Uses the same defaults as MissionModel::NewMission, and also resets Title to the untitled
// string. modified_ is left alone; NewDocument and OpenFile clear it.
void COrvaneDoc::NewMission() {
    Data = CMissionData();
    Data.MissionNumber = "1234";
    Data.EnemyAirActivity = "1";
    Data.EnemyAirDefenseActivity = "2";
    Data.FriendlyAirActivity = "1";
    Data.FriendlyAirDefenseActivity = "2";
    Data.AdjustBaseWaypoint = "FALSE";
    Data.AdjustStartPosition = "FALSE";
    PlayerFlight = nullptr;
    Header = CMissionHeader();
    Header.StartDate = "05/15/1968";
    Header.StartTime = "10:30:00";
    Weather = CWeather();
    DeleteAllMissions();
    Title = text::LoadString(StringId::UntitledMission);
}

void COrvaneDoc::DeleteAllMissions() {
    PlayerFlight = nullptr;
    Missions.clear();
}

// Marks the document modified even when the same flight is set again, unlike SetText.
void COrvaneDoc::SetPlayerFlight(CAircraftMission* flight) {
    PlayerFlight = flight;
    modified_ = true;
    if (!flight) {
        Header.AircraftType.clear();
        Header.MissionType.clear();
        return;
    }
    Header.AircraftType = flight->UnitType;
    Header.MissionType = flight->MissionType;
    Data.PlayerPositionID = "1";
}

// Returns whether the value changed. For example, setting Header.StartDate to "05/15/1968" on a
// new document returns false and leaves modified_ unchanged.
bool COrvaneDoc::SetText(std::string& field, std::string value) {
    if (field == value)
        return false;
    field = std::move(value);
    modified_ = true;
    return true;
}

// The member pointer picks which header string to set, for example &CMissionHeader::StartTime.
bool COrvaneDoc::SetHeaderText(std::string CMissionHeader::*field, std::string value) {
    return SetText(Header.*field, std::move(value));
}

bool COrvaneDoc::SetDataText(std::string CMissionData::*field, std::string value) {
    return SetText(Data.*field, std::move(value));
}

bool COrvaneDoc::SetWeatherText(std::string CWeather::*field, std::string value) {
    return SetText(Weather.*field, std::move(value));
}

CMission& COrvaneDoc::AppendMission(std::unique_ptr<CMission> mission) {
    // This does not mark the document modified.
    Missions.push_back(std::move(mission));
    return *Missions.back();
}

void COrvaneDoc::RemoveMission(const CMission* mission) {
    const auto it = std::find_if(Missions.begin(), Missions.end(),
                                 [mission](const auto& m) { return m.get() == mission; });
    if (it == Missions.end())
        return;
    // ObjectiveMission pointers are cleared before the erase, so none is left pointing at a freed
    // mission.
    for (CAircraftMission* flight : AirMissions()) {
        if (flight->ObjectiveMission == mission)
            flight->ObjectiveMission = nullptr;
    }
    if (PlayerFlight == mission)
        SetPlayerFlight(nullptr);
    // The erase comes last, after every pointer to the mission has been cleared.
    Missions.erase(it);
}

ParseOutcome COrvaneDoc::ReadMissionText(std::string_view text) {
    // The missions are cleared first because the parser only appends.
    DeleteAllMissions();
    return ParseMissionText(*this, text);
}

namespace {
// Whether `name` is one of the "\r\n"-separated names, compared without regard to case.
bool InList(std::string_view list, std::string_view name) {
    // Walks the list line by line, and a trailing "\r\n" adds no empty name. For example, "A\r\nB"
    // contains "b". An empty list matches nothing, not even an empty name.
    size_t start = 0;
    while (start < list.size()) {
        size_t end = list.find("\r\n", start);
        if (end == std::string_view::npos)
            end = list.size();
        if (text::EqualsNoCase(list.substr(start, end - start), name))
            return true;
        start = end + 2;
    }
    return false;
}
} // namespace

bool COrvaneDoc::OpenMissionText(std::string_view text, CAXW1Config& config, Prompter& prompter) {
    // The catalog has to be set before reading, because ground missions consult it while they are
    // read.
    SetGroundCatalog(&config.GetGroundObjects());
    // A read that stopped early is reported, but what was read is kept.
    ReportIncompleteRead(ReadMissionText(text), prompter);
    // A header theater that the configuration does not list throws the whole read away, and a new
    // mission takes its place.
    if (!InList(config.GetTheaterList(), Header.MissionMap)) {
        prompter.Message(StringId::TheaterNotInstalled, {Header.MissionMap});
        NewMission();
        return false;
    }
    Theater.SetName(Header.MissionMap);
    Theater.Load(config.GetInstallPath(), config, prompter);
    // Numbers from the text become pointers only once the file is kept.
    ResolvePlayerFlight();
    ResolveObjectives(prompter);
    return true;
}

bool COrvaneDoc::ChangeTheater(const std::string& name, CAXW1Config& config, Prompter& prompter) {
    // The document stays modified even when loading the theater fails.
    modified_ = true;
    Header.MissionMap = name;
    Theater.SetName(name);
    if (Theater.Load(config.GetInstallPath(), config, prompter))
        return true;
    // On failure, both the header and the theater name are cleared, so neither names a theater
    // that is not loaded.
    Header.MissionMap.clear();
    Theater.SetName(std::string());
    return false;
}

void COrvaneDoc::ResolvePlayerFlight() {
    const int wanted = text::AtoI(Data.PlayerMissionID);
    const auto air = AirMissions();
    PlayerFlight =
        wanted >= 1 && wanted <= static_cast<int>(air.size()) ? air[wanted - 1] : nullptr;
}

void COrvaneDoc::ResolveObjectives(Prompter& prompter) {
    const auto air = AirMissions();
    const auto ground = GroundMissions();
    for (CAircraftMission* flight : air) {
        flight->ObjectiveMission = nullptr;
        const bool airTarget = IsAirObjectiveType(flight->MissionType);
        if (!airTarget && !IsGroundObjectiveType(flight->MissionType))
            continue;
        const int index = flight->ObjectiveID;
        const int count = static_cast<int>(airTarget ? air.size() : ground.size());
        if (index == 0) {
            prompter.Message(StringId::ObjectiveNotSpecified,
                             {flight->MissionType, MissionDisplayName(*flight)});
        } else if (index < 0 || index > count) {
            prompter.Message(StringId::ObjectiveMissing,
                             {flight->MissionType, MissionDisplayName(*flight)});
        } else if (airTarget) {
            flight->ObjectiveMission = air[index - 1];
        } else {
            flight->ObjectiveMission = ground[index - 1];
        }
    }
}

void COrvaneDoc::AddObserver(DocumentObserver* observer) {
    observers_.push_back(observer);
}

void COrvaneDoc::RemoveObserver(DocumentObserver* observer) {
    // Erase-remove drops every entry equal to `observer`, so an observer added twice goes with one
    // call.
    observers_.erase(std::remove(observers_.begin(), observers_.end(), observer), observers_.end());
}

void COrvaneDoc::UpdateAllViews(const DocumentObserver* sender, int hint) {
    // A copy: a view may register or unregister views while it updates. A view removed
    // during the walk (the frame replacing the right-hand view, say) is not called any more.
    const std::vector<DocumentObserver*> observers = observers_;
    for (DocumentObserver* o : observers) {
        // The sender is skipped, and so is any observer that is no longer in the live list.
        if (o == sender || std::find(observers_.begin(), observers_.end(), o) == observers_.end())
            continue;
        o->OnDocumentUpdate(sender, hint);
    }
}

namespace {
// Paths are native (UTF-8 here); model texts and messages are Windows-1252.
std::string ModelPath(const std::filesystem::path& path) {
    // The native string is converted so that it can appear in model texts and messages.
    return text::Utf8ToCp1252(path.string());
}
} // namespace

void COrvaneDoc::NewDocument() {
    NewMission();
    PathName.clear();
    modified_ = false;
    // A null sender means no view is skipped.
    UpdateAllViews(nullptr, UpdateHint::General);
}

bool COrvaneDoc::OpenFile(const std::filesystem::path& path, CAXW1Config& config,
                          Prompter& prompter) {
    const io::ReadResult file = io::ReadWholeFile(path);
    if (!file.ok) {
        prompter.Message(StringId::CannotOpenFile,
                         {ModelPath(path), text::Utf8ToCp1252(file.error)});
        return false;
    }
    const bool kept = OpenMissionText(file.bytes, config, prompter);
    // modified_ is cleared either way: a kept file matches the disk, and a fallback new mission is
    // unchanged.
    modified_ = false;
    if (kept) {
        PathName = path;
        Title = ModelPath(path.filename());
    } else {
        // A discarded file leaves the new mission tied to no path; its title stays the untitled
        // one from NewMission.
        PathName.clear();
    }
    UpdateAllViews(nullptr, UpdateHint::General);
    return kept;
}

// Only checks that a client flight is set before a save is allowed; it writes nothing itself.
bool COrvaneDoc::SaveCommand(Prompter& prompter) const {
    if (PlayerFlight)
        return true;
    prompter.Message(StringId::ClientFlightNeeded, {});
    return false;
}

bool COrvaneDoc::SaveFile(const std::filesystem::path& path, Prompter& prompter) {
    // Building the text updates PlayerMissionID and ObjectiveIDs and may drop objectives, even
    // when the write that follows fails.
    const std::string text = BuildMissionText(*this, prompter);
    const std::string error = io::WriteFileAtomic(path, text);
    if (!error.empty()) {
        prompter.Message(StringId::CannotSaveFile, {ModelPath(path), text::Utf8ToCp1252(error)});
        return false;
    }
    PathName = path;
    Title = ModelPath(path.filename());
    // Cleared only after a successful write, so a failed save leaves the document modified.
    modified_ = false;
    return true;
}

bool COrvaneDoc::DeleteMission(const CMission* mission, Prompter& prompter, int stringId,
                               const std::string& label) {
    // Nothing is removed unless the user confirms.
    if (!prompter.AskDestructive(stringId, {label}))
        return false;
    RemoveMission(mission);
    // Set after the removal, including when the address was not in Missions.
    modified_ = true;
    return true;
}

// Each mission is checked with dynamic_cast; the list keeps Missions order, and the pointers are
// not const even though the method is.
std::vector<CAircraftMission*> COrvaneDoc::AirMissions() const {
    std::vector<CAircraftMission*> out;
    for (const auto& m : Missions) {
        if (auto* a = dynamic_cast<CAircraftMission*>(m.get()))
            out.push_back(a);
    }
    return out;
}

std::vector<CGroundMission*> COrvaneDoc::GroundMissions() const {
    std::vector<CGroundMission*> out;
    for (const auto& m : Missions) {
        if (auto* g = dynamic_cast<CGroundMission*>(m.get()))
            out.push_back(g);
    }
    return out;
}
