/*
 * Feeds small text headers and a six-voxel data file to readMetaImage and compares the resulting
 * volume with what went in. The fixture writes the data before a test body runs, and its read()
 * writes a header next to it and reads both back. Cases mostly append lines to a header that is
 * already complete, so they also check that a repeated key takes its last value and that reading
 * goes on past ElementDataFile. Refused headers must leave the fixture's volume empty.
 */
#include "readers/MetaImageReader.h"
#include "tests/Support.h"

namespace voxmora {
namespace {

// Ends in a line break so that a case can append its own lines. Its extents give 3 * 1 * 2 = 6
// voxels, as many as the data file holds.
const std::string header = "ObjectType = Image\n"
                           "NDims = 3\n"
                           "DimSize = 3 1 2\n"
                           "ElementSpacing = 0.5 2 4\n"
                           "Offset = 1.5 -2 3e2\n"
                           "ElementType = MET_SHORT\n"
                           "ElementDataFile = a.raw\n";

struct ReadMetaImage : InScratchDirectory {
    const std::vector<std::int16_t> values = sampleValues<std::int16_t>();
    Volume<std::int16_t> volume;

    ReadMetaImage() { writeFile("a.raw", littleEndian(values)); }
    bool read(const std::string& text) { return readMetaImage(volume, writeFile("a.mhd", text)); }
};

TEST_F(ReadMetaImage, ReadsEveryTypeInBothByteOrders) {
    forEachType([](auto zero, const TypeFacts& facts) {
        const auto stored = sampleValues<decltype(zero)>();
        for (const bool msb : {false, true}) {
            writeFile("a.raw", msb ? bigEndian(stored) : littleEndian(stored));
            // The byte order is set after ElementDataFile, so a reader that stopped at that key
            // would miss it and fail the big-endian pass.
            writeFile("a.mhd", replaced(header, "MET_SHORT", facts.metaImage) +
                                   "BinaryDataByteOrderMSB = " + (msb ? "True" : "False"));
            Volume<decltype(zero)> result;
            ASSERT_TRUE(readMetaImage(result, "a.mhd"));
            EXPECT_EQ(result.voxels, stored);
            EXPECT_EQ(originalTypeOf(result), facts.original);
        }
    });
}

TEST_F(ReadMetaImage, AcceptsVariantsOfTheHeaderInAnyLocale) {
    const CommaLocale locale;
    struct Case {
        std::string lastLines;
        Extents dims{3, 1, 2};
        Vector3 spacing{0.5, 2, 4};
        Vector3 origin{1.5, -2, 300};
    };
    // A repeated key replaces the whole earlier list: "DimSize = 4 x 2" stops at the x and fills
    // up with 1, giving 4 1 1. Different keys rank by name, not by position: Position beats a
    // later Origin, and Origin beats Offset. ElementSize only supplies the spacings that
    // ElementSpacing lacks, hence 0.5 8 9.
    for (const Case& c : std::vector<Case>{
             {"  ObjectType=  Image  \r\nno entry\r\n\r\nElementDataFile = a.raw\r\n"},
             {"HeaderSize = 4\nBinaryData = False\nElementByteOrderMSB = True"},
             {"BinaryDataByteOrderMSB = true"},
             {"CompressedData = False\nElementNumberOfChannels = 1"},
             {"DimSize = 2 3", {2, 3, 1}},
             {"DimSize = 4 x 2", {4, 1, 1}},
             {"DimSize = 3 0 2", {3, 0, 2}},
             {"NDims = 2", {3, 1, 1}, {0.5, 2, 1}, {1.5, -2, 0}},
             {"ElementSize = 7 8 9\nElementSpacing = 0.5", {3, 1, 2}, {0.5, 8, 9}},
             {"Origin = 4 5", {3, 1, 2}, {0.5, 2, 4}, {4, 5, 0}},
             {"Position = 7 8 9\nOrigin = 4 5 6", {3, 1, 2}, {0.5, 2, 4}, {7, 8, 9}},
         }) {
        SCOPED_TRACE(c.lastLines);
        ASSERT_TRUE(read(header + c.lastLines));
        // Compares only as many voxels as were read, because some cases take fewer than six: 4 1 1
        // takes the first four. The extents check below catches a wrong count.
        EXPECT_TRUE(std::equal(volume.voxels.begin(), volume.voxels.end(), values.begin()));
        EXPECT_EQ(dimsOf(volume), c.dims);
        EXPECT_EQ(spacingOf(volume), c.spacing);
        EXPECT_EQ(getOrigin(volume.metaData), c.origin);
    }
}

TEST_F(ReadMetaImage, ReplacesTheMetaDataByTheHeadersTexts) {
    volume.metaData.setString("Modality", "stale");
    // Only the first equals sign separates key from value, and an empty value is stored rather
    // than treated as missing. The unknown key Other is dropped.
    ASSERT_TRUE(read(header + "Comment = a = b\nName =\nOther = c"));
    EXPECT_EQ(volume.metaData.getString("Comment", "none"), "a = b");
    EXPECT_EQ(volume.metaData.getString("Name", "none"), "");
    EXPECT_EQ(volume.metaData.getString("Other", "none"), "none");
    EXPECT_EQ(volume.metaData.getString("Modality", "none"), "none");
}

TEST_F(ReadMetaImage, LooksForTheDataBesideTheHeader) {
    fs::create_directories("scans/sub");
    writeFile("scans/a.mhd", replaced(header, "a.raw", "sub/a.raw"));
    // Moving the file leaves no a.raw in the working directory, so a path resolved from there
    // would fail.
    fs::rename("a.raw", "scans/sub/a.raw");
    EXPECT_TRUE(readMetaImage(volume, "scans/a.mhd"));
}

TEST_F(ReadMetaImage, RefusesWhatItCannotReadExactlyAndPrintsNothing) {
    testing::internal::CaptureStdout();
    // A tab in place of the blank after the key stops it from being recognised, which makes each
    // of these entries count as absent.
    for (const std::string key : {"ObjectType", "NDims", "DimSize", "ElementType", "DataFile"})
        EXPECT_FALSE(read(replaced(header, key + " ", key + "\t"))) << key;
    // Several extents would pass a careless check: -3 * -1 * 2 is 6, and 65536 * 65536 is 2^32,
    // which is 0 in 32 bits. 7 1 1 asks for one voxel more than the file holds.
    for (const char* lastLine :
         {"ObjectType = image", "NDims = 1", "NDims = 4", "DimSize = 7 1 1", "DimSize = -3 -1 2",
          "DimSize = 65536 65536 1", "DimSize = 3 99999999999999999999 2", "ElementType = MET_LONG",
          "ElementNumberOfChannels = 3", "CompressedData = True", "ElementDataFile = LOCAL",
          "ElementDataFile = ."})
        EXPECT_FALSE(read(header + lastLine)) << lastLine;
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_TRUE(volume.voxels.empty());
}

} // namespace
} // namespace voxmora
