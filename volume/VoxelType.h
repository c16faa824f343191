// The eight voxel types, and tables that give each of them a name or a code.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>

namespace voxmora {

// A voxel type known only at run time, held as that type's zero.
// std::visit turns it back into a compile-time type.
using VoxelType = std::variant<std::uint8_t, std::int8_t, std::uint16_t, std::int16_t,
                               std::uint32_t, std::int32_t, float, double>;

inline std::int32_t widthOf(VoxelType type) {
    return std::visit([](auto zero) -> std::int32_t { return sizeof zero; }, type);
}

template <class Code>
struct TypeCode {
    VoxelType type;
    Code code;
};

// One row for each voxel type, in any order.
template <class Code>
using TypeTable = std::array<TypeCode<Code>, std::variant_size_v<VoxelType>>;

template <class Code, class Key>
std::optional<VoxelType> typeOf(const TypeTable<Code>& table, const Key& code) {
    const auto row =
        std::find_if(table.begin(), table.end(), [&](auto& r) { return r.code == code; });
    return row == table.end() ? std::nullopt : std::optional(row->type);
}

template <class Code>
Code codeOf(const TypeTable<Code>& table, VoxelType type) {
    return std::find_if(table.begin(), table.end(), [&](auto& r) { return r.type == type; })->code;
}

// What the readers record under originalTypeKey.
inline constexpr TypeTable<std::string_view> originalTypeNames{{
    {std::uint8_t{}, "UINT8"},
    {std::int8_t{}, "INT8"},
    {std::uint16_t{}, "UINT16"},
    {std::int16_t{}, "INT16"},
    {std::uint32_t{}, "UINT32"},
    {std::int32_t{}, "INT32"},
    {float{}, "FLOAT"},
    {double{}, "DOUBLE"},
}};

// What Volume::getTypeName answers. Mind the last two rows.
inline constexpr TypeTable<std::string_view> typeNames{{
    {std::uint8_t{}, "UINT8"},
    {std::int8_t{}, "INT8"},
    {std::uint16_t{}, "UINT16"},
    {std::int16_t{}, "INT16"},
    {std::uint32_t{}, "UINT32"},
    {std::int32_t{}, "INT32"},
    {float{}, "float"},
    {double{}, "double"},
}};

} // namespace voxmora
