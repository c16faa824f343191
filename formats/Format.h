// Which format a path asks for.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace voxmora {

enum class Format { vtk, metaImage, nifti, dicom };

// The first extension in this list that occurs anywhere in the path decides, so that
// "image.dcm.bak" is DICOM, and so that "series.vtk/brain.nii" is VTK. Case counts.
inline std::optional<Format> formatOf(std::string_view path) {
    constexpr std::array<std::pair<std::string_view, Format>, 5> extensions{{
        {".vtk", Format::vtk},
        {".mhd", Format::metaImage},
        {".mha", Format::metaImage},
        {".nii", Format::nifti},
        {".dcm", Format::dicom},
    }};
    for (const auto& [extension, format] : extensions)
        if (path.find(extension) != std::string_view::npos)
            return format;
    return std::nullopt;
}

} // namespace voxmora
