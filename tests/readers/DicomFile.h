// A small DICOM file for the tests, with every field open to spoiling.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace voxmora {

namespace syntax {
constexpr const char* implicitLittle = "1.2.840.10008.1.2";
constexpr const char* explicitLittle = "1.2.840.10008.1.2.1";
constexpr const char* deflated = "1.2.840.10008.1.2.1.99";
constexpr const char* explicitBig = "1.2.840.10008.1.2.2";
constexpr const char* jpegBaseline = "1.2.840.10008.1.2.4.50";
constexpr const char* jpegExtended = "1.2.840.10008.1.2.4.51";
constexpr const char* jpegLossless = "1.2.840.10008.1.2.4.70";
constexpr const char* jpegLs = "1.2.840.10008.1.2.4.80";
constexpr const char* jpeg2000 = "1.2.840.10008.1.2.4.90";
constexpr const char* rle = "1.2.840.10008.1.2.5";
} // namespace syntax

// Its spacing is 0.5 between columns, 2 between rows and 3 between frames; its origin 10, 20, 30.
struct DicomFile {
    std::string syntax = syntax::explicitLittle;
    std::string sopClass = "1.2.840.10008.5.1.4.1.1.4"; // MR
    std::uint16_t columns = 16;
    std::uint16_t rows = 8;
    std::uint16_t frames = 2;
    std::uint16_t samples = 1;
    std::uint16_t bitsAllocated = 16;
    std::uint16_t bitsStored = 16;
    std::optional<std::uint16_t> highBit = 15;
    std::uint16_t isSigned = 0;
    std::string photometric = "MONOCHROME2";
    std::map<std::uint32_t, std::vector<std::uint16_t>> extras; // by tag, from (0028,1101) on
    std::optional<std::string> iconPhotometric;                 // gives the file an icon
    std::string pixels;                                         // little-endian
    std::vector<std::string> fragments; // written instead of the pixels, if there are any

    // Fills the fragments from the pixels, if the syntax is a compressed one.
    void compress();
    // The same for 16-bit pixels and a lossless codestream of fewer bits, which they must fit.
    void compressTo(int precision);
    std::string bytes() const;
};

} // namespace voxmora
