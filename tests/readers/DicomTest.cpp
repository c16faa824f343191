#include "readers/DicomReader.h"
#include "tests/Support.h"
#include "tests/readers/DicomFile.h"

#include <functional>

// GDCM drops a few objects when it gives up on a damaged file. LeakSanitizer looks for this name.
extern "C" const char* __lsan_default_suppressions() { // NOLINT(bugprone-reserved-identifier)
    return "leak:gdcm::";
}

namespace voxmora {
namespace {

struct Coding {
    const char* syntax;
    std::uint16_t bits;
};
const std::vector<Coding> codings{
    {syntax::implicitLittle, 16},
    {syntax::explicitLittle, 16},
    {syntax::explicitBig, 16},
    {syntax::deflated, 16},
    {syntax::rle, 16},
    {syntax::jpegBaseline, 8},
    {syntax::jpegExtended, 12},
    {syntax::jpegLossless, 8},
    {syntax::jpegLossless, 12},
    {syntax::jpegLossless, 16},
    {syntax::jpegLs, 16},
    {syntax::jpeg2000, 16},
};

// Constant over each block of 8 x 8 pixels, which even lossy JPEG brings back exactly.
std::vector<std::uint16_t> blocks(int bits, int frames) {
    std::vector<std::uint16_t> values(std::size_t{16} * 8 * frames);
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = (1 << bits) - 1 - 60 * (i / 8 % 2) - 25 * (i / 128);
    return values;
}

DicomFile encoded(Coding coding, int frames = 2) {
    const auto values = blocks(coding.bits, frames);
    DicomFile file;
    file.syntax = coding.syntax;
    file.frames = frames;
    file.bitsAllocated = coding.bits > 8 ? 16 : 8;
    file.bitsStored = coding.bits;
    file.pixels =
        coding.bits > 8 ? littleEndian(values) : std::string(values.begin(), values.end());
    file.compress();
    return file;
}

struct ReadDicom : InScratchDirectory {
    Volume<std::uint16_t> volume;
    bool read(const std::string& bytes) { return readDicom(volume, writeFile("a", bytes)); }
};

TEST_F(ReadDicom, DecodesEveryTransferSyntax) {
    for (const Coding coding : codings) {
        for (const int frames : {1, 2}) {
            SCOPED_TRACE(testing::Message()
                         << coding.syntax << ' ' << coding.bits << ' ' << frames);
            volume.metaData.setString("Name", "stale");
            ASSERT_TRUE(read(encoded(coding, frames).bytes()));
            EXPECT_EQ(volume.voxels, blocks(coding.bits, frames));
            EXPECT_EQ(dimsOf(volume), (Extents{16, 8, frames}));
            EXPECT_EQ(spacingOf(volume), (Vector3{0.5, 2, 3}));
            EXPECT_EQ(getOrigin(volume.metaData), (Vector3{10, 20, 30}));
            EXPECT_EQ(volume.metaData.getString("Name", "none"), "none");
        }
    }
}

TEST_F(ReadDicom, ReadsEveryIntegerType) {
    forEachType([](auto zero, const TypeFacts& facts) {
        using T = decltype(zero);
        if constexpr (std::is_integral_v<T>) {
            DicomFile file;
            std::tie(file.columns, file.rows, file.frames) = std::tuple(3, 1, 2);
            file.bitsAllocated = file.bitsStored = 8 * sizeof(T);
            file.isSigned = std::is_signed_v<T>;
            file.pixels = littleEndian(sampleValues<T>());
            Volume<T> result;
            ASSERT_TRUE(readDicom(result, writeFile("a", file.bytes())));
            EXPECT_EQ(result.voxels, sampleValues<T>());
            EXPECT_EQ(originalTypeOf(result), facts.original);
        }
    });
}

// A GDCM with its assertions on aborts the process on the first two.
TEST_F(ReadDicom, ReadsUnusualButSoundFiles) {
    DicomFile dose = encoded({syntax::implicitLittle, 16}, 1);
    dose.sopClass = "1.2.840.10008.5.1.4.1.1.481.2";
    const std::string plain = encoded({syntax::implicitLittle, 16}).bytes();
    for (const auto& [bytes, voxels] : std::vector<std::pair<std::string, decltype(blocks(0, 0))>>{
             {dose.bytes(), blocks(16, 1)},
             {encoded({syntax::explicitLittle, 7}).bytes(), blocks(7, 2)},
             {plain.substr(132), blocks(16, 2)},                         // no preamble
             {plain.substr(plain.find("\x08\0\x16\0"s)), blocks(16, 2)}, // no file header at all
             {plain + "\xfc\xff\xfc\xff\2\0\0\0\0\0"s, blocks(16, 2)},   // trailing padding
         }) {
        ASSERT_TRUE(read(bytes)) << bytes.size();
        EXPECT_EQ(volume.voxels, voxels);
    }
}

TEST_F(ReadDicom, RefusesAFileCutAnywhere) {
    for (const Coding coding : codings) {
        const std::string bytes = encoded(coding).bytes();
        for (std::size_t size = 0; size < bytes.size(); ++size)
            ASSERT_FALSE(read(bytes.substr(0, size))) << coding.syntax << " cut to " << size;
    }
}

TEST_F(ReadDicom, RefusesAHeaderThatDisagreesWithThePixels) {
    struct Case {
        const char* what;
        const char* syntax;
        std::function<void(DicomFile&)> spoil;
    };
    for (const Case& c : std::vector<Case>{
             {"colour", syntax::explicitLittle, [](auto& f) { f.samples = 3, f.rows = 2; }},
             {"one bit", syntax::explicitLittle,
              [](auto& f) { f.bitsAllocated = f.bitsStored = 1; }},
             {"64 bits", syntax::explicitLittle, [](auto& f) { f.bitsAllocated = 64, f.rows = 2; }},
             {"more rows", syntax::explicitLittle, [](auto& f) { ++f.rows; }},
             {"2^32 bytes", syntax::explicitLittle, [](auto& f) { f.rows = f.columns = 32768; }},
             {"no decoder", syntax::rle, [](auto& f) { f.syntax = "1.2.840.10008.1.2.4.100"; }},
         }) {
        DicomFile file = encoded({c.syntax, 16});
        c.spoil(file);
        EXPECT_FALSE(read(file.bytes())) << c.what << " in " << c.syntax;
    }
    EXPECT_TRUE(volume.voxels.empty());
}

} // namespace
} // namespace voxmora
