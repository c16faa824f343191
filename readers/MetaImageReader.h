// Reads MetaImage volumes: a text header that names a file of raw voxels.
#pragma once

#include "readers/VoxelBlock.h"

#include <fstream>
#include <optional>
#include <string>

namespace voxmora {

// Parses the header at the path and opens the data file that it names.
std::optional<VoxelBlock> openMetaImage(const std::string& path, std::ifstream& data);

template <class T>
bool readMetaImage(Volume<T>& volume, const std::string& path) {
    std::ifstream data;
    const auto block = openMetaImage(path, data);
    return block && readVoxels(volume, *block, data);
}

} // namespace voxmora
