// The size and place of a voxel grid, and the one check of which sizes are possible.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace voxmora {

// A spacing or an origin.
using Vector3 = std::array<double, 3>;

// Dimensions as a file or a host announces them: wide, and not yet to be trusted.
using Extents = std::array<std::int64_t, 3>;

// None unless every extent, and their product, lies between 0 and 2^31 - 1.
std::optional<std::int32_t> voxelCount(const Extents& extents);

} // namespace voxmora
