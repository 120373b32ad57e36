#include "config/axw1config.h"

#include "theater/theaterlist.h"

#include "ids/stringids.h"
#include "install/inifile.h"
#include "install/logger.h"
#include "io/fileio.h"
#include "text/bytes.h"
#include "text/numbers.h"
#include "text/stringtable.h"

#include <cstdlib>
#include <optional>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// The categories of the simulator's targets, in the order the display options list them.
constexpr const char* kGeneralCategories[] = {
    "AAA",       "CHEMICAL_WEAPONS_PLANT", "CITY_BUILDING", "COMM_BUILDING", "COMMAND_BUILDING",
    "EW_RADAR",  "FUEL_STORAGE",           "HANGAR",        "LARGE_RUNWAY",  "MEDIUM_RUNWAY",
    "MISC",      "OIL_REFINERY",           "POWER_PLANT",   "RADAR",         "SAM_LAUNCHER",
    "SAM_RADAR", "SMALL_RUNWAY",           "TOWER",         "WAREHOUSE",     "WINDSOCK",
};

constexpr const char* kUnitKeys[MeasureKind::Count] = {"Distance", "Speed", "Altitude"};

// Stands for a "[" inside a line while the options are read (see MaskInnerBrackets).
constexpr char kMaskedBracket = '\x01';

// A "[" inside a value (a folder such as "AXW1 [copie]") or a category ("DEPOT [A]=0") would
// end its section for the INI reader and lose the rest of the section, the value itself cut
// short. While the file is read, a "[" stays a section opener only when no "=" comes before it
// on its line and its "]" ends the line (blanks aside); any other is masked and put back in
// the values read. Whatever precedes a header on its line (a byte-order mark from a text
// editor, say) does not hide it.
void MaskLine(std::string& text, size_t begin, size_t end) {
    size_t last = end; // one past the last character that is not a blank
    while (last > begin && (text[last - 1] == ' ' || text[last - 1] == '\t'))
        --last;
    const bool endsWithClose = last > begin && text[last - 1] == ']';
    // A "[" opens a section when the first "]" after it is the closing one: it must come after
    // every other "]" of the line.
    size_t otherClose = begin;
    if (endsWithClose) {
        for (size_t i = last - 1; i > begin; --i) {
            if (text[i - 1] == ']') {
                otherClose = i;
                break;
            }
        }
    }
    bool afterEquals = false;
    for (size_t i = begin; i < end; ++i) {
        if (text[i] == '=')
            afterEquals = true;
        if (text[i] != '[')
            continue;
        const bool opensSection = !afterEquals && endsWithClose && i >= otherClose && i < last - 1;
        if (!opensSection)
            text[i] = kMaskedBracket;
    }
}

std::string MaskInnerBrackets(std::string text) {
    size_t lineBegin = 0;
    while (lineBegin < text.size()) {
        size_t lineEnd = text.find_first_of("\r\n", lineBegin);
        if (lineEnd == std::string::npos)
            lineEnd = text.size();
        MaskLine(text, lineBegin, lineEnd);
        lineBegin = lineEnd + 1;
    }
    return text;
}

std::string Unmask(std::string value) {
    for (char& c : value) {
        if (c == kMaskedBracket)
            c = '[';
    }
    return value;
}

// A category holding one of these would not read back as written: "=" ends the category, a
// "[" may open a section, a line end splits the line, and the masked "[" would come back as "[".
bool IsStorableCategory(std::string_view category) {
    return category.find_first_of(std::string_view("=[\r\n\x01", 5)) == std::string_view::npos;
}

// Each non-empty line of a section is "category=value" (a line without "=" is all value);
// a category already listed (case ignored) takes the new value, another one is appended.
void MergeTargetTypes(std::string_view body, CAXW1Config::TargetTypeList& list) {
    size_t pos = 0;
    while (pos < body.size()) {
        size_t end = body.find_first_of("\r\n", pos);
        if (end == std::string_view::npos)
            end = body.size();
        const std::string_view line = body.substr(pos, end - pos);
        pos = end + 1;
        if (line.empty())
            continue;
        const size_t eq = line.find('=');
        CAXW1Config::TargetType read;
        if (eq != std::string_view::npos)
            read = {std::string(line.substr(0, eq)), std::string(line.substr(eq + 1))};
        else
            read.value = std::string(line);
        if (auto* known = list.Find(read.category))
            known->value = std::move(read.value);
        else
            list.Add(std::move(read));
    }
}

void AppendLine(std::string& out, std::string_view line) {
    out += line;
    out += text::kCrLf;
}

void AppendTargetTypes(std::string& out, const std::vector<CAXW1Config::TargetType>& list) {
    for (const auto& entry : list) {
        if (IsStorableCategory(entry.category))
            AppendLine(out, entry.category + "=" + entry.value);
    }
}

// A non-empty environment variable as a path.
std::optional<fs::path> EnvironmentPath(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value)
        return std::nullopt;
    return fs::path(std::u8string(reinterpret_cast<const char8_t*>(value)));
}

} // namespace

CAXW1Config::CAXW1Config(fs::path appFolder) : appFolder_(std::move(appFolder)) {
    for (const char* category : kGeneralCategories)
        generalTargetTypes_.Add({category, "1"});
    ReadOptions();
    ReloadInstallationCatalogs();
}

fs::path CAXW1Config::AppFolderFromEnvironment() {
    if (auto home = EnvironmentPath("CARTAVAL_HOME"))
        return *home;
    // Relative XDG folders are to be ignored.
    if (auto xdg = EnvironmentPath("XDG_CONFIG_HOME"); xdg && xdg->is_absolute())
        return *xdg / "cartaval";
    if (auto home = EnvironmentPath("HOME"))
        return *home / ".config" / "cartaval";
    if (auto appData = EnvironmentPath("APPDATA"))
        return *appData / "cartaval";
    std::error_code ec;
    return fs::current_path(ec);
}

void CAXW1Config::SetInstallPath(const std::string& path) {
    installPath_ = path;
    ReloadInstallationCatalogs();
}

std::string CAXW1Config::GetTheaterList() const {
    return ::GetTheaterList(installPath_);
}

void CAXW1Config::ReloadInstallationCatalogs() {
    groundObjects_.Clear();
    flightLists_.Clear();
    if (installPath_.empty())
        return; // nothing to read, and no scan log to write
    groundObjects_.LoadGroundObjects(installPath_, GetLogPath());
    flightLists_.LoadNations(installPath_);
    flightLists_.LoadSquadrons(installPath_);
    flightLists_.LoadCallsigns(installPath_);
    flightLists_.LoadFormations(installPath_);
}

int CAXW1Config::GetTargetTypeValue(std::string_view category) const {
    const TargetType* entry = generalTargetTypes_.Find(category);
    if (!entry)
        entry = customTargetTypes_.Find(category);
    return entry ? text::AtoI(entry->value) : 0;
}

void CAXW1Config::SetTargetTypeValue(std::string_view category, int value) {
    TargetType* entry = generalTargetTypes_.Find(category);
    if (!entry)
        entry = customTargetTypes_.Find(category);
    if (entry)
        entry->value = text::FormatInt(value);
    else
        customTargetTypes_.Add({std::string(category), text::FormatInt(value)});
}

void CAXW1Config::ReadOptions() {
    CIniFile file;
    file.Load(GetOptionsPath()); // a missing file reads as empty
    CIniFile ini;
    ini.SetText(MaskInnerBrackets(file.Text()));
    ReadGeneralOptions(ini);
    ReadMeasureUnits(ini);
    MergeTargetTypes(Unmask(ini.GetSection("GeneralTargetTypes")), generalTargetTypes_);
    MergeTargetTypes(Unmask(ini.GetSection("CustomTargetTypes")), customTargetTypes_);
}

void CAXW1Config::ReadGeneralOptions(const CIniFile& ini) {
    const auto value = [&ini](std::string_view key) {
        return Unmask(ini.GetValue("GeneralOptions", key));
    };
    language_ = value("Language");
    installPath_ = value("AXW1InstallPath");
    if (language_.empty() && installPath_.empty())
        isFirstStart_ = true;
    const std::string update = value("UpdateAtStartUp");
    if (update == "1")
        updateAtStartUp_ = true;
    else if (update == "0")
        updateAtStartUp_ = false;
    // Icons are drawn at this percentage of their size: a missing or unusable value keeps
    // the current size rather than shrinking every target icon to nothing.
    const int percent = text::AtoI(value("TargetsIconSizePercent"));
    if (percent >= 1 && percent <= 100)
        targetsIconSizePercent_ = percent;
}

void CAXW1Config::ReadMeasureUnits(const CIniFile& ini) {
    for (int kind = 0; kind < MeasureKind::Count; ++kind)
        units_.SetUnit(kind, text::AtoI(ini.GetValue("MeasureUnits", kUnitKeys[kind])));
}

std::string CAXW1Config::OptionsText() const {
    std::string out;
    AppendLine(out, "[GeneralOptions]");
    AppendLine(out, "language=" + language_);
    AppendLine(out, "AXW1InstallPath=" + installPath_);
    AppendLine(out, std::string("UpdateAtStartUp=") + (updateAtStartUp_ ? "1" : "0"));
    AppendLine(out, "TargetsIconSizePercent=" + text::FormatInt(targetsIconSizePercent_));
    AppendLine(out, "");
    AppendLine(out, "[MeasureUnits]");
    for (int kind = 0; kind < MeasureKind::Count; ++kind)
        AppendLine(out, std::string(kUnitKeys[kind]) + "=" + text::FormatInt(GetUnitIndex(kind)));
    AppendLine(out, "");
    AppendLine(out, "[GeneralTargetTypes]");
    AppendTargetTypes(out, generalTargetTypes_.Entries());
    AppendLine(out, "");
    AppendLine(out, "[CustomTargetTypes]");
    AppendTargetTypes(out, customTargetTypes_.Entries());
    return out;
}

std::string CAXW1Config::SaveOptions() const {
    std::error_code ec;
    fs::create_directories(appFolder_, ec);
    if (ec)
        return "Impossible de créer le dossier \"" + appFolder_.string() + "\" : " + ec.message();
    LogUnstorableCategories();
    return io::WriteFileAtomic(GetOptionsPath(), OptionsText());
}

// Categories come from the theaters' files; one the options file cannot hold is left out of it
// (it is registered again, with value 0, by the next theater that uses it) and said in the log.
void CAXW1Config::LogUnstorableCategories() const {
    CLogger log;
    for (const auto* list : {&generalTargetTypes_, &customTargetTypes_}) {
        for (const TargetType& entry : list->Entries()) {
            if (IsStorableCategory(entry.category))
                continue;
            if (!log.IsOpen()) {
                log.SetFileName(GetLogPath());
                log.OpenToAppend();
            }
            log.Log("Options : la cat\xE9gorie"
                    " de cibles \"" +
                    entry.category +
                    "\" n'est pas enregistr\xE9"
                    "e dans options.ini (elle contient \"=\", \"[\" ou "
                    "un saut de ligne).");
        }
    }
}

CAXW1Config::TargetType* CAXW1Config::TargetTypeList::Find(std::string_view category) {
    const auto it = index_.find(text::ToUpper(category));
    return it == index_.end() ? nullptr : &entries_[it->second];
}

const CAXW1Config::TargetType* CAXW1Config::TargetTypeList::Find(std::string_view category) const {
    const auto it = index_.find(text::ToUpper(category));
    return it == index_.end() ? nullptr : &entries_[it->second];
}

void CAXW1Config::TargetTypeList::Add(TargetType entry) {
    index_.emplace(text::ToUpper(entry.category), entries_.size());
    entries_.push_back(std::move(entry));
}

std::string CAXW1Config::GetVersionInfo(std::string_view key) const {
    if (text::EqualsNoCase(key, "ProductName"))
        return text::LoadString(StringId::ProductName);
    if (text::EqualsNoCase(key, "FileVersion"))
        return text::LoadString(StringId::ProductVersion);
    return {};
}
