/*
 * Tests readDicom on files that DicomFile builds, by comparing the voxels read with the values put
 * in. blocks() gives such values, and encoded() makes a file from the same ones, so a test can
 * state its expectation by bits and frames alone. addFrame() instead places values at chosen bits
 * of the samples and records what should come back. The tests for refusal start from a sound file
 * and spoil either its fields after encoding or its bytes after writing.
 */
#include "readers/DicomReader.h"
#include "tests/Support.h"
#include "tests/readers/DicomFile.h"

#include <functional>

// GDCM drops a few objects when it gives up on a file or a frame. LeakSanitizer asks for this.
extern "C" const char* __lsan_default_suppressions() { // NOLINT(bugprone-reserved-identifier)
    return "leak:gdcm::\nleak:libopenjp2";
}

namespace voxmora {
namespace {

// The bits are those stored. encoded() allocates 16 for more than 8 and 8 otherwise.
struct Coding {
    const char* syntax;
    std::uint16_t bits;
};
// Each entry must bring blocks() back exactly. RefusesAFileCutAnywhere also reads each one once
// per byte of its file, so an entry adds noticeably to the running time.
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
    // One frame is 16 columns by 8 rows, or 128 pixels: two blocks side by side.
    std::vector<std::uint16_t> values(std::size_t{16} * 8 * frames);
    // The right block is darker by 60 and each further frame by 25, so mixed-up blocks or frames
    // show. With 8 bits, pixel 0 is 255, pixel 8 is 195 and pixel 128 is 230. Few bits allow few
    // frames before the values would fall below zero.
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = (1 << bits) - 1 - 60 * (i / 8 % 2) - 25 * (i / 128);
    return values;
}

// Compresses last, because the encoder needs the sizes, bits and pixels set here. Fields that a
// test changes afterwards affect only the header.
DicomFile encoded(Coding coding, int frames = 2) {
    const auto values = blocks(coding.bits, frames);
    DicomFile file;
    file.syntax = coding.syntax;
    file.frames = frames;
    file.bitsAllocated = coding.bits > 8 ? 16 : 8;
    file.bitsStored = coding.bits;
    file.highBit = coding.bits - 1;
    // Up to 8 bits, a pixel takes one byte, so the values are narrowed to characters.
    file.pixels =
        coding.bits > 8 ? littleEndian(values) : std::string(values.begin(), values.end());
    file.compress();
    return file;
}

// The volume is shared by the reads within a test, so leftovers of an earlier read would show in a
// later one.
struct ReadDicom : InScratchDirectory {
    Volume<std::uint16_t> volume;
    bool read(const std::string& bytes) { return readDicom(volume, writeFile("a", bytes)); }
};

TEST_F(ReadDicom, DecodesEveryTransferSyntax) {
    for (const Coding coding : codings) {
        for (const int frames : {1, 2}) {
            SCOPED_TRACE(testing::Message()
                         << coding.syntax << ' ' << coding.bits << ' ' << frames);
            // Must be gone after the read, which shows that old metadata does not survive.
            volume.metaData.setString("Name", "stale");
            ASSERT_TRUE(read(encoded(coding, frames).bytes()));
            // The file also has a slope of 2 and an intercept of -1024, so this fails if a rescale
            // is applied.
            EXPECT_EQ(volume.voxels, blocks(coding.bits, frames));
            EXPECT_EQ(dimsOf(volume), (Extents{16, 8, frames}));
            // The file gives the spacing between rows first, as 2 and then 0.5, while the volume's
            // first axis runs along the columns.
            EXPECT_EQ(spacingOf(volume), (Vector3{0.5, 2, 3}));
            EXPECT_EQ(getOrigin(volume.metaData), (Vector3{10, 20, 30}));
            EXPECT_EQ(volume.metaData.getString("Name", "none"), "none");
        }
    }
}

TEST_F(ReadDicom, ReadsEveryIntegerType) {
    forEachType([](auto zero, const TypeFacts& facts) {
        using T = decltype(zero);
        // The floating-point types are left out, because the file describes its pixels as
        // integers.
        if constexpr (std::is_integral_v<T>) {
            DicomFile file;
            // Makes a grid of six pixels, one for each sample value.
            std::tie(file.columns, file.rows, file.frames) = std::tuple(3, 1, 2);
            file.bitsAllocated = file.bitsStored = 8 * sizeof(T);
            file.highBit = file.bitsStored - 1;
            file.isSigned = std::is_signed_v<T>;
            file.pixels = littleEndian(sampleValues<T>());
            // The fixture's volume holds 16-bit values, so each type needs a volume of its own.
            Volume<T> result;
            ASSERT_TRUE(readDicom(result, writeFile("a", file.bytes())));
            EXPECT_EQ(result.voxels, sampleValues<T>());
            EXPECT_EQ(originalTypeOf(result), facts.original);
        }
    });
}

// Values of `bits` bits that lie from bit `lowest` up in the samples of a codestream.
struct Samples {
    // The width of a sample as the codestream has it. It must be at least bits + lowest, or
    // addFrame cuts off the top of the value.
    int precision;
    int bits;
    int lowest = 0;
};

// Only a JPEG 2000 codestream can have a sign of its own.
enum class Sign { none, inHeader, inCodestreamToo };

// Adds a frame that runs through the range of its values, and adds those to `values`. The bits that
// they leave unused hold rubbish.
void addFrame(DicomFile& file, const Samples& samples, Sign sign, std::vector<double>& values) {
    // In 64 bits, since the shift by a precision of 32 further down would not fit an int.
    const std::int64_t mask = (std::int64_t{1} << samples.bits) - 1;
    // A copy goes to the encoder, so that `file` keeps what its header is to claim about the bits,
    // even where that is untrue.
    DicomFile frame = file;
    frame.frames = 1;
    frame.bitsAllocated = frame.bitsStored = samples.precision > 16 ? 32 : 16;
    frame.isSigned = sign == Sign::inCodestreamToo;
    frame.pixels.clear();
    frame.fragments.clear();
    const int count = file.columns * file.rows;
    for (int i = 0; i < count; ++i) {
        // Over 128 pixels, 12-bit values run from 0 to 4095, or from -2048 to 2047 if the file is
        // signed. Its sign must therefore be set before this call.
        const std::int64_t value = mask * i / (count - 1) - (file.isSigned ? mask / 2 + 1 : 0);
        // Fills the bits below and above the value. For 12 bits from bit 4 up in 16, those are
        // bits 0 to 3.
        const std::int64_t rubbish = 0x9e3779b9LL * i & ~(mask << samples.lowest);
        // The mask turns a negative value into two's complement of just its own bits: -1 in 12
        // bits is 0xfff, or 0xfff0 from bit 4 up. The last mask drops rubbish beyond the
        // precision.
        const std::int64_t sample = ((value & mask) << samples.lowest | rubbish) &
                                    ((std::int64_t{1} << samples.precision) - 1);
        // A signed codestream gets the value itself, with its sign extended and without shift or
        // rubbish, so it suits only samples whose lowest bit is 0. Little-endian order puts the
        // wanted 2 or 4 bytes first.
        frame.pixels += littleEndian<std::int64_t>({frame.isSigned ? value : sample})
                            .substr(0, frame.bitsAllocated / 8);
        values.push_back(value);
    }
    // Must come before compressTo, which may shift the frame's pixels. Only uncompressed syntaxes
    // write these.
    file.pixels += frame.pixels;
    // Each frame is encoded by itself, so that frames of one file can differ in precision. For an
    // uncompressed syntax this adds no fragments.
    frame.compressTo(samples.precision);
    file.fragments.insert(file.fragments.end(), frame.fragments.begin(), frame.fragments.end());
}

TEST_F(ReadDicom, FindsTheValueAmongThePixelsBits) {
    using namespace syntax;
    // The allocated and stored bits and the High Bit are what the header claims; the frames say
    // where the values really are.
    struct Case {
        const char* what;
        std::vector<const char*> syntaxes;
        int allocated, stored;
        std::optional<std::uint16_t> highBit;
        std::vector<Samples> frames;
    };
    const std::vector any16{implicitLittle, explicitBig, deflated, rle, jpegLossless};
    const std::vector any32{explicitLittle, rle};
    const std::vector codestreams{jpegLossless, jpegLs, jpeg2000};
    // If the High Bit is plausible, the value starts at High Bit + 1 - Bits Stored: 15 + 1 - 12 =
    // 4 at the top, 12 + 1 - 12 = 1 in the middle. A missing or impossible High Bit means bit 0.
    // So does a codestream too narrow to reach it, and one with more bits than Bits Stored is
    // expected back whole.
    for (const Case& c : std::vector<Case>{
             {"at the bottom", any16, 16, 12, 11, {{16, 12}}},
             {"at the bottom", any32, 32, 24, 23, {{32, 24}}},
             {"in the middle", any16, 16, 12, 12, {{16, 12, 1}}},
             {"at the top", any16, 16, 12, 15, {{16, 12, 4}, {16, 12, 4}}},
             {"at the top", any32, 32, 24, 31, {{32, 24, 8}}},
             {"no High Bit", any16, 16, 12, std::nullopt, {{16, 12}}},
             {"High Bit too low", any16, 16, 12, 10, {{16, 12}}},
             {"High Bit too high", any16, 16, 12, 16, {{16, 12}}},
             {"just the stored bits", codestreams, 16, 13, 12, {{13, 13}, {13, 13}}},
             {"just the stored bits", {jpegLossless, jpeg2000}, 16, 8, 7, {{8, 8}}},
             {"just the stored bits", {jpeg2000}, 32, 13, 12, {{13, 13}}},
             {"too narrow for High Bit", codestreams, 16, 12, 15, {{12, 12}}},
             {"too narrow for High Bit", {jpegLossless}, 16, 12, 15, {{15, 12}}},
             {"Bits Stored overstated", {jpegLossless}, 16, 16, 15, {{14, 14}}},
             {"Bits Stored understated", {jpegLs, jpeg2000}, 16, 12, 11, {{16, 16}}},
             {"Bits Stored understated", {jpegLs, jpeg2000}, 16, 12, 15, {{16, 16}}},
             {"one frame understated", {jpegLs, jpeg2000}, 16, 12, 11, {{12, 12}, {16, 16}}},
         }) {
        for (const char* syntax : c.syntaxes) {
            for (const Sign sign : {Sign::none, Sign::inHeader, Sign::inCodestreamToo}) {
                // Compares the text, not the pointers, as both are plain character pointers.
                if (sign == Sign::inCodestreamToo && syntax != std::string(jpeg2000))
                    continue;
                SCOPED_TRACE(testing::Message() << c.what << ' ' << syntax << ' ' << c.stored
                                                << " of " << c.allocated << ", sign " << int(sign));
                DicomFile file;
                std::tie(file.syntax, file.frames) = std::tuple(syntax, c.frames.size());
                // Has to precede addFrame, which takes the sign from the file.
                std::tie(file.bitsAllocated, file.bitsStored, file.highBit, file.isSigned) =
                    std::tuple(c.allocated, c.stored, c.highBit, sign != Sign::none);
                std::vector<double> values;
                for (const Samples& samples : c.frames)
                    addFrame(file, samples, sign, values);
                // A double holds signed and unsigned values of up to 32 bits exactly, so one type
                // serves for these cases.
                Volume<double> result;
                EXPECT_TRUE(readDicom(result, writeFile("a", file.bytes())));
                EXPECT_EQ(result.voxels, values);
            }
        }
    }
}

// Compares the output for five frames with that for one, so a message that appears once per file
// is tolerated but one per frame is not.
TEST_F(ReadDicom, PrintsNoComplaintForEachFrameOf12BitJpeg) {
    const auto printed = [&](int frames) {
        // Starts uncompressed, so that encoded() makes 16-bit pixels but no fragments. The syntax
        // is then switched and the compression done by hand.
        DicomFile file = encoded({syntax::explicitLittle, 12}, frames);
        file.syntax = syntax::jpegExtended;
        file.bitsAllocated = 12; // or the encoder writes 16-bit samples
        file.compress();
        // The header must give the 16 bits that the pixels take, so this is restored after
        // encoding.
        file.bitsAllocated = 16;
        // Capturing starts after the encoding, so that the encoder's messages do not count.
        testing::internal::CaptureStderr();
        EXPECT_TRUE(read(file.bytes()));
        EXPECT_EQ(volume.voxels, blocks(12, frames));
        return testing::internal::GetCapturedStderr();
    };
    EXPECT_EQ(printed(5), printed(1));
}

TEST_F(ReadDicom, ReadsUnusualFilesWhosePixelsAreSound) {
    DicomFile dose = encoded({syntax::implicitLittle, 16}, 1);
    dose.sopClass = "1.2.840.10008.5.1.4.1.1.481.2";
    const auto inTwoFragments = [](const char* syntax) {
        DicomFile file = encoded({syntax, 16}, 1);
        // Cuts the codestream at byte 60. There is a single frame, so both pieces belong to it.
        file.fragments = {file.fragments[0].substr(0, 60), file.fragments[0].substr(60)};
        return file.bytes();
    };
    const auto widened = [](const char* syntax) {
        DicomFile file = encoded({syntax, 8});
        // Set after encoding, so the codestream keeps its 8-bit samples while the header allocates
        // 16 bits.
        file.bitsAllocated = 16;
        return file.bytes();
    };
    DicomFile palette = encoded({syntax::explicitLittle, 8});
    palette.photometric = "PALETTE COLOR";
    for (int colour = 0; colour < 3; ++colour) {
        // Describes a table of 4096 entries, starting at 0, with 16 bits each, although 8-bit
        // pixels can index only 256. The voxels must still be the indices.
        palette.extras[0x00281101 + colour] = {4096, 0, 16};
        palette.extras[0x00281201 + colour].resize(4096);
    }
    DicomFile overlay = encoded({syntax::explicitLittle, 12});
    // Claims 0xff08 = 65288 rows and 0xff10 = 65296 columns, kept in bit 15 of pixels that number
    // only 8 x 16 a frame. Bit 15 lies outside the 12 stored bits.
    overlay.extras = {{0x60020010, {0xff08}}, {0x60020011, {0xff10}}, {0x60020102, {15}}};
    DicomFile icon = encoded({syntax::explicitLittle, 16});
    icon.iconPhotometric = "";
    // Implicit little-endian, because two cases below cut off the front of the file, and without
    // the meta header nothing names the syntax. The first 132 bytes are the preamble and "DICM".
    const std::string plain = encoded({syntax::implicitLittle, 16}).bytes();
    struct Case {
        const char* what;
        std::string bytes;
        int bits, frames;
    };
    // The 600 frames take 600 * 128 * 2 = 153600 bytes, so their deflate stream needs three stored
    // blocks.
    for (const Case& c : std::vector<Case>{
             // A GDCM with its assertions on aborts the process on the first two.
             {"one frame of RT Dose", dose.bytes(), 16, 1},
             {"7 bits of 8", encoded({syntax::explicitLittle, 7}).bytes(), 7, 2},
             {"8 bits of 16 in JPEG", widened(syntax::jpegLossless), 8, 2},
             {"8 bits of 16 in JPEG 2000", widened(syntax::jpeg2000), 8, 2},
             {"a palette longer than the pixels can index", palette.bytes(), 8, 2},
             {"an overlay larger than the pixels that hold it", overlay.bytes(), 12, 2},
             {"an icon with an empty photometric interpretation", icon.bytes(), 16, 2},
             {"JPEG in pieces", inTwoFragments(syntax::jpegLossless), 16, 1},
             {"JPEG-LS in pieces", inTwoFragments(syntax::jpegLs), 16, 1},
             {"JPEG 2000 in pieces", inTwoFragments(syntax::jpeg2000), 16, 1},
             {"a long deflate stream", encoded({syntax::deflated, 16}, 600).bytes(), 16, 600},
             {"no preamble", plain.substr(132), 16, 2},
             {"no file header", plain.substr(plain.find("\x08\0\x16\0"s)), 16, 2},
             {"trailing padding", plain + "\xfc\xff\xfc\xff\2\0\0\0\0\0"s, 16, 2},
         }) {
        EXPECT_TRUE(read(c.bytes)) << c.what;
        EXPECT_EQ(volume.voxels, blocks(c.bits, c.frames)) << c.what;
    }
}

TEST_F(ReadDicom, RefusesAFileCutAnywhere) {
    for (const Coding coding : codings) {
        const std::string bytes = encoded(coding).bytes();
        // Covers the empty file and the one that lacks just its last byte. The assertion ends the
        // test at the first piece accepted, as many more could follow.
        for (std::size_t size = 0; size < bytes.size(); ++size)
            ASSERT_FALSE(read(bytes.substr(0, size))) << coding.syntax << " cut to " << size;
    }
}

TEST_F(ReadDicom, RefusesDamagedStructure) {
    // The empty item for the offset table, and the tag of the first fragment's item.
    const std::string fragments = "\xfe\xff\0\xe0\0\0\0\0\xfe\xff\0\xe0"s;
    // Each `from` must match the written bytes, or the file stays sound and the test fails. The
    // first finds the pixels' length, 16 * 8 * 2 * 2 = 512 or 00 02 00 00, and raises it to
    // 0xf0000200, far past the end of the file.
    for (const auto& [syntax, from, to] : std::vector<std::array<std::string, 3>>{
             {syntax::explicitLittle, "OW\0\0\0\2\0\0"s, "OW\0\0\0\2\0\xf0"s},
             {syntax::rle, fragments, patched(fragments, 8, "\0\xe0"s)},
             {syntax::rle, "\x28\0\x52\x10"s, "\x28\x80\x52\x10"s},
             {syntax::deflated, "1.2.1.99\1", "1.2.1.99\7"},            // no such kind of block
             {syntax::deflated, "1.2.1.99\1", "1.2.1.99\0"s},           // no last block
             {syntax::deflated, "\xfe\xff\xdd\xe0", "\xfe\xff\0\xe0"s}, // a sequence without end
         })
        EXPECT_FALSE(read(replaced(encoded({syntax.c_str(), 16}).bytes(), from, to)))
            << syntax << testing::PrintToString(to);
}

TEST_F(ReadDicom, RefusesAHeaderThatDisagreesWithThePixels) {
    struct Case {
        const char* what;
        const char* syntax;
        // Runs on a file already encoded, so the fragments no longer follow the header.
        std::function<void(DicomFile&)> spoil;
    };
    // Some sizes are chosen to slip past a simple check of the length. Two rows of 64-bit pixels
    // still take 512 bytes, and 32768 * 32768 * 2 frames * 2 bytes is 2^32, which is 0 in 32 bits.
    // An RLE frame begins with its segment count as a little-endian 32-bit number, so a 1 in byte
    // 3 adds 2^24.
    for (const Case& c : std::vector<Case>{
             {"colour", syntax::explicitLittle,
              [](auto& f) { f.photometric = "RGB", f.samples = 3, f.rows = 2; }},
             {"one bit", syntax::explicitLittle,
              [](auto& f) { f.bitsAllocated = f.bitsStored = 1; }},
             {"64 bits", syntax::explicitLittle, [](auto& f) { f.bitsAllocated = 64, f.rows = 2; }},
             {"more rows", syntax::explicitLittle, [](auto& f) { ++f.rows; }},
             {"2^32 bytes", syntax::explicitLittle, [](auto& f) { f.rows = f.columns = 32768; }},
             {"2^32 pixels", syntax::jpegLossless,
              [](auto& f) { f.rows = f.columns = 32768, f.frames = 4; }},
             {"more rows", syntax::jpegLossless, [](auto& f) { ++f.rows; }},
             {"more rows", syntax::jpegLs, [](auto& f) { ++f.rows; }},
             {"more rows", syntax::rle, [](auto& f) { ++f.rows; }},
             {"fewer rows", syntax::jpeg2000, [](auto& f) { --f.rows; }},
             {"more frames", syntax::jpegLossless, [](auto& f) { ++f.frames; }},
             {"wider pixels", syntax::jpegLossless, [](auto& f) { f.bitsAllocated = 32; }},
             {"wider pixels", syntax::jpegLs, [](auto& f) { f.bitsAllocated = 32; }},
             {"narrower pixels", syntax::jpegLossless,
              [](auto& f) { f.bitsAllocated = f.bitsStored = 8; }},
             {"a smaller second frame", syntax::jpegLs, [](auto& f) { f.fragments[1][8] = 4; }},
             {"17 bits in the second frame", syntax::jpegLossless,
              [](auto& f) { f.fragments[1][f.fragments[1].find("\xff\xc3") + 4] = 17; }},
             {"no segments", syntax::rle, [](auto& f) { f.fragments[1][0] = 0; }},
             {"2^24 segments", syntax::rle, [](auto& f) { f.fragments[0][3] = 1; }},
             {"no decoder", syntax::rle, [](auto& f) { f.syntax = "1.2.840.10008.1.2.4.100"; }},
         }) {
        DicomFile file = encoded({c.syntax, 16});
        c.spoil(file);
        EXPECT_FALSE(read(file.bytes())) << c.what << " in " << c.syntax;
    }
    // No case may leave voxels behind, even one that fails only in its second frame.
    EXPECT_TRUE(volume.voxels.empty());
}

} // namespace
} // namespace voxmora
