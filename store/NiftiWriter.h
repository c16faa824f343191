// Writes NIfTI-1 single files, with dimensions and spacing but no origin or orientation.
#pragma once

#include "formats/Nifti.h"
#include "store/Output.h"

#include <algorithm>
#include <limits>

namespace voxmora {

// Refuses an oversized volume before the file is opened, so that an existing file keeps its
// content.
template <class T>
bool writeNifti(const Volume<T>& volume, const std::string& fileName) {
    // The header stores each dimension in 16 signed bits: 32768 would turn into -32768.
    if (std::max({volume.dimX, volume.dimY, volume.dimZ}) >
        std::numeric_limits<std::int16_t>::max())
        return false;

    constexpr std::array<char, 4> noExtensions{};
    nifti::Header header{};
    header.sizeof_hdr = nifti::headerSize;
    // The leading 3 is the number of axes, so a flat volume still has three, the last of length 1.
    header.dim = {3, static_cast<std::int16_t>(volume.dimX), static_cast<std::int16_t>(volume.dimY),
                  static_cast<std::int16_t>(volume.dimZ)};
    header.datatype = typeCodeOf(nifti::dataTypes, volume);
    header.pixdim = {1, static_cast<float>(volume.spacingX), static_cast<float>(volume.spacingY),
                     static_cast<float>(volume.spacingZ)};
    // Four zero bytes after the header say that no extensions follow, which puts the voxels at 348
    // + 4 = 352.
    header.vox_offset = sizeof header + noExtensions.size();
    header.magic = {'n', '+', '1', '\0'};

    return writeChecked(fileName, [&](std::ostream& out) {
        writeRaw(&header, 1, sizeof header, out);
        if (volume.voxels.empty())
            return;
        out.write(noExtensions.data(), noExtensions.size());
        writeRaw(volume.voxels.data(), volume.voxels.size(), sizeof(T), out);
    });
}

} // namespace voxmora
