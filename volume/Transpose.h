// The exchange of x and y between a file's axes and MATLAB's.
#pragma once

#include "volume/Volume.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <utility>
#include <vector>

namespace voxmora {

// Interleaving the two halves of a tile of n by n values, log2(n) times over, transposes it.
// Unlike the obvious two loops, that is something a compiler turns into vector instructions.
template <std::size_t n, class T>
void transposeTile(const T* from, T* to, std::size_t width, std::size_t height) {
    std::array<T, n * n> tile;
    for (std::size_t y = 0; y < n; ++y)
        std::memcpy(&tile[n * y], from + width * y, n * sizeof(T));
    for (std::size_t round = 1; round < n; round *= 2) {
        const auto halves = tile;
        for (std::size_t i = 0; i < n * n / 2; ++i) {
            tile[2 * i] = halves[i];
            tile[2 * i + 1] = halves[i + n * n / 2];
        }
    }
    for (std::size_t x = 0; x < n; ++x)
        std::memcpy(to + height * x, &tile[n * x], n * sizeof(T));
}

template <class T>
void transposeSlice(const T* from, T* to, std::size_t width, std::size_t height) {
    constexpr std::size_t n = sizeof(T) == 1 ? 16 : 8;
    if (width < n || height < n) {
        for (std::size_t x = 0; x < width; ++x)
            for (std::size_t y = 0; y < height; ++y)
                to[y + height * x] = from[x + width * y];
        return;
    }
    for (std::size_t left = 0; left < width; left += n) {
        for (std::size_t top = 0; top < height; top += n) {
            // A tile that would stick out moves back, and overlaps its neighbour.
            const std::size_t x = std::min(left, width - n);
            const std::size_t y = std::min(top, height - n);
            transposeTile<n>(from + x + width * y, to + y + height * x, width, height);
        }
    }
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
