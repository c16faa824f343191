// The exchange of x and y between a file's axes and MATLAB's.
#pragma once

#include "volume/Volume.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace voxmora {

// Works in tiles, so that neither side is walked with a stride that defeats the cache.
template <class T>
void transposeSlice(const T* from, T* to, std::size_t width, std::size_t height) {
    constexpr std::size_t tile = 32;
    for (std::size_t left = 0; left < width; left += tile)
        for (std::size_t top = 0; top < height; top += tile)
            for (std::size_t x = left; x < std::min(left + tile, width); ++x)
                for (std::size_t y = top; y < std::min(top + tile, height); ++y)
                    to[y + height * x] = from[x + width * y];
}

// Result (x, y, z) is source (y, x, z), bit for bit; the metadata is not carried over.
// A caller that moves its volume in gets the same storage back.
template <class T>
Volume<T> transposeXY(Volume<T> volume) {
    if (!volume.voxels.empty()) {
        std::vector<T> slice(volume.voxels.size() / volume.dimZ);
        for (std::size_t start = 0; start < volume.voxels.size(); start += slice.size()) {
            std::copy_n(&volume.voxels[start], slice.size(), slice.begin());
            transposeSlice(slice.data(), &volume.voxels[start], volume.dimX, volume.dimY);
        }
    }
    std::swap(volume.dimX, volume.dimY);
    std::swap(volume.spacingX, volume.spacingY);
    volume.zeroValue = 0;
    volume.metaData = {};
    return volume;
}

} // namespace voxmora
