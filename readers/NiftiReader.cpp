/*
 * Turns the header of a NIfTI-1 stream into a VoxelBlock and moves the stream to its voxels.
 */
#include "readers/NiftiReader.h"

#include "formats/Nifti.h"

#include <algorithm>
#include <cmath>

namespace voxmora {

std::optional<VoxelBlock> parseNiftiHeader(std::istream& in) {
    nifti::Header header{};
    if (!in.read(reinterpret_cast<char*>(&header), sizeof header))
        return std::nullopt;

    const int axes = header.dim[0];
    const auto type = typeOf(nifti::dataTypes, header.datatype);
    if (header.sizeof_hdr != nifti::headerSize || axes < 1 || axes > 4 || !type)
        return std::nullopt;
    if (!std::isfinite(header.vox_offset) || header.vox_offset < nifti::headerSize)
        return std::nullopt;

    // Casting a float that the integer type cannot hold is undefined, so a huge offset is cut to
    // 2^62 first.
    constexpr float beyondAnyFile = 0x1p62F;
    in.seekg(static_cast<std::streamoff>(std::min(header.vox_offset, beyondAnyFile)));

    VoxelBlock block;
    block.type = *type;
    // A fourth axis is dropped: {4, 64, 64, 30, 9} yields 64 x 64 x 30. Axes that the header
    // leaves out stay 1.
    std::copy_n(&header.dim[1], std::min(axes, 3), block.dims.begin());
    std::copy_n(&header.pixdim[1], 3, block.spacing.begin());
    return block;
}

} // namespace voxmora
