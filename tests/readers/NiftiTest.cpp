/*
 * Builds NIfTI files in memory, patches single header fields at their byte offsets and checks what
 * readNifti makes of them. The base file is a 352-byte header block followed by six little-endian
 * shorts, 364 bytes in all. Accepted variants are compared by voxels, extents and spacing, and
 * refused ones need only return false.
 */
#include "readers/NiftiReader.h"
#include "tests/Support.h"

namespace voxmora {
namespace {

using ReadNifti = InScratchDirectory;
using Shorts = std::vector<std::int16_t>;

const std::string file = niftiHeader(4, {3, 3, 1, 2}) + littleEndian(Shorts{1, 2, 3, 4, 5, 6});

// Byte 108 holds the position of the voxel data, stored as a float.
std::string withOffset(float voxOffset) {
    return patched(file, 108, littleEndian<float>({voxOffset}));
}

TEST_F(ReadNifti, ReadsEveryTypeAndKeepsTheMetaData) {
    forEachType([](auto zero, const TypeFacts& facts) {
        const auto values = sampleValues<decltype(zero)>();
        Volume<decltype(zero)> volume;
        // Unlike the MetaImage reader, this one must leave entries already in the metadata alone.
        volume.metaData.setString("Name", "kept");
        writeFile("a", niftiHeader(facts.nifti, {3, 3, 1, 2}) + littleEndian(values));
        ASSERT_TRUE(readNifti(volume, "a"));
        EXPECT_EQ(volume.voxels, values);
        EXPECT_EQ(originalTypeOf(volume), facts.original);
        EXPECT_EQ(volume.metaData.getString("Name", ""), "kept");
    });
}

TEST_F(ReadNifti, TakesTheFirstVolumeAtTheAnnouncedOffset) {
    struct Case {
        std::string bytes;
        Extents dims;
        Shorts voxels;
    };
    // At byte 40 the first short counts the dimensions and the extents follow. With {1, 2, 7, 7}
    // the sevens lie beyond the count and are ignored, and with four dimensions only the first
    // volume is read. Offset 352.9 is cut to 352. Offset 348 starts four zero bytes early, so two
    // zero voxels come first. An empty volume needs no bytes after the 348-byte header.
    for (const Case& c : std::vector<Case>{
             {patched(file, 40, littleEndian(Shorts{1, 2, 7, 7})), {2, 1, 1}, {1, 2}},
             {patched(file, 40, littleEndian(Shorts{2, 2, 2, 7})), {2, 2, 1}, {1, 2, 3, 4}},
             {patched(file, 40, littleEndian(Shorts{4, 1, 1, 2, 3})), {1, 1, 2}, {1, 2}},
             {withOffset(352.9F), {3, 1, 2}, {1, 2, 3, 4, 5, 6}},
             {withOffset(348), {3, 1, 2}, {0, 0, 1, 2, 3, 4}},
             {niftiHeader(4, {3, 3, 0, 2}).substr(0, 348), {3, 0, 2}, {}},
         }) {
        Volume<std::int16_t> volume;
        ASSERT_TRUE(readNifti(volume, writeFile("a", c.bytes))) << testing::PrintToString(c.voxels);
        EXPECT_EQ(volume.voxels, c.voxels);
        EXPECT_EQ(dimsOf(volume), c.dims);
        EXPECT_EQ(spacingOf(volume), (Vector3{0.5, 2, 3}));
    }
}

TEST_F(ReadNifti, RefusesWhatItCannotReadExactly) {
    Volume<std::int16_t> volume;
    const auto reads = [&](auto bytes) { return readNifti(volume, writeFile("a", bytes)); };
    // -3 * -1 * 2 is a plausible 6, so the signs must be checked one by one. 32767 * 32767 * 3 is
    // 3221028867, more than a signed 32-bit count can hold.
    for (const auto& [offset, field] : std::vector<std::pair<int, Shorts>>{
             {0, {0, 0x5c01}}, // 348, big-endian
             {40, {0}},
             {40, {5}},
             {40, {3, -3, -1, 2}},
             {40, {3, 32767, 32767, 3}},
             {70, {0}},
             {70, {128}},
         })
        EXPECT_FALSE(reads(patched(file, offset, littleEndian(field))))
            << offset << testing::PrintToString(field);
    // 347.9 is cut to 347, inside the header, and 353 leaves 11 bytes where 12 are needed. The
    // huge, infinite and NaN values must be refused before conversion to an integer, which would
    // be undefined.
    for (const float offset : {0.0F, 347.9F, 353.0F, -352.0F, 1e30F, INFINITY, NAN})
        EXPECT_FALSE(reads(withOffset(offset))) << offset;
    // Cuts the file at each length from 0 to 363, so even one missing byte must be noticed.
    for (std::size_t size = 0; size < file.size(); ++size)
        EXPECT_FALSE(reads(file.substr(0, size))) << size;
}

} // namespace
} // namespace voxmora
