// Reads one DICOM file with one sample per pixel, through GDCM. Its frames become the z axis.
#pragma once

#include "readers/VoxelBlock.h"

#include <optional>
#include <string>
#include <vector>

namespace voxmora {

struct DicomImage {
    VoxelBlock block;
    std::vector<char> pixels; // exactly as many as the block describes
};

std::optional<DicomImage> decodeDicom(const std::string& path);

template <class T>
bool readDicom(Volume<T>& volume, const std::string& path) {
    const auto image = decodeDicom(path);
    if (!image)
        return false;
    prepareVolume(volume, image->block);
    convertElements(image->pixels.data(), volume.voxels.size(), image->block.type,
                    volume.getData());
    return true;
}

} // namespace voxmora
