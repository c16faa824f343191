#include "readers/DicomChecks.h"

#include <gdcmAttribute.h>
#include <gdcmExplicitDataElement.h>
#include <gdcmImageHelper.h>
#include <gdcmJPEG2000Codec.h>
#include <gdcmJPEGCodec.h>
#include <gdcmJPEGLSCodec.h>
#include <gdcmSequenceOfFragments.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace voxmora {
namespace {

using Syntax = gdcm::TransferSyntax;

const gdcm::Tag iconTag(0x0088, 0x0200);
const gdcm::Tag beforePixelDataTag(0x7fe0, 0x000f);
const gdcm::Tag pixelDataTag(0x7fe0, 0x0010);
const gdcm::Tag itemTag(0xfffe, 0xe000);

// Whether the rest of `in` is a raw deflate stream that ends properly.
bool inflateRest(std::istream& in, std::ostream& out) {
    z_stream zip{};
    int status = inflateInit2(&zip, -MAX_WBITS);
    std::array<char, 1 << 14> packed{};
    std::array<char, 1 << 16> unpacked{};
    while (status == Z_OK && out) {
        if (zip.avail_in == 0) {
            zip.next_in = reinterpret_cast<Bytef*>(packed.data());
            zip.avail_in = in.read(packed.data(), packed.size()).gcount();
        }
        zip.next_out = reinterpret_cast<Bytef*>(unpacked.data());
        zip.avail_out = unpacked.size();
        status = inflate(&zip, Z_NO_FLUSH);
        out.write(unpacked.data(), unpacked.size() - zip.avail_out);
    }
    inflateEnd(&zip);
    return status == Z_STREAM_END && out;
}

// What read(reader) gets from the start of the stream; throws if it fails. A stream that throws at
// its end is the one way to hear that GDCM got there, and only a partial read can be given one.
template <class Read>
gdcm::File readStrictly(std::istream& in, Read read) {
    in.exceptions(std::ios::failbit | std::ios::badbit);
    gdcm::Reader reader;
    reader.SetStream(in.seekg(0));
    if (!read(reader) || !in)
        throw std::runtime_error("damaged DICOM file");
    in.exceptions(std::ios::goodbit);
    return reader.GetFile();
}

gdcm::FileMetaInformation readFileHeader(std::istream& in) {
    return readStrictly(in, [](auto& reader) { return reader.ReadSelectedTags({}); }).GetHeader();
}

// GDCM would inflate a deflated file itself, but behind a stream of its own, on which it can parse
// for ever once the data has run out. So it gets such a file with the deflation undone.
std::unique_ptr<std::istream> openInflated(const std::string& path) {
    auto file = std::make_unique<std::ifstream>(path, std::ios::binary);
    gdcm::FileMetaInformation header = readFileHeader(*file);
    if (header.GetDataSetTransferSyntax() != Syntax::DeflatedExplicitVRLittleEndian)
        return file;

    gdcm::Attribute<0x0002, 0x0010> syntax;
    syntax.SetValue(Syntax::GetTSString(Syntax::ExplicitVRLittleEndian));
    header.Replace(syntax.GetAsDataElement());
    auto inflated = std::make_unique<std::stringstream>();
    header.Write(*inflated);
    return inflateRest(*file, *inflated) ? std::move(inflated) : nullptr;
}

// One codestream for each frame, or all as one where frames are spread over several fragments.
std::vector<std::string> compressedFrames(const gdcm::File& file) {
    const auto* fragments = file.GetDataSet().GetDataElement(pixelDataTag).GetSequenceOfFragments();
    if (!fragments)
        return {};
    const auto frameCount = gdcm::ImageHelper::GetDimensionsValue(file)[2];
    std::vector<std::string> frames(fragments->GetNumberOfFragments() == frameCount ? frameCount
                                                                                    : 1);
    for (std::size_t i = 0; i < fragments->GetNumberOfFragments(); ++i)
        if (const gdcm::ByteValue* bytes = fragments->GetFragment(i).GetByteValue())
            frames[i % frames.size()].append(bytes->GetPointer(), bytes->GetLength());
    return frames;
}

// ImageReader::Read already sets the RLE and JPEG decoders to work, on the header's word alone.
bool suitsItsDecoder(const gdcm::File& file) {
    const Syntax syntax = file.GetHeader().GetDataSetTransferSyntax();
    const gdcm::PixelFormat format = gdcm::ImageHelper::GetPixelFormatValue(file);
    if (syntax != Syntax::RLELossless)
        return format.GetBitsAllocated() <= 16 || !gdcm::JPEGCodec().CanDecode(syntax);

    // A frame opens with its number of segments: one for each byte of a pixel, and at most 15.
    // At best, two bytes stand for 128.
    const auto dims = gdcm::ImageHelper::GetDimensionsValue(file);
    const auto frames = compressedFrames(file);
    return std::all_of(frames.begin(), frames.end(), [&](const std::string& frame) {
        std::uint32_t segments = 0;
        frame.copy(reinterpret_cast<char*>(&segments), sizeof segments);
        return segments == format.GetPixelSize() && segments >= 1 && segments <= 15 &&
               std::size_t{dims[0]} * dims[1] * segments <= 64 * frame.size();
    });
}

// A seek beyond the end of a file succeeds, so look for the last byte that it steps over.
bool skip(std::istream& in, std::streamoff length) {
    return in.seekg(length - 1, std::ios::cur).get() != EOF;
}

// Steps over the compressed Pixel Data element ahead. GDCM can repair a misplaced fragment, but
// crashes if that is the first.
bool skipFragments(std::istream& in) {
    gdcm::ExplicitDataElement pixelData;
    pixelData.ReadPreValue<gdcm::SwapperNoOp>(in);
    if (pixelData.GetTag() != pixelDataTag)
        return false;
    if (!pixelData.IsUndefinedLength())
        return skip(in, pixelData.GetVL());
    int items = 0;
    gdcm::Tag tag;
    gdcm::VL length;
    while (tag.Read<gdcm::SwapperNoOp>(in) && tag == itemTag &&
           length.Read<gdcm::SwapperNoOp>(in) && skip(in, length))
        ++items;
    return items >= 2; // the offset table comes first
}

// Whether the file is whole up to the end of its pixel data. The first pass skips the values that
// it can, so that most damaged lengths are found before GDCM allocates gigabytes for them.
bool isSafeToRead(std::istream& in) {
    if (!readFileHeader(in).GetDataSetTransferSyntax().IsEncapsulated()) {
        const auto skim = [&](gdcm::Reader& reader) {
            return reader.ReadSelectedTags({pixelDataTag}, false) && skip(in, 0);
        };
        return readStrictly(in, skim).GetDataSet().FindDataElement(pixelDataTag);
    }
    readStrictly(in, [&](gdcm::Reader& reader) {
        return reader.ReadSelectedTags({beforePixelDataTag}, false) && skipFragments(in);
    });
    return suitsItsDecoder(
        readStrictly(in, [](gdcm::Reader& reader) { return reader.ReadUpToTag(pixelDataTag); }));
}

// GDCM unpacks palettes, icons, curves and overlays without a bounds check, and none of them bears
// on the voxels. An element that is in the data set before the read shuts out the file's own.
void shutOutExtras(std::istream& in, gdcm::DataSet& dataSet) {
    using Photometric = gdcm::PhotometricInterpretation;
    gdcm::Attribute<0x0028, 0x0004> photometric;
    const auto read = [&](gdcm::Reader& reader) {
        return reader.ReadUpToTag(photometric.GetTag());
    };
    photometric.SetFromDataSet(readStrictly(in, read).GetDataSet());
    if (Photometric::GetPIType(photometric.GetValue()) == Photometric::PALETTE_COLOR) {
        photometric.SetValue(Photometric::GetPIString(Photometric::MONOCHROME2));
        dataSet.Insert(photometric.GetAsDataElement());
    }
    dataSet.Insert(gdcm::DataElement(iconTag));
    for (const int firstGroup : {0x5000, 0x6000}) // the data of curves and of overlays
        for (int group = firstGroup; group < firstGroup + 0x100; group += 2)
            dataSet.Insert(gdcm::DataElement(gdcm::Tag(group, 0x3000)));
}

// GDCM picks a JPEG decoder by the pixel format, and prints a complaint whenever that was the wrong
// one. So this looks through the codestream's segments for the precision in its frame header.
gdcm::PixelFormat formatForJpegDecoder(const std::string& frame) {
    const auto byte = [&](std::size_t at) { return static_cast<std::uint8_t>(frame[at]); };
    gdcm::PixelFormat format(gdcm::PixelFormat::UINT16);
    for (std::size_t at = 2; at + 4 < frame.size();) {
        const int marker = byte(at + 1);
        if (marker >= 0xc0 && marker <= 0xc3) {
            format.SetBitsAllocated(std::clamp<int>(byte(at + 4), 8, 16));
            break;
        }
        at += marker == 0xff ? 1 : 2 + 256 * byte(at + 2) + byte(at + 3); // 0xff is padding
    }
    return format;
}

// The precision of each codestream, if all are of the size that the header announces.
template <class Codec>
std::vector<int> precisionsIfFramesMatch(Codec& codec, const gdcm::File& file,
                                         const gdcm::Image& image) {
    constexpr bool isJpeg = std::is_same_v<Codec, gdcm::JPEGCodec>;
    const auto dims = gdcm::ImageHelper::GetDimensionsValue(file); // GDCM may alter the image's
    std::vector<int> precisions;
    for (const std::string& frame : compressedFrames(file)) {
        std::istringstream codestream(frame);
        Syntax found;
        codec.SetPixelFormat(isJpeg ? formatForJpegDecoder(frame) : image.GetPixelFormat());
        if (!codec.GetHeaderInfo(codestream, found) ||
            !std::equal(dims.begin(), dims.begin() + 2, codec.GetDimensions()))
            return {};
        // Only the JPEG decoder can widen pixels.
        const int spare =
            image.GetPixelFormat().GetPixelSize() - codec.GetPixelFormat().GetPixelSize();
        if (spare < 0 || (spare > 0 && !isJpeg))
            return {};
        precisions.push_back(codec.GetPixelFormat().GetBitsStored());
    }
    return precisions;
}

} // namespace

bool readChecked(gdcm::ImageReader& reader, const std::string& path) {
    const auto in = openInflated(path);
    if (!in || !isSafeToRead(*in))
        return false;
    shutOutExtras(*in, reader.GetFile().GetDataSet());
    reader.SetStream(in->seekg(0));
    return reader.Read();
}

std::vector<int> checkedPrecisions(const gdcm::File& file, const gdcm::Image& image) {
    const int allocated = image.GetPixelFormat().GetBitsAllocated();
    if (const gdcm::ByteValue* uncompressed = image.GetDataElement().GetByteValue())
        return uncompressed->GetLength() >= image.GetBufferLength() ? std::vector<int>{allocated}
                                                                    : std::vector<int>{};
    const auto* fragments = image.GetDataElement().GetSequenceOfFragments();
    if (!fragments || fragments->GetNumberOfFragments() < image.GetDimension(2))
        return {};
    if (gdcm::JPEGCodec codec; codec.CanDecode(image.GetTransferSyntax()))
        return precisionsIfFramesMatch(codec, file, image);
    if (gdcm::JPEGLSCodec codec; codec.CanDecode(image.GetTransferSyntax()))
        return precisionsIfFramesMatch(codec, file, image);
    if (gdcm::JPEG2000Codec codec; codec.CanDecode(image.GetTransferSyntax()))
        return precisionsIfFramesMatch(codec, file, image);
    return {allocated};
}

} // namespace voxmora
