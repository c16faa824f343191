// From a file's bytes to voxel values.
#pragma once

#include "volume/VoxelType.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <istream>
#include <type_traits>

namespace voxmora {

// Both leave it to the caller to ask the stream whether every byte arrived.
void readRaw(char* buffer, std::int32_t count, std::int32_t elementSize, std::istream& in);
void readSwapped(char* buffer, std::int32_t count, std::int32_t elementSize, std::istream& in);

// A plain numeric conversion, but defined for every value: into an integer type, floating point
// is truncated and keeps its low bits; NaN, infinities and values beyond 64 bits become 0.
template <class T, class Element>
T toVoxel(Element element) {
    if constexpr (std::is_floating_point_v<Element> && std::is_integral_v<T>)
        return std::abs(element) < 0x1p63F ? static_cast<T>(static_cast<std::int64_t>(element)) : 0;
    else
        return static_cast<T>(element);
}

template <class T>
void convertElements(const char* buffer, std::size_t count, VoxelType type, T* voxels) {
    const auto convert = [=](auto element) {
        for (std::size_t i = 0; i < count; ++i) {
            std::memcpy(&element, buffer + i * sizeof element, sizeof element);
            voxels[i] = toVoxel<T>(element);
        }
    };
    std::visit(convert, type);
}

} // namespace voxmora
