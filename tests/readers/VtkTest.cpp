/*
 * Runs readVtk on a legacy VTK header followed by six big-endian values. Most tests edit one piece
 * of text in that header, write the result to the scratch directory and read it back. Accepted
 * edits must still yield the same voxels and extents, with defaults where spacing or origin is
 * left out, and refused ones must leave the volume as it was.
 */
#include "readers/VtkReader.h"
#include "tests/Support.h"

namespace voxmora {
namespace {

using ReadVtk = InScratchDirectory;

// The last line break is the border between text and data: the voxels start at the very next byte.
const std::string header = "# vtk DataFile Version 3.0\n"
                           "title\n"
                           "BINARY\n"
                           "DATASET STRUCTURED_POINTS\n"
                           "DIMENSIONS 3 1 2\n"
                           "ORIGIN 1.5 -2 3e2\n"
                           "SPACING 0.5 2 4\n"
                           "POINT_DATA 6\n"
                           "SCALARS name short\n"
                           "LOOKUP_TABLE default\n";
const std::string file = header + bigEndian(sampleValues<std::int16_t>());

TEST_F(ReadVtk, ReadsEveryType) {
    forEachType([](auto zero, const TypeFacts& facts) {
        const auto values = sampleValues<decltype(zero)>();
        Volume<decltype(zero)> volume;
        // Bytes after the last voxel must be ignored, as further sections may follow.
        writeFile("a", replaced(header, "short", facts.vtk) + bigEndian(values) + "\nmore");
        ASSERT_TRUE(readVtk(volume, "a"));
        EXPECT_EQ(volume.voxels, values);
        EXPECT_EQ(originalTypeOf(volume), facts.original);
    });
}

TEST_F(ReadVtk, AcceptsVariantsOfTheHeaderInAnyLocale) {
    const CommaLocale locale;
    struct Case {
        std::string from, to;
        Vector3 spacing{0.5, 2, 4};
        Vector3 origin{1.5, -2, 300};
    };
    // The title line is free text, even if it begins with a keyword such as Dimensions. Keywords
    // match in either case, and the lookup table line may come before the scalars. The count after
    // POINT_DATA is not compared with the extents, so 99 passes. "0.5 x 4" stops at the x, and the
    // missing spacings become 1, while missing origin parts become 0.
    for (const Case& c : std::vector<Case>{
             {"# vtk DataFile Version 3.0", "VTK"},
             {"title", "ASCII art"},
             {"title", "Dimensions are in mm"},
             {"title", "Scalars from 3 runs"},
             {"DATASET STRUCTURED_POINTS\n", ""},
             {"DIMENSIONS 3 1 2\n", "\tDimensions 3 1 2\r\n \r\n\n"},
             {"POINT_DATA 6", "CELL_DATA 2\nPOINT_DATA 99"},
             {"short\nLOOKUP_TABLE default\n", "short 1\r\nLOOKUP_TABLE default\r\n"},
             {"SCALARS name short\nLOOKUP_TABLE default", "lookup_table\nscalars name short"},
             {"SPACING", "aspect_ratio"},
             {"SPACING 0.5 2 4\n", "", {1, 1, 1}},
             {"0.5 2 4", "0.5 x 4", {0.5, 1, 1}},
             {"1.5 -2 3e2", "1.5 -2", {0.5, 2, 4}, {1.5, -2, 0}},
             {"ORIGIN 1.5 -2 3e2\n", "", {0.5, 2, 4}, {0, 0, 0}},
         }) {
        SCOPED_TRACE(c.from + " -> " + c.to);
        Volume<std::int16_t> volume;
        // A stale origin shows that a file without ORIGIN resets it to 0 rather than keeping the
        // 9s.
        setOrigin(volume.metaData, {9, 9, 9});
        ASSERT_TRUE(readVtk(volume, writeFile("a", replaced(file, c.from, c.to))));
        EXPECT_EQ(volume.voxels, sampleValues<std::int16_t>());
        EXPECT_EQ(dimsOf(volume), (Extents{3, 1, 2}));
        EXPECT_EQ(spacingOf(volume), c.spacing);
        EXPECT_EQ(getOrigin(volume.metaData), c.origin);
    }
}

TEST_F(ReadVtk, RefusesWhatItCannotReadExactly) {
    Volume<std::int16_t> volume(1, 1, 1, 1, 1, 1);
    // A second DIMENSIONS line counts even when it is incomplete, so "DIMENSIONS 3" spoils a good
    // one. Type names, unlike keywords, must be in lower case. "short 3" announces three
    // components per voxel. 65536 * 65536 is 2^32, which would wrap to 0 in 32 bits.
    for (const auto& [from, to] : std::vector<std::pair<std::string, std::string>>{
             {"# vtk", "#vtk"},
             {"BINARY", "ASCII"},
             {"BINARY", ""},
             {"STRUCTURED_POINTS", "POLYDATA"},
             {"3 1 2", "3 1"},
             {"3 1 2", "3 1 2\nDIMENSIONS 3"},
             {"3 1 2", "-3 -1 2"},
             {"3 1 2", "65536 65536 1"},
             {"POINT_DATA", "CELL_DATA"},
             {"short", "SHORT"},
             {"short", "short 3"},
             {"LOOKUP_TABLE", "TABLE"},
         })
        EXPECT_FALSE(readVtk(volume, writeFile("a", replaced(file, from, to)))) << to;
    // Cuts the file within the header as well as within the data, down to a single missing byte.
    for (std::size_t size = 0; size < file.size(); ++size)
        EXPECT_FALSE(readVtk(volume, writeFile("a", file.substr(0, size)))) << size;
    EXPECT_EQ(dimsOf(volume), (Extents{1, 1, 1}));
}

} // namespace
} // namespace voxmora
