/*
 * Calls StoreCube and FetchCube by name through the host, as a user would, and looks at the
 * printed text, the error and the files left behind. Arrays go in with their first two axes
 * exchanged relative to the files, so tests compare either raw file bytes or the array that
 * FetchCube returns. Unsuitable arguments mostly end in silence, while an array that cannot be
 * stored faithfully or a failed write raises an error.
 */
#include "Host.h"
#include "tests/Support.h"

#include <set>

namespace voxmora {
namespace {

using StoreCube = InScratchDirectory;
using Arrays = std::vector<mxArray>;
using Names = std::set<std::string>;

// Host arrays are stored column by column, so the columns are ad, be and cf and the rows read abc
// and def.
const mxArray small = host::array(mxUINT8_CLASS, {2, 3}, "adbecf");

const mxArray info =
    host::structOf({"spacing_x", "spacing_y", "spacing_z", "origin_x", "origin_y", "origin_z"},
                   {host::scalar(2), host::scalar(3), host::scalar(4), host::scalar(10),
                    host::scalar(20), host::scalar(30)});

// Everything that the user gets to see of the call.
std::string store(const Arrays& inputs) {
    // One output is requested but none may come back.
    const auto outcome = host::call("StoreCube", 1, inputs);
    EXPECT_TRUE(outcome.outputs.empty());
    return outcome.printed + (outcome.error.empty() ? "" : "error: " + outcome.error);
}

// The first output is the array, the second the geometry as a structure.
Arrays fetch(const std::string& path) {
    return host::call("FetchCube", 2, {host::text(path)}).outputs;
}

Names filesIn(const fs::path& directory) {
    Names names;
    for (const auto& entry : fs::directory_iterator(directory))
        names.insert(entry.path().filename().string());
    return names;
}

// Works on its own copy, so shared arrays such as small stay unflagged for later cases.
mxArray flagged(mxArray array, bool mxArray::*flag) {
    array.*flag = true;
    return array;
}

TEST_F(StoreCube, PutsVoxelsAndGeometryOnTheFilesAxes) {
    EXPECT_EQ(store({small, host::text("a.vtk"), info}), "");
    const std::string file = readFile("a.vtk");
    // The array's second axis becomes the file's first: 2 by 3 turns into 3 2 1. Spacing and
    // origin change places with it, so 2 3 4 is written as 3 2 4 and 10 20 30 as 20 10 30.
    EXPECT_NE(file.find("DIMENSIONS 3 2 1\nORIGIN 20 10 30\nSPACING 3 2 4\n"), std::string::npos);
    EXPECT_EQ(file.substr(file.size() - 7), "\nabcdef");
}

TEST_F(StoreCube, RoundTripsEveryClassInEveryFormat) {
    forEachType([](auto zero, const TypeFacts& facts) {
        auto values = sampleValues<decltype(zero)>();
        // A signalling NaN may be altered by being copied as a floating-point number, so this
        // catches any step that does not preserve the bits. For integer types the expression is
        // simply 0.
        values[1] = std::numeric_limits<decltype(zero)>::signaling_NaN();
        const auto classId = static_cast<mxClassID>(facts.classId);
        // The six values in both byte orders fill the 2 * 3 * 2 = 12 voxels with more varied bit
        // patterns.
        const mxArray array =
            host::array(classId, {2, 3, 2}, littleEndian(values) + bigEndian(values));
        for (const std::string path : {"a.vtk", "a.mhd", "a.nii"}) {
            ASSERT_EQ(store({array, host::text(path), info}), "");
            const Arrays back = fetch(path);
            // Bytes are compared rather than numbers, because a NaN is not equal to itself.
            EXPECT_EQ(std::tie(back.at(0).classId, back.at(0).dims, back.at(0).bytes),
                      std::tie(array.classId, array.dims, array.bytes));
            // The .nii route does not carry the origin, which therefore comes back as zeros.
            EXPECT_EQ(host::valuesOf(back.at(1)), path == "a.nii"
                                                      ? (std::vector<double>{2, 3, 4, 0, 0, 0})
                                                      : host::valuesOf(info));
        }
    });
}

TEST_F(StoreCube, ChoosesTheWriterAndTheFilesByTheName) {
    struct Case {
        std::string name;
        Names files;
        std::string start; // of the first file
    };
    // Names that match no other format get the VTK writer. MetaImage output replaces the last
    // extension: a.mhd.bak gives a.mhd.mhd and a.mhd.raw, while a.nii.gz keeps its name and starts
    // with the plain bytes of a NIfTI header.
    for (const Case& c : std::vector<Case>{
             {"a", {"a"}, "# vtk"},
             {"a.dcm", {"a.dcm"}, "# vtk"},
             {"a.nii.vtk", {"a.nii.vtk"}, "# vtk"},
             {"a.nii.gz", {"a.nii.gz"}, "\x5c\x01"},
             {"a.mha", {"a.mhd", "a.raw"}, "ObjectType"},
             {"a.mhd.bak", {"a.mhd.mhd", "a.mhd.raw"}, "ObjectType"},
         }) {
        fs::create_directory("out");
        EXPECT_EQ(store({small, host::text("out/" + c.name)}), "");
        EXPECT_EQ(filesIn("out"), c.files);
        // The set is sorted, so for a MetaImage pair the .mhd header comes first.
        EXPECT_EQ(readFile("out/" + *c.files.begin()).substr(0, c.start.size()), c.start);
        fs::remove_all("out");
    }
}

TEST_F(StoreCube, ReachesTheRightFilesWithThePlatformsPaths) {
    // On Windows these have a drive letter, and backslashes, slashes or both.
    const fs::path absolute = fs::current_path() / "out";
    for (const std::string& directory :
         {"out/"s, "out/../out//"s, (absolute / "").string(), absolute.generic_string() + "/",
          absolute.string() + "/"}) {
        fs::create_directory("out");
        for (const char* name : {"a.vtk", "a.mhd", "a.nii"}) {
            EXPECT_EQ(store({small, host::text(directory + name)}), "") << directory;
            EXPECT_EQ(fetch(directory + name).at(0).bytes, small.bytes) << directory;
        }
        // Would reveal a file that landed in the working directory because a separator was taken
        // as part of its name.
        EXPECT_EQ(filesIn("."), Names{"out"});
        EXPECT_EQ(filesIn("out"), (Names{"a.mhd", "a.nii", "a.raw", "a.vtk"}));
        fs::remove_all("out");
    }
}

TEST_F(StoreCube, TakesTheFirstDoubleOfAFieldOrElseTheDefault) {
    // Sets only two of the six fields, one whose default is 1 and one whose default is 0, so both
    // kinds of fallback are seen.
    const auto with = [](const mxArray& value) {
        return host::structOf({"spacing_y", "origin_z"}, {value, value});
    };
    const auto geometry = [](Arrays inputs) {
        inputs.insert(inputs.begin(), {small, host::text("a.vtk")});
        EXPECT_EQ(store(inputs), "");
        return host::valuesOf(fetch("a.vtk").at(1));
    };
    // Keeps the fields but declares a structure array without elements, from which no value may be
    // taken.
    mxArray noElements = info;
    noElements.dims = {0, 1};
    // Each of these must act as if no geometry had been given: an argument that is no structure,
    // one argument too many, or fields that are not full, non-empty doubles.
    for (const Arrays& rest : std::vector<Arrays>{
             {},
             {host::scalar(5)},
             {info, info},
             {noElements},
             {with(host::array(mxINT32_CLASS, {1, 1}, "1234"))},
             {with(host::array(mxDOUBLE_CLASS, {0, 0}))},
             {with(flagged(host::scalar(5), &mxArray::sparse))},
         })
        EXPECT_EQ(geometry(rest), (std::vector<double>{1, 1, 1, 0, 0, 0}));
    EXPECT_EQ(geometry({with(host::array(mxDOUBLE_CLASS, {1, 2}, littleEndian<double>({5, 7})))}),
              (std::vector<double>{1, 5, 1, 0, 0, 5}));
}

TEST_F(StoreCube, WritesNothingOnBadArguments) {
    const mxArray path = host::text("a.vtk");
    // These calls return without a message: too few arguments, a path that is not text, logical or
    // complex voxels, or an array with just one dimension.
    for (const Arrays& inputs : std::vector<Arrays>{
             {},
             {small},
             {small, host::scalar(1)},
             {host::array(mxLOGICAL_CLASS, {1, 1}, "\1"), path},
             {flagged(small, &mxArray::complex), path},
             {host::array(mxUINT8_CLASS, {1}, "a"), path},
         })
        EXPECT_EQ(store(inputs), "");
    // An unsupported integer class is reported as printed text and not as an error, so a calling
    // script carries on.
    EXPECT_EQ(store({host::array(mxINT64_CLASS, {1, 1}, "12345678"), path}),
              "ERROR:Unsupported voxel type\n");
    EXPECT_EQ(filesIn("."), Names{});
}

TEST_F(StoreCube, LeavesAnExistingFileAloneRatherThanMisdescribeAnArray) {
    const std::string bytes(32768, 'x');
    // 65536 * 32768 is 2^31, one more than a signed 32-bit count can hold. NIfTI extents are
    // 16-bit, so 32768 is refused on each of the three axes. The sparse and four-dimensional
    // arrays have no faithful form in the file.
    for (const auto& [array, path] : std::vector<std::pair<mxArray, std::string>>{
             {host::array(mxUINT8_CLASS, {1, 1, 1, 2}, "ab"), "a.vtk"},
             {flagged(host::scalar(1), &mxArray::sparse), "a.vtk"},
             {host::array(mxUINT8_CLASS, {65536, 32768}), "a.mhd"},
             {host::array(mxUINT8_CLASS, {32768, 1}, bytes), "a.nii"},
             {host::array(mxUINT8_CLASS, {1, 32768}, bytes), "a.nii"},
             {host::array(mxUINT8_CLASS, {1, 1, 32768}, bytes), "a.nii"},
             {small, " a.mhd"},
         }) {
        // The file exists beforehand, so a writer that opened it before checking the array would
        // already have emptied it.
        writeFile(path, "precious");
        EXPECT_EQ(store({array, host::text(path)}), "error: Could not write file") << path;
        EXPECT_EQ(readFile(path), "precious");
    }
    // 32767 is the largest extent that fits, which pins the limit from the accepted side.
    EXPECT_EQ(store({host::array(mxUINT8_CLASS, {1, 32767}, bytes), host::text("a.nii")}), "");
}

TEST_F(StoreCube, RaisesItsErrorWhenAWriteFails) {
    // A directory with the name of the data file lets the header be created but not the voxels.
    fs::create_directory("taken.raw");
    // 200,000 bytes make a failure likely to show during writing, while the few bytes of small can
    // sit in a buffer until the file is flushed or closed. Both must be reported.
    const mxArray large = host::array(mxUINT8_CLASS, {500, 400}, std::string(200'000, 'x'));
    for (const char* path :
         {"no/a.vtk", "no/a.mhd", "no/a.nii", "taken.mhd", "two\nlines.mhd", FULL_DISK "/a.vtk",
          FULL_DISK "/a.nii", FULL_DISK "/header.mhd", FULL_DISK "/data.mhd"})
        for (const mxArray& array : {small, large})
            EXPECT_EQ(store({array, host::text(path)}), "error: Could not write file") << path;
}

} // namespace
} // namespace voxmora
