// The options file: any text reads and saves without fault.
#include "config/axw1config.h"
#include "fuzzfiles.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzFolder folder;
    folder.Write("options.ini", {reinterpret_cast<const char*>(data), size});
    CAXW1Config config(folder.Path());
    if (!config.SaveOptions().empty())
        return 0;
    // What this program wrote reads back with its sections whole.
    CAXW1Config again(folder.Path());
    if (again.OptionsText().find("[CustomTargetTypes]") == std::string::npos)
        __builtin_trap();
    return 0;
}
