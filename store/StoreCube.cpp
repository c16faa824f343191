// StoreCube(A, path) and StoreCube(A, path, info)
#include "formats/Format.h"
#include "formats/Info.h"
#include "store/MetaImageWriter.h"
#include "store/NiftiWriter.h"
#include "store/VtkWriter.h"
#include "volume/Transpose.h"

#include <mex.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>

namespace voxmora {
namespace {

// Each row pairs a voxel type with whether the array is of that class, so looking up true gives
// the type. A numeric class without a row, such as int64, gives none.
std::optional<VoxelType> voxelTypeOf(const mxArray* array) {
    const TypeTable<bool> matches{{
        {std::uint8_t{}, mxIsUint8(array)},
        {std::int8_t{}, mxIsInt8(array)},
        {std::uint16_t{}, mxIsUint16(array)},
        {std::int16_t{}, mxIsInt16(array)},
        {std::uint32_t{}, mxIsUint32(array)},
        {std::int32_t{}, mxIsInt32(array)},
        {float{}, mxIsSingle(array)},
        {double{}, mxIsDouble(array)},
    }};
    return typeOf(matches, true);
}

// None for an array that a volume cannot hold whole.
std::optional<std::array<std::int32_t, 3>> dimsOf(const mxArray* array) {
    const mwSize rank = mxGetNumberOfDimensions(array);
    // A sparse array stores only its nonzero elements, so its data cannot be copied as a full
    // block.
    if (rank > 3 || mxIsSparse(array))
        return std::nullopt;
    // MATLAB drops trailing dimensions of 1, so a 2-D array leaves the third extent at 1.
    Extents extents{1, 1, 1};
    std::copy_n(mxGetDimensions(array), rank, extents.begin());
    if (!voxelCount(extents))
        return std::nullopt;
    std::array<std::int32_t, 3> dims{};
    std::copy(extents.begin(), extents.end(), dims.begin());
    return dims;
}

// Falls back to the default for a field that is missing, empty, sparse or not a double, so
// single(2) counts as not given.
double fieldOr(const mxArray* info, const char* name, double defaultValue) {
    const mxArray* field = mxIsEmpty(info) ? nullptr : mxGetField(info, 0, name);
    const bool usable = field && mxIsDouble(field) && !mxIsEmpty(field) && !mxIsSparse(field);
    return usable ? *mxGetPr(field) : defaultValue;
}

// dims and spacing are along MATLAB's axes, the origin in metaData along the file's.
template <class T>
bool writeFromMatlab(const std::string& fileName, const mxArray* array,
                     const std::array<std::int32_t, 3>& dims, const Vector3& spacing,
                     const MetaData& metaData) {
    Volume<T> volume(dims[0], dims[1], dims[2], spacing[0], spacing[1], spacing[2]);
    std::copy_n(static_cast<const T*>(mxGetData(array)), volume.voxels.size(), volume.getData());
    // MATLAB's first axis counts rows while the file's x runs along a row: a 2 x 3 array becomes
    // dimX 3 and dimY 2.
    volume = transposeXY(std::move(volume));
    volume.setMetaData(metaData);

    const auto format = formatOf(fileName);
    if (format == Format::metaImage)
        return writeMetaImage(volume, fileName);
    if (format == Format::nifti)
        return writeNifti(volume, fileName);
    // Any other name, even one with a DICOM extension or none at all, is written as VTK.
    return writeVtk(volume, fileName);
}

} // namespace
} // namespace voxmora

// Missing, non-numeric or complex input returns silently, an unsupported class prints a message,
// and a failed write raises an error.
void mexFunction(int /*nlhs*/, mxArray** /*plhs*/, int nrhs, const mxArray** prhs) {
    using namespace voxmora;

    if (nrhs < 2 || !mxIsNumeric(prhs[0]) || mxIsComplex(prhs[0]))
        return;
    const mxArray* array = prhs[0];
    char* text = mxArrayToString(prhs[1]);
    if (!text)
        return;
    const std::string path = text;
    mxFree(text);

    Vector3 spacing{1, 1, 1};
    MetaData metaData;
    if (nrhs == 3 && mxIsStruct(prhs[2])) {
        Vector3 origin{};
        for (std::size_t axis = 0; axis < 3; ++axis) {
            spacing[axis] = fieldOr(prhs[2], infoFields[axis], 1);
            origin[axis] = fieldOr(prhs[2], infoFields[3 + axis], 0);
        }
        // Swaps x and y to match the transposed volume: an origin of 20, 10, 30 is stored as 10,
        // 20, 30.
        setOrigin(metaData, {origin[1], origin[0], origin[2]});
    }

    if (mxGetNumberOfDimensions(array) < 2)
        return;
    const auto type = voxelTypeOf(array);
    if (!type) {
        mexPrintf("ERROR:Unsupported voxel type\n");
        return;
    }
    const auto dims = dimsOf(array);
    // The value in the variant serves only to name T.
    const auto write = [&](auto zero) {
        return writeFromMatlab<decltype(zero)>(path, array, *dims, spacing, metaData);
    };
    // dims is tested first because write dereferences it.
    if (!dims || !std::visit(write, *type))
        mexErrMsgTxt("Could not write file");
}
