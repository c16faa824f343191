// The element types of MetaImage files.
#pragma once

#include "volume/VoxelType.h"

namespace voxmora::metaimage {

// A name that is not listed here, such as MET_LONG, leaves describe() without a type, and the file
// is refused before its data is opened.
inline constexpr TypeTable<std::string_view> elementTypes{{
    {std::uint8_t{}, "MET_UCHAR"},
    {std::int8_t{}, "MET_CHAR"},
    {std::uint16_t{}, "MET_USHORT"},
    {std::int16_t{}, "MET_SHORT"},
    {std::uint32_t{}, "MET_UINT"},
    {std::int32_t{}, "MET_INT"},
    {float{}, "MET_FLOAT"},
    {double{}, "MET_DOUBLE"},
}};

} // namespace voxmora::metaimage
