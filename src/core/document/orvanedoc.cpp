/*
 * Implements the mission document. It owns the model and the loaded theater. An edit changes the
 * model, marks the document modified through Edited, notifies the observers and then, unless an
 * undo or redo is being replayed, hands a DocumentEdit to the recorder. The edit classes replay
 * through these same operations; UndoEdit and RedoEdit set replaying_ while they run, so replayed
 * operations are not recorded again. New and open reset the history and announce Everything, and
 * open and save report failures through the prompter.
 */
#include "document/orvanedoc.h"

#include "document/edits/changefield.h"
#include "document/edits/changetheater.h"
#include "document/edits/chooseclientflight.h"
#include "document/missioninstallation.h"
#include "ids/stringids.h"
#include "io/fileio.h"
#include "mission/aircraftmission.h"
#include "mission/missiontext.h"
#include "prompter.h"
#include "text/codepage.h"
#include "text/lists.h"
#include "text/stringtable.h"

#include <algorithm>

namespace {
// Paths are native (UTF-8 here); model texts and messages are Windows-1252.
std::string ModelPath(const std::filesystem::path& path) {
    // Model texts are Windows-1252, so a native path is converted before it appears in a message
    // or a title.
    return text::Utf8ToCp1252(path.string());
}
} // namespace

// Starts from a new, untitled mission as NewDocument does, but without touching the history or
// telling observers, since none can be registered yet.
COrvaneDoc::COrvaneDoc() {
    Reset();
}

COrvaneDoc::~COrvaneDoc() = default;

// Only the model, title and path are reset; the theater, history, modified flag and observers are
// left to the callers.
void COrvaneDoc::Reset() {
    model_.NewMission();
    title_ = text::LoadString(StringId::UntitledMission);
    pathName_.clear();
}

// There is no duplicate check: an observer added twice hears each change twice, and one
// RemoveObserver drops both entries.
void COrvaneDoc::AddObserver(DocumentObserver* observer) {
    observers_.push_back(observer);
}

void COrvaneDoc::RemoveObserver(DocumentObserver* observer) {
    observers_.erase(std::remove(observers_.begin(), observers_.end(), observer), observers_.end());
}

void COrvaneDoc::Notify(const DocumentChange& change) {
    // A copy: a view may register or unregister views while it updates. A view removed
    // during the walk (the frame replacing the right-hand view, say) is not called any more.
    const std::vector<DocumentObserver*> observers = observers_;
    for (DocumentObserver* o : observers) {
        // An observer unregistered earlier in this walk is skipped; one registered during the walk
        // hears only later changes.
        if (std::find(observers_.begin(), observers_.end(), o) != observers_.end())
            o->OnDocumentChanged(change);
    }
}

void COrvaneDoc::SetModifiedFlag(bool modified) {
    // Only a real flip is announced, so an edit to a document that is already modified tells
    // observers nothing here.
    if (modified_ == modified)
        return;
    modified_ = modified;
    const std::vector<DocumentObserver*> observers = observers_;
    for (DocumentObserver* o : observers) {
        if (std::find(observers_.begin(), observers_.end(), o) != observers_.end())
            o->OnModifiedChanged(modified);
    }
}

void COrvaneDoc::Edited(const DocumentChange& change) {
    // The flag is announced before the change, so OnDocumentChanged already sees IsModified as
    // true.
    SetModifiedFlag(true);
    Notify(change);
}

const CMission* COrvaneDoc::MissionAt(int index) const {
    const auto& missions = model_.Missions;
    // Negative places, such as the -1 an edit stores for none, give null.
    return index >= 0 && index < static_cast<int>(missions.size()) ? missions[index].get()
                                                                   : nullptr;
}

void COrvaneDoc::Record(std::unique_ptr<DocumentEdit> edit) {
    if (Recording())
        recorder_->Record(std::move(edit));
}

void COrvaneDoc::HistoryReset() {
    if (recorder_)
        recorder_->HistoryReset();
}

void COrvaneDoc::UndoEdit(DocumentEdit& edit) {
    // While set, Recording() is false, so the operations the edit calls record nothing.
    replaying_ = true;
    edit.Undo(*this);
    replaying_ = false;
}

void COrvaneDoc::RedoEdit(DocumentEdit& edit) {
    replaying_ = true;
    edit.Redo(*this);
    replaying_ = false;
}

void COrvaneDoc::DisplaySettingsChanged() {
    // Announced without touching the modified flag or the history.
    Notify({ChangeKind::Display});
}

// ---- New, open, save ----

void COrvaneDoc::NewDocument() {
    // The model is reset first, then the history and the flag, so the views rebuild from a new
    // mission already marked unmodified.
    Reset();
    HistoryReset();
    SetModifiedFlag(false);
    Notify({ChangeKind::Everything});
}

bool COrvaneDoc::OpenFile(const std::filesystem::path& path, MissionInstallation& installation,
                          Prompter& prompter) {
    const io::ReadResult file = io::ReadWholeFile(path);
    // A read failure returns before anything changes: model, title, history and flag stay as they
    // were.
    if (!file.ok) {
        prompter.Message(StringId::CannotOpenFile,
                         {ModelPath(path), text::Utf8ToCp1252(file.error)});
        return false;
    }
    // On false the document was already reset to an untitled new mission, so title and path are
    // set only when the mission is kept.
    const bool kept = OpenMissionText(file.bytes, installation, prompter);
    if (kept) {
        pathName_ = path;
        title_ = ModelPath(path.filename());
    }
    // Both outcomes end as an unmodified document with a fresh history.
    HistoryReset();
    SetModifiedFlag(false);
    Notify({ChangeKind::Everything});
    return kept;
}

bool COrvaneDoc::OpenMissionText(std::string_view text, MissionInstallation& installation,
                                 Prompter& prompter) {
    // The catalog must be set before the read, because ground missions consult it while being
    // read.
    model_.SetGroundCatalog(&installation.GroundObjects());
    // Parse problems are reported but do not end the open; only the theater check decides whether
    // the mission is kept.
    ReportIncompleteRead(model_.ReadMissionText(text), prompter);
    const std::string& map = model_.Header.MissionMap;
    if (!text::ListContainsNoCase(installation.TheaterList(), "\r\n", map)) {
        prompter.Message(StringId::TheaterNotInstalled, {map});
        Reset();
        return false;
    }
    theater_.SetName(map);
    // The theater is loaded before the client flight and the objectives are resolved.
    theater_.Load(installation.InstallPath(), installation.TargetTypes(), prompter);
    model_.ResolvePlayerFlight();
    model_.ResolveObjectives(prompter);
    return true;
}

ParseOutcome COrvaneDoc::ReadMissionText(std::string_view text) {
    // Needs no installation: the modified flag is left alone and nothing is resolved.
    const ParseOutcome outcome = model_.ReadMissionText(text);
    HistoryReset();
    Notify({ChangeKind::Everything});
    return outcome;
}

void COrvaneDoc::ResolvePlayerFlight() {
    model_.ResolvePlayerFlight();
    // Resolving the client flight announces ClientFlight; ResolveObjectives announces nothing.
    Notify({ChangeKind::ClientFlight});
}

void COrvaneDoc::ResolveObjectives(Prompter& prompter) {
    model_.ResolveObjectives(prompter);
}

void COrvaneDoc::SetGroundCatalog(const GroundObjectLookup* catalog) {
    model_.SetGroundCatalog(catalog);
}

bool COrvaneDoc::SaveCommand(Prompter& prompter) const {
    // Only checks that a client flight exists; it writes nothing.
    if (model_.PlayerFlight)
        return true;
    prompter.Message(StringId::ClientFlightNeeded, {});
    return false;
}

std::string COrvaneDoc::MissionText(Prompter& prompter) {
    return BuildMissionText(model_, prompter);
}

bool COrvaneDoc::SaveFile(const std::filesystem::path& path, Prompter& prompter) {
    const std::string text = MissionText(prompter);
    const std::string error = io::WriteFileAtomic(path, text);
    // An empty error string means the write succeeded.
    if (!error.empty()) {
        prompter.Message(StringId::CannotSaveFile, {ModelPath(path), text::Utf8ToCp1252(error)});
        return false;
    }
    pathName_ = path;
    title_ = ModelPath(path.filename());
    // Unlike open, a save keeps the history; the recorder is only told of the save.
    if (recorder_)
        recorder_->Saved();
    SetModifiedFlag(false);
    return true;
}

// ---- Edits of the fixed records ----

bool COrvaneDoc::ChangeTheater(const std::string& name, MissionInstallation& installation,
                               Prompter& prompter) {
    // The old name is kept so that undo can restore it.
    const std::string before = model_.Header.MissionMap;
    model_.Header.MissionMap = name;
    theater_.SetName(name);
    // No name (undoing the first choice of a new mission) is no theater, and nothing to load.
    const bool loaded = !name.empty() && theater_.Load(installation.InstallPath(),
                                                       installation.TargetTypes(), prompter);
    // An empty name clears the theater, since Load is skipped for it.
    if (name.empty())
        theater_.Clear();
    // A failed load empties the name, so the recorded after value is empty and redoing this step
    // leaves no theater.
    if (!loaded) {
        model_.Header.MissionMap.clear();
        theater_.SetName(std::string());
    }
    // Announced and recorded even when the load failed or the name did not change.
    Edited({ChangeKind::Theater});
    Record(std::make_unique<ChangeTheaterEdit>(before, model_.Header.MissionMap, installation,
                                               prompter));
    return loaded;
}

bool COrvaneDoc::SetText(std::string& field, std::string value, ChangeKind kind) {
    // An equal text returns false before anything is announced or recorded.
    if (field == value)
        return false;
    field = std::move(value);
    Edited({kind});
    return true;
}

bool COrvaneDoc::SetHeaderText(std::string CMissionHeader::*field, std::string value) {
    // The before text is copied only when recording, since nothing else uses it.
    std::string before = Recording() ? model_.Header.*field : std::string();
    if (!SetText(model_.Header.*field, std::move(value), ChangeKind::Header))
        return false;
    // The after text is read back from the field, which now holds the moved value.
    Record(std::make_unique<ChangeFieldEdit>(field, std::move(before), model_.Header.*field));
    return true;
}

bool COrvaneDoc::SetDataText(std::string CMissionData::*field, std::string value) {
    std::string before = Recording() ? model_.Data.*field : std::string();
    if (!SetText(model_.Data.*field, std::move(value), ChangeKind::MissionData))
        return false;
    Record(std::make_unique<ChangeFieldEdit>(field, std::move(before), model_.Data.*field));
    return true;
}

bool COrvaneDoc::SetWeatherText(std::string CWeather::*field, std::string value) {
    std::string before = Recording() ? model_.Weather.*field : std::string();
    if (!SetText(model_.Weather.*field, std::move(value), ChangeKind::Weather))
        return false;
    Record(std::make_unique<ChangeFieldEdit>(field, std::move(before), model_.Weather.*field));
    return true;
}

void COrvaneDoc::SetPlayerFlight(const CAircraftMission* flight) {
    // A flight not in the model is ignored; null is accepted and means no client flight.
    if (flight && !model_.Find(flight))
        return;
    // The full client state is taken before the model copies the flight's fields to the header, so
    // undo can put them back.
    ClientState before = GetClientState();
    model_.SetPlayerFlight(flight);
    Edited({ChangeKind::ClientFlight, flight});
    // The flight is recorded by its place, which redo looks up again.
    Record(std::make_unique<ChooseClientFlightEdit>(std::move(before), model_.IndexOf(flight)));
}

COrvaneDoc::ClientState COrvaneDoc::GetClientState() const {
    // The flight is kept by place, not by pointer, so it still resolves after that mission is
    // replaced by a copy.
    return {model_.IndexOf(model_.PlayerFlight), model_.Header.AircraftType,
            model_.Header.MissionType, model_.Data.PlayerPositionID};
}

void COrvaneDoc::RestoreClientState(const ClientState& state) {
    // A place that is out of range or holds no aircraft mission gives no client flight.
    model_.PlayerFlight = dynamic_cast<const CAircraftMission*>(MissionAt(state.flight));
    model_.Header.AircraftType = state.aircraftType;
    model_.Header.MissionType = state.missionType;
    model_.Data.PlayerPositionID = state.playerPositionId;
    // Marks and announces the change but records nothing.
    Edited({ChangeKind::ClientFlight, model_.PlayerFlight});
}
