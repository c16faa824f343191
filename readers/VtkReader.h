// Reads VTK legacy files: binary structured points with one scalar for each point.
#pragma once

#include "readers/VoxelBlock.h"

#include <fstream>
#include <optional>
#include <string>

namespace voxmora {

// Leaves the stream at the first voxel.
std::optional<VoxelBlock> parseVtkHeader(std::istream& in);

template <class T>
bool readVtk(Volume<T>& volume, const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    const auto block = parseVtkHeader(file);
    return block && readVoxels(volume, *block, file);
}

} // namespace voxmora
