// The NIfTI-1 header, as far as Voxmora uses it, and its data-type codes.
#pragma once

#include "volume/VoxelType.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace voxmora::nifti {

inline constexpr std::int32_t headerSize = 348;

// Byte for byte as in a little-endian file, under the standard's own field names.
struct Header {
    std::int32_t sizeof_hdr;
    std::array<char, 36> unused1;
    std::array<std::int16_t, 8> dim;
    std::array<char, 14> unused2;
    std::int16_t datatype;
    std::array<char, 4> unused3;
    std::array<float, 8> pixdim;
    float vox_offset;
    std::array<char, 232> unused4;
    std::array<char, 4> magic;
};
static_assert(offsetof(Header, dim) == 40 && offsetof(Header, datatype) == 70 &&
              offsetof(Header, pixdim) == 76 && offsetof(Header, vox_offset) == 108 &&
              offsetof(Header, magic) == 344 && sizeof(Header) == headerSize);

inline constexpr TypeTable<std::int16_t> dataTypes{{
    {std::uint8_t{}, 2},
    {std::int8_t{}, 256},
    {std::uint16_t{}, 512},
    {std::int16_t{}, 4},
    {std::uint32_t{}, 768},
    {std::int32_t{}, 8},
    {float{}, 16},
    {double{}, 64},
}};

} // namespace voxmora::nifti
