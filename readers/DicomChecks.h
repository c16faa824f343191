// Decides whether a DICOM file is safe to hand to GDCM, which believes what a file says of itself:
// it pads missing data with zeros, and its decoders write past their buffers when header and pixels
// disagree. On a damaged file these functions may also throw, as GDCM does.
#pragma once

#include <gdcmImageReader.h>

#include <string>
#include <vector>

namespace voxmora {

// Lets the reader read the file, if that is safe. The reader is good for this one read only.
bool readChecked(gdcm::ImageReader& reader, const std::string& path);

// The bits per sample of each codestream; uncompressed or RLE pixels count as one that uses all of
// theirs. Empty if the pixel data is not what the header announces, and so not safe to decode.
std::vector<int> checkedPrecisions(const gdcm::File& file, const gdcm::Image& image);

} // namespace voxmora
