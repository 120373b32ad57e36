#include "config/axw1config.h"

#include "theater/theaterlist.h"

#include "install/inifile.h"
#include "ids/stringids.h"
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
std::string MaskInnerBrackets(std::string text) {
    size_t lineBegin = 0;
    while (lineBegin < text.size()) {
        size_t lineEnd = text.find_first_of("\r\n", lineBegin);
        if (lineEnd == std::string::npos)
            lineEnd = text.size();
        bool afterEquals = false;
        for (size_t i = lineBegin; i < lineEnd; ++i) {
            if (text[i] == '=')
                afterEquals = true;
            if (text[i] != '[')
                continue;
            const size_t close = text.find(']', i);
            const bool opensSection = !afterEquals && close < lineEnd &&
                                      text.find_first_not_of(" \t", close + 1) >= lineEnd;
            if (!opensSection)
                text[i] = kMaskedBracket;
        }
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

template <typename List>
auto FindTargetType(List& list, std::string_view category) -> decltype(&list.front()) {
    for (auto& entry : list) {
        if (text::EqualsNoCase(entry.category, category))
            return &entry;
    }
    return nullptr;
}

// Each non-empty line of a section is "category=value" (a line without "=" is all value);
// a category already listed (case ignored) takes the new value, another one is appended.
void MergeTargetTypes(std::string_view body, std::vector<CAXW1Config::TargetType>& list) {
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
        if (auto* known = FindTargetType(list, read.category))
            known->value = std::move(read.value);
        else
            list.push_back(std::move(read));
    }
}

void AppendLine(std::string& out, std::string_view line) {
    out += line;
    out += text::kCrLf;
}

void AppendTargetTypes(std::string& out, const std::vector<CAXW1Config::TargetType>& list) {
    for (const auto& entry : list)
        AppendLine(out, entry.category + "=" + entry.value);
}

// A non-empty environment variable as a path.
std::optional<fs::path> EnvironmentPath(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value)
        return std::nullopt;
    return fs::path(std::u8string(reinterpret_cast<const char8_t*>(value)));
}

std::unique_ptr<CAXW1Config>& ProcessConfig() {
    static std::unique_ptr<CAXW1Config> config;
    return config;
}

} // namespace

CAXW1Config::CAXW1Config(fs::path appFolder) : appFolder_(std::move(appFolder)) {
    for (const char* category : kGeneralCategories)
        generalTargetTypes_.push_back({category, "1"});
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
    const TargetType* entry = FindTargetType(generalTargetTypes_, category);
    if (!entry)
        entry = FindTargetType(customTargetTypes_, category);
    return entry ? text::AtoI(entry->value) : 0;
}

void CAXW1Config::SetTargetTypeValue(std::string_view category, int value) {
    TargetType* entry = FindTargetType(generalTargetTypes_, category);
    if (!entry)
        entry = FindTargetType(customTargetTypes_, category);
    if (entry)
        entry->value = text::FormatInt(value);
    else
        customTargetTypes_.push_back({std::string(category), text::FormatInt(value)});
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
    AppendTargetTypes(out, generalTargetTypes_);
    AppendLine(out, "");
    AppendLine(out, "[CustomTargetTypes]");
    AppendTargetTypes(out, customTargetTypes_);
    return out;
}

std::string CAXW1Config::SaveOptions() const {
    std::error_code ec;
    fs::create_directories(appFolder_, ec);
    if (ec)
        return "Impossible de créer le dossier \"" + appFolder_.string() + "\" : " + ec.message();
    return io::WriteFileAtomic(GetOptionsPath(), OptionsText());
}

std::string CAXW1Config::GetVersionInfo(std::string_view key) const {
    if (text::EqualsNoCase(key, "ProductName"))
        return text::LoadString(StringId::ProductName);
    if (text::EqualsNoCase(key, "FileVersion"))
        return text::LoadString(StringId::ProductVersion);
    return {};
}

CAXW1Config& GetConfig() {
    auto& config = ProcessConfig();
    if (!config)
        config = std::make_unique<CAXW1Config>(CAXW1Config::AppFolderFromEnvironment());
    return *config;
}

void ResetConfig(std::unique_ptr<CAXW1Config> replacement) {
    ProcessConfig() = std::move(replacement);
}
