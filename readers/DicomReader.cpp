#include "readers/DicomReader.h"

#include "readers/DicomChecks.h"

#include <gdcmAttribute.h>
#include <gdcmImageHelper.h>
#include <gdcmJPEG2000Codec.h>
#include <gdcmJPEGLSCodec.h>
#include <gdcmTrace.h>

#include <limits>

namespace voxmora {
namespace {

constexpr TypeTable<std::string_view> scalarTypes{{
    {std::uint8_t{}, "UINT8"},
    {std::int8_t{}, "INT8"},
    {std::uint16_t{}, "UINT16"},
    {std::int16_t{}, "INT16"},
    {std::uint32_t{}, "UINT32"},
    {std::int32_t{}, "INT32"},
    {float{}, "FLOAT32"},
    {double{}, "FLOAT64"},
}};

// Where in a decoded pixel its value lies.
struct ValueBits {
    int count;
    int lowest = 0;
};

// For the pixels that come out of a codestream with that many bits per sample.
ValueBits findValueBits(const gdcm::File& file, const gdcm::Image& image, int precision) {
    const gdcm::PixelFormat header = gdcm::ImageHelper::GetPixelFormatValue(file);
    const gdcm::PixelFormat& decoded = image.GetPixelFormat();
    const int stored = header.GetBitsStored();

    // The header may understate JPEG-LS and JPEG 2000, whose upper bits are then real data.
    const gdcm::TransferSyntax& syntax = image.GetTransferSyntax();
    const bool understated = precision > stored && (gdcm::JPEGLSCodec().CanDecode(syntax) ||
                                                    gdcm::JPEG2000Codec().CanDecode(syntax));
    if (understated || header.GetBitsAllocated() <= 8)
        return {decoded.GetBitsAllocated()};
    // Where it overstates a JPEG, GDCM has lowered Bits Stored, and the sign bit with it.
    if (precision < stored && decoded.GetBitsAllocated() == 16)
        return {std::max<int>(precision, decoded.GetBitsStored())};

    gdcm::Attribute<0x0028, 0x0102> highBit{}; // a pixel format discards one above Bits Stored - 1
    highBit.SetFromDataSet(file.GetDataSet());
    const bool raised = highBit.GetValue() >= stored && highBit.GetValue() < precision;
    return {stored, raised ? highBit.GetValue() + 1 - stored : 0};
}

// Leaves each pixel its value alone, with the sign extended if T has one.
template <class T>
void dropUnusedBits(char* pixels, std::size_t count, ValueBits bits) {
    using Cell = std::make_unsigned_t<T>;
    if (bits.count >= std::numeric_limits<Cell>::digits)
        return;
    const Cell top = 1U << (bits.count - 1);
    const Cell sign = std::is_signed_v<T> ? top : 0;
    for (std::size_t i = 0; i < count; ++i) {
        Cell cell = 0;
        std::memcpy(&cell, pixels + i * sizeof cell, sizeof cell);
        cell = (((cell >> bits.lowest) & (2 * top - 1)) ^ sign) - sign;
        std::memcpy(pixels + i * sizeof cell, &cell, sizeof cell);
    }
}

std::optional<std::vector<char>> decodePixels(const gdcm::File& file, gdcm::Image& image,
                                              VoxelType type) {
    std::vector<ValueBits> codestreams;
    for (const int precision : checkedPrecisions(file, image))
        codestreams.push_back(findValueBits(file, image, precision));
    if (codestreams.empty())
        return std::nullopt;

    // GDCM is told that all bits are stored. Its own way of dropping the others is slow, ignores a
    // raised High Bit, leaves out two decoders, and copies 32-bit pixels from an empty buffer.
    image.GetPixelFormat().SetBitsStored(image.GetPixelFormat().GetBitsAllocated());
    std::vector<char> pixels(image.GetBufferLength());
    if (!image.GetBuffer(pixels.data()))
        return std::nullopt;

    const std::size_t share = pixels.size() / codestreams.size();
    const auto keepValues = [&](auto zero) {
        if constexpr (std::is_integral_v<decltype(zero)>)
            for (std::size_t i = 0; i < codestreams.size(); ++i)
                dropUnusedBits<decltype(zero)>(&pixels[i * share], share / sizeof zero,
                                               codestreams[i]);
    };
    std::visit(keepValues, type);
    return pixels;
}

// Where a JPEG 2000 codestream has another pixel size than the header, GDCM takes over its sign
// too. But an unsigned one that holds just the stored bits of signed pixels is signed.
void restoreSign(const gdcm::File& file, gdcm::PixelFormat& format) {
    const gdcm::PixelFormat header = gdcm::ImageHelper::GetPixelFormatValue(file);
    if (header.GetPixelRepresentation() && header.GetBitsStored() == format.GetBitsStored())
        format.SetPixelRepresentation(1);
}

std::optional<DicomImage> decode(const gdcm::File& file, gdcm::Image& image) {
    gdcm::PixelFormat& format = image.GetPixelFormat();
    restoreSign(file, format);
    const auto type = typeOf(scalarTypes, format.GetScalarTypeAsString());
    if (format.GetSamplesPerPixel() != 1 || !type)
        return std::nullopt;

    VoxelBlock block;
    block.type = *type;
    std::copy_n(image.GetDimensions(), 3, block.dims.begin());
    block.spacing = {image.GetSpacing(0), image.GetSpacing(1), image.GetSpacing(2)};
    setOrigin(block.metaData, {image.GetOrigin(0), image.GetOrigin(1), image.GetOrigin(2)});

    const std::size_t count = voxelCount(block.dims).value_or(0);
    if (count == 0 || count * widthOf(*type) != image.GetBufferLength())
        return std::nullopt;
    auto pixels = decodePixels(file, image, *type);
    if (!pixels)
        return std::nullopt;
    return DicomImage{block, std::move(*pixels)};
}

} // namespace

std::optional<DicomImage> decodeDicom(const std::string& path) try {
    gdcm::Trace::WarningOff();
    gdcm::Trace::ErrorOff();

    gdcm::ImageReader reader;
    return readChecked(reader, path) ? decode(reader.GetFile(), reader.GetImage()) : std::nullopt;
} catch (...) {
    // GDCM throws all sorts, plain texts too, and Octave aborts on an exception it does not know.
    return std::nullopt;
}

} // namespace voxmora
