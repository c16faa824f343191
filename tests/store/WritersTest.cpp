/*
 * Writes volumes with the VTK, MetaImage and NIfTI writers and compares the files byte for byte
 * with expected text and data. The volumes are passed directly, so no axes are exchanged here. One
 * test covers the voxel types under a locale with decimal commas, and the other writes a large and
 * then an empty volume to the same names.
 */
#include "store/MetaImageWriter.h"
#include "store/NiftiWriter.h"
#include "store/VtkWriter.h"
#include "tests/Support.h"

#include <numeric>

namespace voxmora {
namespace {

using Writers = InScratchDirectory;

TEST_F(Writers, WriteEveryTypeByteForByteInAnyLocale) {
    // Must be in force while the writers run, so that a number formatted by the locale would show
    // up as a comma in the headers.
    const CommaLocale locale;
    forEachType([](auto zero, const TypeFacts& facts) {
        Volume<decltype(zero)> volume(3, 1, 2, 0.5, 2, 3);
        volume.voxels = sampleValues<decltype(zero)>();
        // Picks numbers that show the formatting: 1/3 is cut to six significant digits, 0.333333,
        // and a million turns into 1e+06.
        setOrigin(volume.metaData, {-1234.5, 1.0 / 3, 1e6});
        ASSERT_TRUE(writeVtk(volume, "a.vtk"));
        ASSERT_TRUE(writeMetaImage(volume, "a.mhd"));
        ASSERT_TRUE(writeNifti(volume, "a.nii"));

        const std::string vtkHeader = "# vtk DataFile Version 3.0\n"
                                      "Created using the Voxmora library\n"
                                      "BINARY\n"
                                      "DATASET STRUCTURED_POINTS\n"
                                      "DIMENSIONS 3 1 2\n"
                                      "ORIGIN -1234.5 0.333333 1e+06\n"
                                      "SPACING 0.5 2 3\n"
                                      "POINT_DATA 6\n"
                                      "SCALARS image_data ?\n"
                                      "LOOKUP_TABLE default\n";
        // The blanks at the ends of the spacing and origin lines belong to the format checked
        // here. The question mark is replaced by the name of each type.
        const std::string mhdHeader = "ObjectType = Image\n"
                                      "NDims = 3\n"
                                      "DimSize = 3 1 2\n"
                                      "HeaderSize = 0\n"
                                      "ElementSize = 1 1 1\n"
                                      "ElementSpacing = 0.5 2 3 \n"
                                      "Origin = -1234.5 0.333333 1e+06 \n"
                                      "ElementType = ?\n"
                                      "ElementByteOrderMSB = False\n"
                                      "ElementDataFile = a.raw\n";
        const std::string raw = littleEndian(volume.voxels);
        // VTK data is big-endian, whereas the other two formats store the same voxels in
        // little-endian order.
        EXPECT_EQ(readFile("a.vtk"),
                  replaced(vtkHeader, "?", facts.vtk) + bigEndian(volume.voxels));
        EXPECT_EQ(readFile("a.mhd"), replaced(mhdHeader, "?", facts.metaImage));
        EXPECT_EQ(readFile("a.raw"), raw);
        // The expected header depends on type and extents only, so the origin set above must leave
        // no trace in it.
        EXPECT_EQ(readFile("a.nii"), niftiHeader(facts.nifti, {3, 3, 1, 2}) + raw);
    });
}

TEST_F(Writers, ReplaceALargeVolumeByAnEmptyOne) {
    // 1001 * 201 gives 201,201 voxels or 804,804 bytes, and the odd extents make it unlikely that
    // a block boundary falls on the end.
    Volume<std::int32_t> volume(1001, 201, 1, 0.5, 2, 3);
    std::iota(volume.voxels.begin(), volume.voxels.end(), 0);
    // Refers to the volume rather than copying it, so the second call writes the resized one.
    const auto write = [&] {
        return writeVtk(volume, "a.vtk") && writeMetaImage(volume, "a.mhd") &&
               writeNifti(volume, "a.nii");
    };
    const auto vtkData = [] {
        const std::string file = readFile("a.vtk");
        // Skips the 8 characters of "default" and its line break, so what remains is voxel data.
        return file.substr(file.find("default\n") + 8);
    };
    ASSERT_TRUE(write());
    // Comparing inside EXPECT_TRUE keeps a failure from printing hundreds of thousands of bytes.
    EXPECT_TRUE(vtkData() == bigEndian(volume.voxels));
    EXPECT_TRUE(readFile("a.raw") == littleEndian(volume.voxels));
    // A third extent of 1 is left out of the header, but the 0 further down must be written, or
    // the volume would no longer be empty.
    EXPECT_NE(readFile("a.mhd").find("NDims = 2\nDimSize = 1001 201\n"), std::string::npos);

    volume.resize(2, 3, 0, 0.5, 2, 3);
    ASSERT_TRUE(write());
    // Nothing of the earlier large data may survive, so the files must be truncated even when
    // there are no voxels to write.
    EXPECT_EQ(vtkData() + readFile("a.raw"), "");
    EXPECT_NE(readFile("a.mhd").find("NDims = 3\nDimSize = 2 3 0\n"), std::string::npos);
    // Without voxels the file ends after 348 bytes, leaving out the four that otherwise stand
    // before the data.
    EXPECT_EQ(readFile("a.nii"), niftiHeader(8, {3, 2, 3, 0}).substr(0, 348));
}

} // namespace
} // namespace voxmora
