/*
 * Returns the cached icon for an id and side, loading and preparing it the first time; without a
 * loader the picture is null.
 */
#include "platform/iconcache.h"

const ColourKeyedIcon& IconCache::Get(int bitmapId, int side) {
    const std::uint64_t key = Key(bitmapId, side);
    const auto found = icons_.find(key);
    if (found != icons_.end()) {
        return found->second;
    }
    const QImage picture = loader_ ? loader_(bitmapId) : QImage();
    return icons_.emplace(key, ColourKeyedIcon::Prepare(picture, QSize(side, side))).first->second;
}
