#include "document/orvanedoc.h"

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
    return text::Utf8ToCp1252(path.string());
}
} // namespace

COrvaneDoc::COrvaneDoc() {
    Reset();
}

COrvaneDoc::~COrvaneDoc() = default;

void COrvaneDoc::Reset() {
    model_.NewMission();
    title_ = text::LoadString(StringId::UntitledMission);
    pathName_.clear();
}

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
        if (std::find(observers_.begin(), observers_.end(), o) != observers_.end())
            o->OnDocumentChanged(change);
    }
}

void COrvaneDoc::SetModifiedFlag(bool modified) {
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
    SetModifiedFlag(true);
    Notify(change);
}

void COrvaneDoc::DisplaySettingsChanged() {
    Notify({ChangeKind::Display});
}

// ---- New, open, save ----

void COrvaneDoc::NewDocument() {
    Reset();
    SetModifiedFlag(false);
    Notify({ChangeKind::Everything});
}

bool COrvaneDoc::OpenFile(const std::filesystem::path& path, MissionInstallation& installation,
                          Prompter& prompter) {
    const io::ReadResult file = io::ReadWholeFile(path);
    if (!file.ok) {
        prompter.Message(StringId::CannotOpenFile,
                         {ModelPath(path), text::Utf8ToCp1252(file.error)});
        return false;
    }
    const bool kept = OpenMissionText(file.bytes, installation, prompter);
    if (kept) {
        pathName_ = path;
        title_ = ModelPath(path.filename());
    }
    SetModifiedFlag(false);
    Notify({ChangeKind::Everything});
    return kept;
}

bool COrvaneDoc::OpenMissionText(std::string_view text, MissionInstallation& installation,
                                 Prompter& prompter) {
    model_.SetGroundCatalog(&installation.GroundObjects());
    ReportIncompleteRead(model_.ReadMissionText(text), prompter);
    const std::string& map = model_.Header.MissionMap;
    if (!text::ListContainsNoCase(installation.TheaterList(), "\r\n", map)) {
        prompter.Message(StringId::TheaterNotInstalled, {map});
        Reset();
        return false;
    }
    theater_.SetName(map);
    theater_.Load(installation.InstallPath(), installation.TargetTypes(), prompter);
    model_.ResolvePlayerFlight();
    model_.ResolveObjectives(prompter);
    return true;
}

ParseOutcome COrvaneDoc::ReadMissionText(std::string_view text) {
    const ParseOutcome outcome = model_.ReadMissionText(text);
    Notify({ChangeKind::Everything});
    return outcome;
}

void COrvaneDoc::ResolvePlayerFlight() {
    model_.ResolvePlayerFlight();
    Notify({ChangeKind::ClientFlight});
}

void COrvaneDoc::ResolveObjectives(Prompter& prompter) {
    model_.ResolveObjectives(prompter);
}

void COrvaneDoc::SetGroundCatalog(const GroundObjectLookup* catalog) {
    model_.SetGroundCatalog(catalog);
}

bool COrvaneDoc::SaveCommand(Prompter& prompter) const {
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
    if (!error.empty()) {
        prompter.Message(StringId::CannotSaveFile, {ModelPath(path), text::Utf8ToCp1252(error)});
        return false;
    }
    pathName_ = path;
    title_ = ModelPath(path.filename());
    SetModifiedFlag(false);
    return true;
}

// ---- Edits of the fixed records ----

bool COrvaneDoc::ChangeTheater(const std::string& name, MissionInstallation& installation,
                               Prompter& prompter) {
    model_.Header.MissionMap = name;
    theater_.SetName(name);
    const bool loaded =
        theater_.Load(installation.InstallPath(), installation.TargetTypes(), prompter);
    if (!loaded) {
        model_.Header.MissionMap.clear();
        theater_.SetName(std::string());
    }
    Edited({ChangeKind::Theater});
    return loaded;
}

bool COrvaneDoc::SetText(std::string& field, std::string value, ChangeKind kind) {
    if (field == value)
        return false;
    field = std::move(value);
    Edited({kind});
    return true;
}

bool COrvaneDoc::SetHeaderText(std::string CMissionHeader::*field, std::string value) {
    return SetText(model_.Header.*field, std::move(value), ChangeKind::Header);
}

bool COrvaneDoc::SetDataText(std::string CMissionData::*field, std::string value) {
    return SetText(model_.Data.*field, std::move(value), ChangeKind::MissionData);
}

bool COrvaneDoc::SetWeatherText(std::string CWeather::*field, std::string value) {
    return SetText(model_.Weather.*field, std::move(value), ChangeKind::Weather);
}

void COrvaneDoc::SetPlayerFlight(const CAircraftMission* flight) {
    if (flight && !model_.Find(flight))
        return;
    model_.SetPlayerFlight(flight);
    Edited({ChangeKind::ClientFlight, flight});
}
