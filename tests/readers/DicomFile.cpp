/*
 * Turns the fields of a DicomFile into the bytes of a DICOM file, and uses GDCM's encoders to make
 * compressed fragments. bytes() puts the preamble and the meta header before the data set, whose
 * byte order and element headers come from an Encoder set up for the syntax. compress() or
 * compressTo() must run before bytes() if the syntax is a compressed one, because bytes() does not
 * encode pixels itself. Fields are written without being checked against each other, so a test can
 * change one after compressing and get a file that contradicts itself.
 */
#include "tests/readers/DicomFile.h"

#include "tests/Support.h"

#include <gdcmImage.h>
#include <gdcmImageChangeTransferSyntax.h>
#include <gdcmSequenceOfFragments.h>

#include <cstring>

namespace voxmora {
namespace {

// The defaults, explicit VR and little-endian, are what the meta header needs whatever the syntax
// of the data set, so bytes() uses an Encoder as it comes.
struct Encoder {
    bool explicitVr = true;
    bool big = false;

    template <class T>
    std::string numbers(const std::vector<T>& values) const {
        return big ? bigEndian(values) : littleEndian(values);
    }
    // Keeps the low 16 bits of what it is given. head() uses this to take the element number from
    // a tag, and deflate() to cut the complement of a length.
    std::string u16(std::uint16_t value) const { return numbers<std::uint16_t>({value}); }
    std::string u32(std::uint32_t value) const { return numbers<std::uint32_t>({value}); }

    // Items and delimiters have no VR and a 32-bit length even in explicit syntaxes. Otherwise SQ
    // and the VRs that begin with O get two reserved bytes and a 32-bit length, and the rest a
    // 16-bit length. Rows, (0028,0010), thus begins 28 00 10 00 "US" 02 00 in explicit
    // little-endian.
    std::string head(std::uint32_t tag, const std::string& vr, std::uint32_t length) const {
        const std::string start = u16(tag >> 16) + u16(tag);
        if (!explicitVr || vr.empty())
            return start + u32(length);
        return start + vr + (vr[0] == 'O' || vr == "SQ" ? u16(0) + u32(length) : u16(length));
    }
    // DICOM values have an even length. The text "-1024" grows to 6 bytes with a space, while a
    // UID of 7 characters gets a zero byte.
    std::string element(std::uint32_t tag, const std::string& vr, std::string value) const {
        if (value.size() % 2 != 0)
            value += vr == "DS" || vr == "IS" || vr == "CS" ? ' ' : '\0';
        return head(tag, vr, value.size()) + value;
    }
    std::string item(const std::string& value) const { return element(0xfffee000, "", value); }
    // Writes a sequence of undefined length, 0xffffffff, which a reader can end only at the
    // delimiter (fffe,e0dd).
    std::string delimited(std::uint32_t tag, const std::string& vr,
                          const std::string& items) const {
        return head(tag, vr, 0xffffffff) + items + head(0xfffee0dd, "", 0);
    }
};

std::string pixelData(const DicomFile& file, const Encoder& e) {
    if (file.fragments.empty()) {
        // The pixels are held little-endian, and OW is a run of 16-bit words, so for big-endian
        // each pair of bytes is swapped: 34 12 becomes 12 34.
        std::string words = file.pixels;
        for (std::size_t i = 0; e.big && i + 1 < words.size(); i += 2)
            std::swap(words[i], words[i + 1]);
        return e.element(0x7fe00010, "OW", words);
    }
    std::string items = e.item(""); // no offset table
    for (const std::string& fragment : file.fragments)
        items += e.item(fragment);
    return e.delimited(0x7fe00010, "OB", items);
}

// Elements must come by rising tag. The extras are a map and so sorted already, but their place
// here suits only tags above (0028,1053).
std::string dataSet(const DicomFile& file) {
    const Encoder e{file.syntax != syntax::implicitLittle, file.syntax == syntax::explicitBig};
    // Written twice below, once in a sequence of known length and once in a delimited one, so that
    // a reader meets both forms.
    const std::string reference = e.item(e.element(0x00081155, "UI", "1.2.3.5"));
    std::string bytes = e.element(0x00080016, "UI", file.sopClass);
    bytes += e.element(0x00081110, "SQ", reference);
    bytes += e.delimited(0x00081140, "SQ", reference);
    bytes += e.element(0x00180088, "DS", "3");
    bytes += e.element(0x00200032, "DS", "10\\20\\30");
    bytes += e.element(0x00280002, "US", e.u16(file.samples));
    bytes += e.element(0x00280004, "CS", file.photometric);
    bytes += e.element(0x00280008, "IS", std::to_string(file.frames));
    bytes += e.element(0x00280010, "US", e.u16(file.rows));
    bytes += e.element(0x00280011, "US", e.u16(file.columns));
    bytes += e.element(0x00280030, "DS", "2\\0.5");
    bytes += e.element(0x00280100, "US", e.u16(file.bitsAllocated));
    bytes += e.element(0x00280101, "US", e.u16(file.bitsStored));
    if (file.highBit)
        bytes += e.element(0x00280102, "US", e.u16(*file.highBit));
    bytes += e.element(0x00280103, "US", e.u16(file.isSigned));
    bytes += e.element(0x00281052, "DS", "-1024"); // a rescale, which must have no effect
    bytes += e.element(0x00281053, "DS", "2");
    for (const auto& [tag, values] : file.extras)
        bytes += e.element(tag, "US", e.numbers(values));
    if (file.iconPhotometric)
        bytes +=
            e.element(0x00880200, "SQ", e.item(e.element(0x00280004, "CS", *file.iconPhotometric)));
    return bytes + pixelData(file, e);
}

// A deflate stream of stored blocks.
std::string deflate(const std::string& bytes) {
    std::string stream;
    // A stored block has a 16-bit length and so holds at most 65535 bytes: 70000 bytes become
    // blocks of 65535 and 4465.
    for (std::size_t at = 0; at < bytes.size(); at += 0xffff) {
        const std::string block = bytes.substr(at, 0xffff);
        // The first byte is 1 on the last block and 0 on the others. The length follows, then its
        // complement.
        stream += at + block.size() == bytes.size() ? '\1' : '\0';
        stream += Encoder().u16(block.size()) + Encoder().u16(~block.size()) + block;
    }
    return stream;
}

} // namespace

// Leaves the fragments alone for an uncompressed syntax. Otherwise it appends to them, so they
// must be empty beforehand.
void DicomFile::compress() {
    const gdcm::TransferSyntax target = gdcm::TransferSyntax::GetTSType(syntax.c_str());
    if (!target.IsEncapsulated())
        return;
    const gdcm::SmartPointer<gdcm::Image> image = new gdcm::Image;
    image->SetNumberOfDimensions(frames > 1 ? 3 : 2);
    image->SetDimensions(std::array<unsigned, 3>{columns, rows, frames}.data());
    // The high bit is taken as bitsStored - 1, whatever the highBit field says, so the encoder
    // expects values in the lowest bits.
    image->SetPixelFormat(
        gdcm::PixelFormat(1, bitsAllocated, bitsStored, bitsStored - 1, isSigned));
    image->SetPhotometricInterpretation(gdcm::PhotometricInterpretation::MONOCHROME2);
    image->SetTransferSyntax(gdcm::TransferSyntax::ExplicitVRLittleEndian);
    image->GetDataElement().SetByteValue(pixels.data(), pixels.size());

    gdcm::ImageChangeTransferSyntax change;
    change.SetTransferSyntax(target);
    change.SetInput(*image);
    if (!change.Change())
        throw std::runtime_error("cannot encode " + syntax);
    const auto* encoded = change.GetOutput().GetDataElement().GetSequenceOfFragments();
    for (auto fragment = encoded->Begin(); fragment != encoded->End(); ++fragment)
        fragments.emplace_back(fragment->GetByteValue()->GetPointer(), fragment->GetVL());
}

// Changes the pixels and bit fields of the file itself, so whoever needs the old ones must copy
// them first.
void DicomFile::compressTo(int precision) {
    if (syntax == syntax::jpegLs || precision == bitsAllocated) {
        bitsAllocated = bitsStored = precision;
        return compress();
    }
    // GDCM's other encoders have no such choice. But they code each value's distance from the
    // middle of the range, so 16-bit values around that middle need only another precision in the
    // header.
    for (std::size_t at = 0; !isSigned && at < pixels.size(); at += 2) {
        std::uint16_t value = 0;
        std::memcpy(&value, &pixels[at], sizeof value);
        // For 12 bits this adds 0x8000 - 0x800 = 0x7800, which moves the middle 0x800 to 0x8000.
        // Signed values already lie around 0 and skip the loop.
        value += 0x8000 - (1 << (precision - 1));
        std::memcpy(&pixels[at], &value, sizeof value);
    }
    compress();
    for (std::string& codestream : fragments) {
        // JPEG 2000 stores the precision less one, with the sign in the top bit. Adding the
        // difference keeps that sign: for 12 bits, 15 becomes 11. Lossless JPEG stores the plain
        // precision, which is simply replaced.
        if (syntax == syntax::jpeg2000)
            codestream[codestream.find("\xff\x51") + 40] += precision - 16;
        else
            codestream[codestream.find("\xff\xc3") + 4] = precision;
    }
}

std::string DicomFile::bytes() const {
    const Encoder e;
    const std::string meta = e.element(0x00020001, "OB", "\0\1"s) +
                             e.element(0x00020002, "UI", sopClass) +
                             e.element(0x00020010, "UI", syntax);
    // The group length counts the meta elements after it, so they are built first. Deflating
    // starts with the data set; the meta header stays plain, since it names the syntax.
    return std::string(128, '\0') + "DICM" + e.element(0x00020000, "UL", e.u32(meta.size())) +
           meta + (syntax == syntax::deflated ? deflate(dataSet(*this)) : dataSet(*this));
}

} // namespace voxmora
