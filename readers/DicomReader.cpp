#include "readers/DicomReader.h"

#include <gdcmAttribute.h>
#include <gdcmImageReader.h>
#include <gdcmTrace.h>
#include <zlib.h>

#include <fstream>
#include <memory>
#include <sstream>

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

const gdcm::Tag pixelDataTag(0x7fe0, 0x0010);

// Spoils `out` unless the rest of `in` is a raw deflate stream that ends properly.
void inflateRest(std::istream& in, std::ostream& out) {
    z_stream zip{};
    int status = inflateInit2(&zip, -MAX_WBITS);
    std::array<char, 1 << 14> packed{};
    std::array<char, 1 << 16> unpacked{};
    while (status == Z_OK && out) {
        if (zip.avail_in == 0) {
            zip.next_in = reinterpret_cast<Bytef*>(packed.data());
            zip.avail_in = in.rdbuf()->sgetn(packed.data(), packed.size());
        }
        zip.next_out = reinterpret_cast<Bytef*>(unpacked.data());
        zip.avail_out = unpacked.size();
        status = inflate(&zip, Z_NO_FLUSH);
        out.write(unpacked.data(), unpacked.size() - zip.avail_out);
    }
    inflateEnd(&zip);
    if (status != Z_STREAM_END)
        out.setstate(std::ios::badbit);
}

// GDCM would inflate a deflated file itself, but behind a stream of its own, on which it can parse
// for ever once the data has run out. So it gets such a file with the deflation undone.
std::unique_ptr<std::istream> openPlain(const std::string& path) {
    auto file = std::make_unique<std::ifstream>(path, std::ios::binary);
    file->exceptions(std::ios::failbit | std::ios::badbit);
    gdcm::Reader reader;
    reader.SetStream(*file);
    reader.ReadSelectedTags({}); // reads the file header alone
    gdcm::FileMetaInformation& header = reader.GetFile().GetHeader();
    if (header.GetDataSetTransferSyntax() != gdcm::TransferSyntax::DeflatedExplicitVRLittleEndian)
        return file;

    gdcm::Attribute<0x0002, 0x0010> syntax;
    syntax.SetValue(
        gdcm::TransferSyntax::GetTSString(gdcm::TransferSyntax::ExplicitVRLittleEndian));
    header.Replace(syntax.GetAsDataElement());
    auto plain = std::make_unique<std::stringstream>();
    header.Write(*plain);
    inflateRest(*file, *plain);
    plain->exceptions(file->exceptions());
    return plain;
}

// GDCM pads a file that ends early with zeros. A stream that throws at its end is the one way to
// hear of it, and only a pass that stops behind the pixel data can be given such a stream.
bool hasWholePixelData(std::istream& in) {
    gdcm::Reader reader;
    reader.SetStream(in.seekg(0));
    return reader.ReadUpToTag(pixelDataTag) && in.good() &&
           reader.GetFile().GetDataSet().FindDataElement(pixelDataTag);
}

std::optional<DicomImage> decode(const gdcm::Image& image) {
    const gdcm::PixelFormat format = image.GetPixelFormat();
    const auto type = typeOf(scalarTypes, format.GetScalarTypeAsString());
    if (format.GetSamplesPerPixel() != 1 || !type)
        return std::nullopt;

    VoxelBlock block;
    block.type = *type;
    std::copy_n(image.GetDimensions(), 3, block.dims.begin());
    block.spacing = {image.GetSpacing(0), image.GetSpacing(1), image.GetSpacing(2)};
    setOrigin(block.metaData, {image.GetOrigin(0), image.GetOrigin(1), image.GetOrigin(2)});

    const auto count = voxelCount(block.dims);
    const std::size_t length = image.GetBufferLength();
    if (!count || length != static_cast<std::size_t>(*count) * widthOf(*type))
        return std::nullopt;
    const gdcm::ByteValue* uncompressed = image.GetDataElement().GetByteValue();
    if (uncompressed && uncompressed->GetLength() < length)
        return std::nullopt;

    std::vector<char> pixels(length);
    if (!image.GetBuffer(pixels.data()))
        return std::nullopt;
    return DicomImage{block, std::move(pixels)};
}

} // namespace

std::optional<DicomImage> decodeDicom(const std::string& path) try {
    gdcm::Trace::WarningOff();
    gdcm::Trace::ErrorOff();

    const auto in = openPlain(path);
    if (!hasWholePixelData(*in))
        return std::nullopt;

    in->exceptions(std::ios::goodbit);
    gdcm::ImageReader reader;
    reader.SetStream(in->seekg(0));
    return reader.Read() ? decode(reader.GetImage()) : std::nullopt;
} catch (...) {
    // GDCM throws all sorts, plain texts too, and Octave aborts on an exception it does not know.
    return std::nullopt;
}

} // namespace voxmora
