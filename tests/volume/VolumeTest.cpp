/*
 * Covers the in-memory side that readers and writers share: the typed metadata store, the origin
 * kept in it, the volume with its voxel count limit, and the exchange of the x and y axes.
 * Expected results are mostly literals, while the transposition is checked against a plain triple
 * loop over the same source.
 */
#include "tests/Support.h"
#include "volume/Transpose.h"

namespace voxmora {

TEST(MetaData, KeepsOneValuePerKeyAndType) {
    MetaData data;
    EXPECT_EQ(data.getDouble("key", 7), 7);
    // A different default on the second call would expose a lookup that had stored the first one.
    EXPECT_EQ(data.getDouble("key", 8), 8) << "a miss must insert nothing";
    data.setDouble("key", 1.5);
    data.setDouble("key", 2.5);
    EXPECT_EQ(data.getDouble("key", 0), 2.5);
    EXPECT_EQ(data.getDouble("KEY", 0), 0);
    // Strings and doubles are kept apart, so the double under the same key is not found.
    EXPECT_EQ(data.getString("key", "default"), "default");
    data.setString("key", "");
    // An empty string is a value like others and must not trigger the default.
    EXPECT_EQ(data.getString("key", "default"), "");
}

TEST(MetaData, HoldsTheOriginUnderItsThreeKeys) {
    MetaData data;
    data.setDouble("ORIGIN_X", 1);
    data.setDouble("ORIGIN_Z", 3);
    // A missing part of the origin counts as 0 and does not invalidate the other two.
    EXPECT_EQ(getOrigin(data), (Vector3{1, 0, 3}));
    setOrigin(data, {4, 5, 6});
    EXPECT_EQ(data.getDouble("ORIGIN_Y", 0), 5);
}

TEST(Volume, ResizeZeroesTheVoxelsAndKeepsTheMetaData) {
    Volume<float> volume(2, 3, 4, 1, 1, 1);
    // Index 23 is the last of 2 * 3 * 4 = 24 voxels. The new extents also give 24, so the 5 would
    // survive if resizing only adjusted the length.
    volume.voxels.at(23) = 5;
    volume.metaData.setDouble("key", 1);
    volume.resize(4, 3, 2, 0.5, 1, 2);
    EXPECT_EQ(volume.voxels, std::vector<float>(24));
    EXPECT_EQ(dimsOf(volume), (Extents{4, 3, 2}));
    EXPECT_EQ(spacingOf(volume), (Vector3{0.5, 1, 2}));
    EXPECT_EQ(volume.getMetaData().getDouble("key", 0), 1);
    volume.resize(4, 0, 2, 1, 1, 1);
    EXPECT_EQ(volume.getData(), nullptr);
}

TEST(Volume, RefusesImpossibleDimensions) {
    constexpr std::int64_t most = 2147483647;
    EXPECT_EQ(voxelCount({most, 1, 1}), most);
    // The running product is capped at 2^31 after the second extent and then multiplied by 0, so
    // the result is 0 without overflow.
    EXPECT_EQ(voxelCount({most, most, 0}), 0);
    // -2 * -2 is a positive 4, so each sign counts by itself. 65536 * 32768 is 2^31, just over the
    // limit. An extent that is itself too large is refused even beside a 0.
    for (const Extents& extents : std::vector<Extents>{
             {-2, -2, 1}, {0, 1, -1}, {65536, 32768, 1}, {most, most, most}, {most + 1, 0, 1}})
        EXPECT_FALSE(voxelCount(extents)) << testing::PrintToString(extents);
    // 65536 * 65536 is 2^32, which would pass for 0 voxels in 32 bits.
    EXPECT_THROW(Volume<float>(65536, 65536, 1, 1, 1, 1), std::length_error);
}

TEST(TransposeXY, ExchangesTheAxesWithinAndAcrossTiles) {
    forEachType([](auto zero, const TypeFacts&) {
        // Mixes thin, square, uneven and empty shapes, so that both full and partly filled tiles
        // occur as well as none.
        for (const auto& [nx, ny, nz] : std::vector<std::array<int, 3>>{
                 {3, 2, 1}, {1, 70, 2}, {64, 64, 1}, {133, 67, 3}, {0, 3, 2}, {3, 2, 0}}) {
            Volume<decltype(zero)> source(nx, ny, nz, 0.5, 0.8, 2);
            std::generate(source.voxels.begin(), source.voxels.end(), std::minstd_rand());
            source.metaData.setDouble("key", 1);
            std::vector<decltype(zero)> expected;
            for (int z = 0; z < nz; ++z)
                for (int x = 0; x < nx; ++x)
                    for (int y = 0; y < ny; ++y)
                        expected.push_back(source.voxels[x + nx * (y + ny * z)]);

            const auto result = transposeXY(source);
            EXPECT_EQ(result.voxels, expected);
            EXPECT_EQ(dimsOf(result), (Extents{ny, nx, nz}));
            EXPECT_EQ(spacingOf(result), (Vector3{0.8, 0.5, 2}));
            // The result starts with empty metadata, so a caller that needs the origin has to set
            // it anew.
            EXPECT_EQ(result.metaData.getDouble("key", 0), 0);
        }
    });
}

} // namespace voxmora
