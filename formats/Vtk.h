// The scalar types of VTK legacy files.
#pragma once

#include "volume/VoxelType.h"

namespace voxmora::vtk {

inline constexpr TypeTable<std::string_view> scalarTypes{{
    {std::uint8_t{}, "unsigned_char"},
    {std::int8_t{}, "char"},
    {std::uint16_t{}, "unsigned_short"},
    {std::int16_t{}, "short"},
    {std::uint32_t{}, "unsigned_int"},
    {std::int32_t{}, "int"},
    {float{}, "float"},
    {double{}, "double"},
}};

} // namespace voxmora::vtk
