#include "theater/theater.h"

#include "ids/stringids.h"
#include "install/catalogtext.h"
#include "prompter.h"
#include "text/bytes.h"
#include "text/multipatternfinder.h"
#include "text/numbers.h"
#include "text/readbudget.h"
#include "text/sections.h"
#include "theater/targettypeoptions.h"
#include "theater/theaterfiles.h"
#include "theater/theatertext.h"

namespace {

constexpr auto npos = std::string_view::npos;

std::string TerrainFolder(std::string_view installPath) {
    std::string folder(installPath);
    if (folder.empty() || folder.back() != '\\')
        folder += '\\';
    folder += "TERRAIN\\";
    return folder;
}

// A theater is a folder of the TERRAIN folder: a name that would lead elsewhere is refused.
bool IsFolderName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("\\/:") == npos &&
           name.find('\0') == npos;
}

// Section names in file order: the first after the first "[", each following one after the
// next "\r\n[" past the previous name's "]". Names are trimmed.
std::vector<std::string_view> SectionNames(std::string_view text) {
    std::vector<std::string_view> names;
    size_t start = text.find('[');
    while (start != npos) {
        ++start;
        const size_t close = text.find(']', start);
        if (close == npos)
            break;
        names.push_back(text::Trim(text.substr(start, close - start)));
        start = text.find("\r\n[", close);
        if (start != npos)
            start += 2;
    }
    return names;
}

// The body of the section whose header ends at `headerEnd`.
BodyView BodyAfter(std::string_view text, size_t headerEnd) {
    const text::SectionRange range = text::SectionBodyRange(text, headerEnd);
    return {text.substr(range.begin, range.end - range.begin)};
}

} // namespace

CTheater::CTheater() = default;
CTheater::~CTheater() = default;

bool CTheater::Load(std::string_view installPath, TargetTypeOptions& targetTypes,
                    Prompter& prompter) {
    ResetFields();
    Clear();
    terrainFolder_ = TerrainFolder(installPath);
    folder_ = terrainFolder_ + name_ + "/";
    bool loaded = false;
    if (IsFolderName(name_)) {
        TheaterFiles files{std::string(installPath), folder_ + name_ + ".cat"};
        options_ = &targetTypes;
        loaded = LoadFiles(files);
        options_ = nullptr;
    }
    if (!stoppedAt_.empty())
        prompter.Message(StringId::TheaterRepeatedSections, {name_, stoppedAt_});
    if (!loaded) {
        ResetFields();
        Clear();
        prompter.Message(StringId::TheaterNotLoaded, {name_});
    }
    return loaded;
}

// Target types, terrain description, target areas (with their categories), nations. Only the
// nations may be missing.
bool CTheater::LoadFiles(TheaterFiles& files) {
    const std::string typesName = name_ + "_types.INI";
    auto text = files.ReadLooseOrArchived(folder_ + typesName, typesName);
    if (!text)
        return false;
    ReadSections(*text);

    text = files.ReadLoose(folder_ + name_ + ".INI");
    if (!text)
        return false;
    ReadSections(*text);
    if (catFile_.empty())
        catFile_ = folder_ + name_ + ".CAT";

    text = files.ReadLooseOrArchived(targetFile_, catalogtext::ArchiveMemberName(targetFile_));
    if (!text)
        return false;
    ReadSections(*text);
    ResolveCategories();

    text = files.ReadLooseOrArchived(nationsFile_, catalogtext::ArchiveMemberName(nationsFile_));
    if (text)
        ReadSections(*text);
    return true;
}

void CTheater::ResetFields() {
    stoppedAt_.clear();
    fullName_.clear();
    dataFile_.clear();
    catFile_.clear();
    targetFile_.clear();
    targetTypeFile_.clear();
    movementFile_.clear();
    nationsFile_.clear();
    tileNameFormat_.clear();
    width_ = 0.0;
    height_ = 0.0;
}

void CTheater::Clear() {
    areas_.clear();
    nations_.clear();
    nationIndex_.clear();
    targetTypes_.clear();
    typeIndex_.clear();
}

// Each target's trimmed type is looked up among the declared types (first declaration wins,
// letters compared without regard to case); a runway category makes its area an airfield.
void CTheater::ResolveCategories() {
    for (const auto& area : areas_) {
        for (const auto& target : area->targets) {
            target->type.assign(text::Trim(target->type));
            const auto found = typeIndex_.find(text::ToUpper(target->type));
            if (found == typeIndex_.end())
                continue;
            target->category = targetTypes_[found->second + 1];
            if (target->category.find("RUNWAY") != std::string::npos)
                area->isAirfield = 1;
        }
    }
}

std::string CTheater::GetRunwayList() const {
    std::string list;
    for (const auto& area : areas_) {
        for (const auto& target : area->targets) {
            if (text::ToUpper(target->category).find("RUNWAY") == std::string::npos)
                continue;
            list += area->name + ';' + area->alignment + ';';
            list += text::FormatFixed6(area->positionX + target->offsetX) + ';';
            list += text::FormatFixed6(area->positionY + target->offsetY) + ';';
            list += target->heading + '\n';
        }
    }
    return list;
}

std::string CTheater::GetNationList() const {
    std::string list;
    for (const auto& nation : nations_)
        list += nation.displayName + " - " + nation.alignment + " (" + nation.name + ")\r\n";
    list += " ----- ";
    return list;
}

// The header of every section is looked up in one pass over the text (its first occurrence,
// wherever it stands). Copies of a header all read the first body, so reading stops once the
// budget is spent; the first section not read is remembered for the message.
void CTheater::ReadSections(std::string_view text) {
    const std::vector<std::string_view> names = SectionNames(text);
    std::vector<std::string> tokens;
    tokens.reserve(names.size());
    for (std::string_view name : names)
        tokens.push_back(text::HeaderToken(name));
    const std::vector<size_t> at = text::MultiPatternFinder(tokens).FirstOccurrences(text);
    ReadBudget budget(text.size());
    for (size_t i = 0; i < names.size(); ++i) {
        if (at[i] == npos)
            continue;
        const BodyView body = BodyAfter(text, at[i] + tokens[i].size());
        if (!budget.Spend(body.raw.size())) {
            if (stoppedAt_.empty())
                stoppedAt_.assign(names[i]);
            return;
        }
        budget.Spend(ReadSection(names[i], body));
    }
}

// Returns the size of the objects the section made, beyond the values copied from its body.
size_t CTheater::ReadSection(std::string_view name, const BodyView& body) {
    using theatertext::StartsWith;
    if (StartsWith(name, "TargetType")) {
        ReadTargetType(body);
        return 2 * sizeof(std::string) + sizeof(std::pair<const std::string, size_t>);
    } else if (StartsWith(name, "Theater")) {
        const size_t before = nations_.size();
        ReadTheater(body);
        return (nations_.size() - before) * sizeof(TheaterNation);
    } else if (StartsWith(name, "Nation")) {
        ReadNation(name, body);
    } else if (StartsWith(name, "TargetArea")) {
        auto area = std::make_unique<CTargetArea>();
        area->Parse(body);
        const size_t made = sizeof(CTargetArea) + sizeof(area) +
                            area->targets.size() * (sizeof(CTarget) + sizeof(area->targets[0]));
        areas_.push_back(std::move(area));
        return made;
    } else if (name == "Terrain") {
        ReadTerrain(body);
    } else if (name == "Map") {
        ReadMap(body);
    }
    return 0;
}

// The list keeps whole pairs only: a section that lacks the name or the category declares
// nothing, so its targets keep an empty category, as those of an unknown type do, and a
// later complete declaration of the same name still counts.
void CTheater::ReadTargetType(const BodyView& body) {
    const auto typeName = FindKeyValue(body, "\nNAME=");
    const auto category = FindKeyValue(body, "\nTARGETTYPE=");
    if (typeName && category) {
        typeIndex_.emplace(text::ToUpper(*typeName), targetTypes_.size());
        targetTypes_.emplace_back(*typeName);
        targetTypes_.emplace_back(*category);
    }
    if (category) {
        const std::string registered(*category);
        options_->SetTargetTypeValue(registered, options_->GetTargetTypeValue(registered));
    }
}

// Every "LOCATIONnnn=name" line adds a nation numbered by the three characters before "=".
void CTheater::ReadTheater(const BodyView& body) {
    constexpr std::string_view kKey = "\nLOCATION";
    const auto next = [&body](size_t from) {
        const size_t at = KeyFinder::FirstOccurrence(body.raw.substr(from), kKey);
        return at == npos ? npos : from + at;
    };
    for (size_t at = next(0); at != npos; at = next(at + 1)) {
        const size_t equals = body.raw.find('=', at + kKey.size());
        if (equals == npos)
            break;
        const size_t lineEnd = body.raw.find('\r', equals);
        TheaterNation nation;
        nation.number = text::AtoI(body.raw.substr(equals - 3, 3));
        nation.name.assign(
            body.raw.substr(equals + 1, lineEnd == npos ? npos : lineEnd - equals - 1));
        nationIndex_.emplace(nation.number, nations_.size());
        nations_.push_back(std::move(nation));
    }
}

// "NationNNN" completes the first nation numbered NNN, if there is one.
void CTheater::ReadNation(std::string_view name, const BodyView& body) {
    const auto found = nationIndex_.find(text::AtoI(name.substr(name.size() - 3)));
    if (found == nationIndex_.end())
        return;
    TheaterNation& nation = nations_[found->second];
    ReadKey(body, "\nDISPLAYNAME=", nation.displayName);
    ReadKey(body, "\nALIGNMENT=", nation.alignment);
}

void CTheater::ReadTerrain(const BodyView& body) {
    ReadKey(body, "\nTERRAINFULLNAME=", fullName_);
    const struct {
        std::string_view pattern;
        std::string* field;
    } paths[] = {
        {"\nDATAFILE=", &dataFile_},         {"\nCATFILE=", &catFile_},
        {"\nTARGETFILE=", &targetFile_},     {"\nTARGETTYPEFILE=", &targetTypeFile_},
        {"\nMOVEMENTFILE=", &movementFile_}, {"\nNATIONSFILE=", &nationsFile_},
    };
    for (const auto& p : paths) {
        if (const auto value = FindKeyValue(body, p.pattern))
            *p.field = folder_ + std::string(*value);
    }
}

void CTheater::ReadMap(const BodyView& body) {
    if (const auto format = FindKeyValue(body, "\nFILENAMEFORMAT="))
        tileNameFormat_ = terrainFolder_ + name_ + '\\' + std::string(*format);
    if (const auto width = FindKeyValue(body, "\nWIDTH="))
        width_ = text::AtoF(*width);
    if (const auto height = FindKeyValue(body, "\nHEIGHT="))
        height_ = text::AtoF(*height);
}
