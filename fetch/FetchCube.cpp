// [A, info] = FetchCube(path)
#include "formats/Info.h"
#include "readers/LoadByExtension.h"
#include "volume/Transpose.h"

#include <mex.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>

namespace voxmora {
namespace {

// The class has to match the T of loadToMatlab, because the voxels are copied as T into the
// array's untyped memory.
constexpr TypeTable<mxClassID> classIds{{
    {std::uint8_t{}, mxUINT8_CLASS},
    {std::int8_t{}, mxINT8_CLASS},
    {std::uint16_t{}, mxUINT16_CLASS},
    {std::int16_t{}, mxINT16_CLASS},
    {std::uint32_t{}, mxUINT32_CLASS},
    {std::int32_t{}, mxINT32_CLASS},
    {float{}, mxSINGLE_CLASS},
    {double{}, mxDOUBLE_CLASS},
}};

// mexErrMsgTxt does not return, so a caller only ever receives a volume that loaded.
template <class T>
Volume<T> loadOrRaise(const std::string& path) {
    Volume<T> volume;
    if (!loadByExtension(volume, path))
        mexErrMsgTxt("Could not load file");
    return volume;
}

// Loads the whole file as bytes just to learn the type recorded under originalTypeKey. These
// voxels are thrown away, and loadToMatlab reads the file again in its own type.
std::string probeVoxelType(const std::string& path) {
    return loadOrRaise<std::uint8_t>(path).getMetaData().getString(originalTypeKey, "DOUBLE");
}

mxArray* createInfo(const std::array<double, 6>& values) {
    auto names = infoFields; // the host wants them writable
    mxArray* info = mxCreateStructMatrix(1, 1, names.size(), names.data());
    // Names and values are paired by position, so the caller lists the values in the order of
    // infoFields.
    for (std::size_t i = 0; i < names.size(); ++i)
        mxSetField(info, 0, names[i], mxCreateDoubleScalar(values[i]));
    return info;
}

// structSlot is null when the caller did not ask for the struct.
template <class T>
void loadToMatlab(const std::string& path, mxArray** arraySlot, mxArray** structSlot,
                  mxClassID classId) {
    Volume<T> volume = loadOrRaise<T>(path);
    // Read in the file's axis order, before the transposition. An origin of (1, 2, 3) in the file
    // is returned as origin_x 2, origin_y 1 and origin_z 3.
    const auto [originY, originX, originZ] = getOrigin(volume.metaData); // the file's x is our y
    volume = transposeXY(std::move(volume));

    if (structSlot)
        *structSlot = createInfo(
            {volume.spacingX, volume.spacingY, volume.spacingZ, originX, originY, originZ});

    const std::array dims{static_cast<mwSize>(volume.dimX), static_cast<mwSize>(volume.dimY),
                          static_cast<mwSize>(volume.dimZ)};
    *arraySlot = mxCreateNumericArray(dims.size(), dims.data(), classId, mxREAL);
    std::copy(volume.voxels.begin(), volume.voxels.end(), static_cast<T*>(mxGetData(*arraySlot)));
}

} // namespace
} // namespace voxmora

void mexFunction(int nlhs, mxArray** plhs, int nrhs, const mxArray** prhs) {
    using namespace voxmora;

    char* text = nrhs == 1 ? mxArrayToString(prhs[0]) : nullptr;
    if (!text)
        return;
    const std::string path = text;
    mxFree(text);

    const auto type = typeOf(originalTypeNames, probeVoxelType(path));
    if (!type) {
        mexPrintf("ERROR: Unsupported voxel type\n");
        return;
    }
    const auto load = [&](auto zero) {
        // MATLAB lets plhs[0] be set even when nlhs is 0, but plhs[1] only when a second output
        // was requested.
        loadToMatlab<decltype(zero)>(path, &plhs[0], nlhs >= 2 ? &plhs[1] : nullptr,
                                     codeOf(classIds, zero));
    };
    // The variant holds a zero of the file's type, and visiting it turns that runtime choice into
    // the template argument T.
    std::visit(load, *type);
}
