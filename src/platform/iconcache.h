#pragma once
// The map's icons, prepared once per bitmap id and side length and kept for the life of the
// cache (the map view owns one, so its icons live exactly as long as the view that draws them).
//
// Pictures come from a loader given by the owner (the editor's bitmap resources, or a test's
// own pictures), so this layer does not depend on where they are stored. An id the loader has no
// picture for gives a null icon, remembered like any other so that it is not asked for again.
// References returned stay valid until the cache is cleared or destroyed.
#include "platform/colourkeyedicon.h"

#include <QImage>

#include <cstdint>
#include <functional>
#include <unordered_map>

class IconCache {
public:
    using Loader = std::function<QImage(int bitmapId)>;

    explicit IconCache(Loader loader) : loader_(std::move(loader)) {}

    // The picture of `bitmapId` with white transparent, resized to `side` × `side`.
    const ColourKeyedIcon& Get(int bitmapId, int side);

    int Size() const { return static_cast<int>(icons_.size()); }
    void Clear() { icons_.clear(); }

private:
    static std::uint64_t Key(int bitmapId, int side) {
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(bitmapId)) << 32) |
               static_cast<std::uint32_t>(side);
    }

    Loader loader_;
    std::unordered_map<std::uint64_t, ColourKeyedIcon> icons_;
};
