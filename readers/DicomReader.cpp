#include "readers/DicomReader.h"

#include "readers/DicomChecks.h"

#include <gdcmTrace.h>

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

// What GDCM does for 16-bit pixels: drops the bits above those stored, and extends the sign.
void dropUnusedBits(std::vector<char>& pixels, const gdcm::PixelFormat& format) {
    const std::uint32_t top = 1U << (format.GetBitsStored() - 1);
    const std::uint32_t sign = format.GetPixelRepresentation() ? top : 0;
    for (std::size_t at = 0; at < pixels.size(); at += sizeof(std::uint32_t)) {
        std::uint32_t value = 0;
        std::memcpy(&value, &pixels[at], sizeof value);
        value = ((value & (2 * top - 1)) ^ sign) - sign;
        std::memcpy(&pixels[at], &value, sizeof value);
    }
}

std::optional<DicomImage> decode(const gdcm::File& file, gdcm::Image& image) {
    const gdcm::PixelFormat format = image.GetPixelFormat();
    const auto type = typeOf(scalarTypes, format.GetScalarTypeAsString());
    if (format.GetSamplesPerPixel() != 1 || !type)
        return std::nullopt;

    VoxelBlock block;
    block.type = *type;
    std::copy_n(image.GetDimensions(), 3, block.dims.begin());
    block.spacing = {image.GetSpacing(0), image.GetSpacing(1), image.GetSpacing(2)};
    setOrigin(block.metaData, {image.GetOrigin(0), image.GetOrigin(1), image.GetOrigin(2)});

    const std::size_t count = voxelCount(block.dims).value_or(0);
    const std::size_t length = count * widthOf(*type);
    if (count == 0 || length != image.GetBufferLength() || !holdsAllPixels(file, image))
        return std::nullopt;

    // Asked to drop the unused bits of 32-bit pixels, GDCM copies from an empty buffer instead.
    const bool partlyUsed = format.GetBitsAllocated() == 32 && format.GetBitsStored() < 32;
    if (partlyUsed)
        image.GetPixelFormat().SetBitsStored(32);
    std::vector<char> pixels(length);
    if (!image.GetBuffer(pixels.data()))
        return std::nullopt;
    if (partlyUsed)
        dropUnusedBits(pixels, format);
    return DicomImage{block, std::move(pixels)};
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
