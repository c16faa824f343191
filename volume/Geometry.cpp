#include "volume/Geometry.h"

#include <algorithm>
#include <limits>

namespace voxmora {

std::optional<std::int32_t> voxelCount(const Extents& extents) {
    constexpr std::int64_t limit = std::numeric_limits<std::int32_t>::max();
    std::int64_t count = 1;
    for (const std::int64_t extent : extents) {
        if (extent < 0 || extent > limit)
            return std::nullopt;
        // Saturate rather than give up: a later extent of 0 still makes an empty volume.
        count = std::min(count * extent, limit + 1);
    }
    if (count > limit)
        return std::nullopt;
    return static_cast<std::int32_t>(count);
}

} // namespace voxmora
