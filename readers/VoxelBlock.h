// A file's voxels as its header describes them, and the one routine that checks and reads them.
#pragma once

#include "formats/Elements.h"
#include "readers/ElementReads.h"
#include "volume/Volume.h"

#include <istream>
#include <string>
#include <vector>

namespace voxmora {

struct VoxelBlock {
    Extents dims{1, 1, 1};
    Vector3 spacing{1, 1, 1};
    VoxelType type;
    bool bigEndian = false;
    MetaData metaData;
};

// Whether the dimensions are possible and the rest of the stream is long enough for them.
bool holdsBlock(std::istream& in, const VoxelBlock& block);

// Gives the volume everything of the block but the voxel values. The dimensions must be possible.
template <class T>
void prepareVolume(Volume<T>& volume, const VoxelBlock& block) {
    const auto dim = [&](int axis) { return static_cast<std::int32_t>(block.dims[axis]); };
    volume.resize(dim(0), dim(1), dim(2), block.spacing[0], block.spacing[1], block.spacing[2]);
    volume.setMetaData(block.metaData);
    volume.metaData.setString(originalTypeKey, std::string(codeOf(originalTypeNames, block.type)));
}

// Reads from the stream's position. A block that the stream cannot hold is refused before
// anything is allocated for it, and leaves the volume as it was.
template <class T>
bool readVoxels(Volume<T>& volume, const VoxelBlock& block, std::istream& in) {
    if (!holdsBlock(in, block))
        return false;
    prepareVolume(volume, block);

    const auto read = block.bigEndian ? readSwapped : readRaw;
    const std::int32_t width = widthOf(block.type);
    std::vector<char> buffer;
    forEachPiece(volume.voxels.size(), width, [&](std::size_t first, std::int32_t count) {
        T* voxels = volume.getData() + first;
        if (std::holds_alternative<T>(block.type))
            return read(reinterpret_cast<char*>(voxels), count, width, in);
        buffer.resize(static_cast<std::size_t>(count) * width);
        read(buffer.data(), count, width, in);
        convertElements(buffer.data(), count, block.type, voxels);
    });
    return volume.voxels.empty() || !in.fail();
}

} // namespace voxmora
