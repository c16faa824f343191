/*
 * Checks the two steps that turn stored bytes into voxels: toVoxel, which converts single values,
 * and readVoxels, which takes a described block from a stream, swaps its bytes if needed and
 * converts it to the volume's type. String streams replace files here, which also lets a test make
 * reading fail on purpose.
 */
#include "readers/VoxelBlock.h"
#include "tests/Support.h"

#include <numeric>
#include <sstream>

namespace voxmora {

// Fractions are cut towards zero first, then the low bits are kept: 300.5 becomes 300, and 300 -
// 256 is 44. 4294967295 has no exact float and rounds up to 2^32.
TEST(ToVoxel, TruncatesAndWrapsButNeverClamps) {
    EXPECT_EQ(toVoxel<std::uint8_t>(std::int16_t{300}), 44);
    EXPECT_EQ(toVoxel<std::uint16_t>(std::int8_t{-1}), 65535);
    EXPECT_EQ(toVoxel<float>(4294967295U), 4294967296.0F);
    EXPECT_EQ(toVoxel<std::int16_t>(-2.9F), -2);
    EXPECT_EQ(toVoxel<std::int8_t>(300.5), 44);
    EXPECT_EQ(toVoxel<std::uint8_t>(-1.5), 255);
    EXPECT_EQ(toVoxel<std::int32_t>(0x1p40 + 5), 5);
    // 2^63 is the first double too large for a signed 64-bit integer. Values outside that range,
    // infinities and NaN have no low bits to keep and give 0.
    for (const double value : {std::nan(""), HUGE_VAL, -HUGE_VAL, 0x1p63, -1e30}) {
        EXPECT_EQ(toVoxel<std::uint32_t>(value), 0U) << value;
        EXPECT_EQ(toVoxel<std::int8_t>(static_cast<float>(value)), 0) << value;
    }
}

TEST(ReadVoxels, SwapsAndConvertsABlockOfSeveralPieces) {
    std::vector<std::int32_t> values(200'003);
    std::iota(values.begin(), values.end(), -100'000);
    const VoxelBlock block{{200'003, 1, 1}, {1, 1, 1}, std::int32_t{}, true, {}};

    // Two copies in one stream show that the first read stops exactly at the end of its block,
    // where the second begins.
    std::istringstream in(bigEndian(values) + bigEndian(values));
    Volume<std::int32_t> same;
    Volume<double> converted;
    ASSERT_TRUE(readVoxels(same, block, in) && readVoxels(converted, block, in));
    EXPECT_EQ(same.voxels, values);
    EXPECT_EQ(converted.voxels, std::vector<double>(values.begin(), values.end()));
    // The recorded type is that of the stored data, not that of the volume.
    EXPECT_EQ(originalTypeOf(converted), "INT32");
}

TEST(ReadVoxels, RefusesShortDataBeforeItAllocates) {
    // 2^29 doubles are 2^32 bytes, which a 32-bit product would take for none.
    std::istringstream in("12345678");
    // The distinctive extents 1 2 3 would be lost if the volume were resized before the length
    // check.
    Volume<double> volume(1, 2, 3, 1, 1, 1);
    EXPECT_FALSE(readVoxels(volume, {{1 << 29, 1, 1}, {}, double{}, false, {}}, in));
    EXPECT_EQ(dimsOf(volume), (Extents{1, 2, 3}));
}

TEST(ReadVoxels, FailsWhenTheDataCannotBeReadAfterAll) {
    struct FailingDisk : std::stringbuf {
        // Holds the four bytes that the block asks for, so the length looks sufficient, yet a bulk
        // read delivers none.
        FailingDisk() : std::stringbuf("1234") {}
        std::streamsize xsgetn(char*, std::streamsize) override { return 0; }
    } disk;
    std::istream in(&disk);
    Volume<std::uint8_t> volume;
    EXPECT_FALSE(readVoxels(volume, {{4, 1, 1}, {}, std::uint8_t{}, false, {}}, in));
}

} // namespace voxmora
