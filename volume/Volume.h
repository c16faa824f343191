// A regular 3-D grid of voxels of one numeric type.
#pragma once

#include "volume/Geometry.h"
#include "volume/MetaData.h"
#include "volume/VoxelType.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace voxmora {

template <class T>
struct Volume {
    std::vector<T> voxels; // (x, y, z) is element x + dimX * (y + dimY * z)
    T zeroValue{};
    std::int32_t dimX = 0;
    std::int32_t dimY = 0;
    std::int32_t dimZ = 0;
    double spacingX = 0;
    double spacingY = 0;
    double spacingZ = 0;
    MetaData metaData;

    Volume() = default;

    Volume(std::int32_t nx, std::int32_t ny, std::int32_t nz, double sx, double sy, double sz) {
        resize(nx, ny, nz, sx, sy, sz);
    }

    // Replaces the voxels by zeros and keeps the metadata.
    // Throws std::length_error for dimensions that voxelCount refuses.
    void resize(std::int32_t nx, std::int32_t ny, std::int32_t nz, double sx, double sy,
                double sz) {
        const auto count = voxelCount({nx, ny, nz});
        if (!count)
            throw std::length_error("impossible volume dimensions");
        voxels = std::vector<T>(*count);
        std::tie(dimX, dimY, dimZ) = std::tie(nx, ny, nz);
        std::tie(spacingX, spacingY, spacingZ) = std::tie(sx, sy, sz);
    }

    T* getData() { return voxels.data(); }
    MetaData getMetaData() const { return metaData; }
    void setMetaData(MetaData replacement) { metaData = std::move(replacement); }
    std::string getTypeName() const { return std::string(codeOf(typeNames, T{})); }
};

} // namespace voxmora
