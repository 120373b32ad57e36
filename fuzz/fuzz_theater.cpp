// The theater loader: the input is split at lines "====" into the target types, the terrain
// description, the target areas and the nations of theater "F". Any input loads or fails
// without fault, and the areas and targets made stay within the budget of the target file.
#include "theater/targettypeoptions.h"
#include "theater/theater.h"
#include "fuzzfiles.h"
#include "nullprompter.h"
#include "text/bytes.h"
#include "text/readbudget.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

class MapTargetTypes final : public TargetTypeOptions {
public:
    int GetTargetTypeValue(std::string_view category) const override {
        const auto it = values_.find(text::ToUpper(category));
        return it == values_.end() ? 0 : it->second;
    }
    void SetTargetTypeValue(std::string_view category, int value) override {
        values_[text::ToUpper(category)] = value;
    }

private:
    std::unordered_map<std::string, int> values_;
};

std::vector<std::string> Split(std::string_view input) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t at = input.find("\n====\n"); parts.size() < 3 && at != std::string_view::npos;
         at = input.find("\n====\n", start)) {
        parts.emplace_back(input.substr(start, at - start));
        start = at + 6;
    }
    parts.emplace_back(input.substr(start));
    parts.resize(4);
    return parts;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto parts = Split({reinterpret_cast<const char*>(data), size});
    const FuzzFolder folder;
    folder.Write("Terrain/F/F_types.INI", parts[0]);
    folder.Write("Terrain/F/F.INI", parts[1]);
    folder.Write("Terrain/F/targets.ini", parts[2]);
    folder.Write("Terrain/F/nations.ini", parts[3]);
    MapTargetTypes options;
    NullPrompter prompter;
    CTheater theater;
    theater.SetName("F");
    theater.Load(folder.Path().string(), options, prompter);
    size_t made = 0;
    for (const auto& area : theater.GetTargetAreas())
        made += sizeof(CTargetArea) + area->targets.size() * sizeof(CTarget);
    // Every file's budget (the input bounds them all), and the one area read last.
    if (made >
        4 * ReadBudget(size).Limit() + sizeof(CTargetArea) + (size / 12 + 1) * sizeof(CTarget))
        std::abort();
    return 0;
}
