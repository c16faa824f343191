// Feeds libFuzzer's inputs to the VTK, MetaImage and NIfTI-1 readers. Each input is written
// to the working directory as a file of each format, and as the MetaImage data file too.
#include "readers/LoadByExtension.h"
#include "volume/Transpose.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace voxmora {
namespace {

// Whether the file, read in its own type, yields as many voxels as it says and only its own bytes.
template <class T>
bool loadsFaithfully(const std::string& path, const std::string& file) {
    Volume<T> volume;
    if (!loadByExtension(volume, path))
        return false;
    const auto count = static_cast<std::int32_t>(volume.voxels.size());
    const std::string bytes(reinterpret_cast<const char*>(volume.getData()), count * sizeof(T));
    std::string swapped = bytes;
    reverseElements(swapped.data(), count, sizeof(T));

    volume = transposeXY(std::move(volume));
    return voxelCount({volume.dimX, volume.dimY, volume.dimZ}) == count &&
           (file.find(bytes) != std::string::npos || file.find(swapped) != std::string::npos);
}

void check(const std::string& path, const std::string& file) {
    Volume<std::uint8_t> probe;
    if (!loadByExtension(probe, path))
        return;
    const auto type = typeOf(originalTypeNames, probe.metaData.getString(originalTypeKey, ""));
    const auto load = [&](auto zero) { return loadsFaithfully<decltype(zero)>(path, file); };
    if (!std::visit(load, type.value()))
        std::abort();
}

} // namespace
} // namespace voxmora

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string file(data, data + size);
    for (const char* path : {"a.raw", "a.vtk", "a.mhd", "a.nii"}) {
        std::remove(path); // much faster than truncating it
        std::ofstream(path, std::ios::binary) << file;
    }
    for (const char* path : {"a.vtk", "a.mhd", "a.nii"})
        voxmora::check(path, file);
    return 0;
}
