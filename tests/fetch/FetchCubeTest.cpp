/*
 * Tests FetchCube from the outside, through host::call on small files in a scratch directory, and
 * formatOf on its own. The expected values show the swap of x and y between the file and MATLAB.
 * Two kinds of failure are kept apart: a file that cannot be loaded raises an error, while bad
 * arguments yield neither output nor message.
 */
#include "Host.h"
#include "formats/Format.h"
#include "tests/Support.h"
#include "tests/readers/DicomFile.h"

namespace voxmora {
namespace {

using FetchCube = InScratchDirectory;

host::Outcome fetch(const std::string& path, int outputCount = 2) {
    return host::call("FetchCube", outputCount, {host::text(path)});
}

// The list's order decides, not the place in the path: .mhd comes before .nii, and .nii before
// .dcm. Upper case does not match.
TEST(FormatOf, TakesTheFirstExtensionInItsListFromAnywhereInThePath) {
    for (const auto& [path, format] : std::vector<std::pair<const char*, std::optional<Format>>>{
             {"a.mha", Format::metaImage},
             {"a.nii.gz", Format::nifti},
             {"a.dcm.bak", Format::dicom},
             {"a.dcm/b.nii", Format::nifti},
             {"a.mhd/b.nii", Format::metaImage},
             {"a.mhd/b.vtk", Format::vtk},
             {"a.VTK", std::nullopt},
             {"", std::nullopt},
         })
        EXPECT_EQ(formatOf(path), format) << path;
}

TEST_F(FetchCube, ReturnsTheFilesOwnClassOnMatlabsAxes) {
    forEachType([](auto zero, const TypeFacts& facts) {
        using T = decltype(zero);
        auto v = sampleValues<T>();
        // Converting a signaling NaN to another type and back may quiet it, so the byte comparison
        // shows whether values were only moved. Integer types get 0 here.
        v[1] = std::numeric_limits<T>::signaling_NaN();
        const auto outcome =
            fetch(writeFile("a.nii", niftiHeader(facts.nifti, {3, 3, 2, 1}) + littleEndian(v)));
        const mxArray& array = outcome.outputs.at(0);
        EXPECT_EQ(array.classId, facts.classId);
        EXPECT_EQ(array.dims, (std::vector{2, 3, 1}));
        // The file runs along x first, v0 v1 v2 and then v3 v4 v5. MATLAB runs down each column,
        // so v3 follows v0.
        EXPECT_EQ(host::bytesOf(array), littleEndian<T>({v[0], v[3], v[1], v[4], v[2], v[5]}));
        EXPECT_FALSE(array.complex);
    });
}

TEST_F(FetchCube, ReturnsTheGeometryOnMatlabsAxesIfAskedFor) {
    DicomFile file;
    file.syntax = syntax::jpeg2000;
    // Equal bytes look the same when transposed, so comparing them tests the decoding alone.
    file.pixels = std::string(512, 'x');
    file.compress();
    const auto outcome = fetch(writeFile("a.dcm", file.bytes()));
    EXPECT_EQ(host::bytesOf(outcome.outputs.at(0)), file.pixels);

    const mxArray& info = outcome.outputs.at(1);
    EXPECT_EQ(info.dims, (std::vector{1, 1}));
    EXPECT_EQ(info.fieldNames, (std::vector<std::string>{"spacing_x", "spacing_y", "spacing_z",
                                                         "origin_x", "origin_y", "origin_z"}));
    EXPECT_EQ(host::valuesOf(info), (std::vector<double>{2, 0.5, 3, 20, 10, 30}));

    // Asking for no output still yields one, which MATLAB puts in ans.
    EXPECT_EQ(fetch("a.dcm", 0).outputs.size(), 1U);
    EXPECT_EQ(fetch("a.dcm", 1).outputs.size(), 1U);
}

TEST_F(FetchCube, RaisesItsErrorForWhatItCannotLoad) {
    // A readable NIfTI file, refused for its extension alone.
    writeFile("a.bin", niftiHeader(2, {1, 1}) + "x");
    writeFile("text.dcm", std::string(200, 'x'));
    fs::create_directory("directory.mhd");
    for (const char* path :
         {"a.bin", "text.dcm", "directory.mhd", "no.vtk", "no.mhd", "no.nii", "no.dcm", ""}) {
        const auto outcome = fetch(path);
        EXPECT_EQ(outcome.error, "Could not load file") << path;
        EXPECT_TRUE(outcome.outputs.empty());
    }
}

TEST_F(FetchCube, ReturnsSilentlyOnBadArguments) {
    // This file would load, so only the arguments can cause the silence.
    const mxArray path = host::text(writeFile("a.nii", niftiHeader(2, {1, 1}) + "x"));
    for (const auto& inputs :
         std::vector<std::vector<mxArray>>{{}, {path, path}, {host::scalar(1)}}) {
        const auto outcome = host::call("FetchCube", 2, inputs);
        EXPECT_TRUE(outcome.outputs.empty());
        EXPECT_EQ(outcome.printed + outcome.error, "");
    }
}

} // namespace
} // namespace voxmora
