// Reads little-endian, uncompressed NIfTI-1 single files.
#pragma once

#include "readers/VoxelBlock.h"

#include <fstream>
#include <optional>
#include <string>

namespace voxmora {

// Leaves the stream at the first voxel.
std::optional<VoxelBlock> parseNiftiHeader(std::istream& in);

// Unlike the other readers, this one keeps the metadata that the volume already has.
template <class T>
bool readNifti(Volume<T>& volume, const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    auto block = parseNiftiHeader(file);
    if (!block)
        return false;
    block->metaData = volume.getMetaData();
    return readVoxels(volume, *block, file);
}

} // namespace voxmora
