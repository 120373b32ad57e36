// CAT archives: any file opens without fault and every listed entry lies inside it.
#include "install/catfile.h"
#include "fuzzfiles.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzFolder folder;
    const auto path = folder.Write("a.cat", {reinterpret_cast<const char*>(data), size});
    CCatFile cat;
    if (!cat.Open(path))
        return 0;
    for (const CatEntry& e : cat.Entries()) {
        if (std::uint64_t{e.offset} + e.size > size)
            std::abort();
        cat.Exists(e.name);
        cat.ReadText(e.name);
    }
    if (!cat.Entries().empty() && CCatFile::IsPlainFileName(cat.Entries()[0].name))
        cat.ExtractToFolder(cat.Entries()[0].name, folder.Path());
    return 0;
}
