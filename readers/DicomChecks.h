// Decides whether a DICOM file is safe to hand to GDCM, which believes what a file says of itself:
// it pads missing data with zeros, and its decoders write past their buffers when header and pixels
// disagree. On a damaged file these functions may also throw, as GDCM does.
#pragma once

#include <gdcmImageReader.h>

#include <string>

namespace voxmora {

// Lets the reader read the file, if that is safe. The reader is good for this one read only.
bool readChecked(gdcm::ImageReader& reader, const std::string& path);

// Whether the pixel data is all that the header announces, and so safe to decode.
bool holdsAllPixels(const gdcm::File& file, const gdcm::Image& image);

} // namespace voxmora
