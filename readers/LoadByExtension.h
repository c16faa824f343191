// The way into the readers.
#pragma once

#include "formats/Format.h"
#include "readers/DicomReader.h"
#include "readers/MetaImageReader.h"
#include "readers/NiftiReader.h"
#include "readers/VtkReader.h"

#include <string>

namespace voxmora {

// Fills the volume with the file's voxels, converted to T, and records their type in the file
// under originalTypeKey. After false, nothing in the volume is to be relied on.
template <class T>
bool loadByExtension(Volume<T>& volume, const std::string& path) {
    const auto format = formatOf(path);
    if (format == Format::vtk)
        return readVtk(volume, path);
    if (format == Format::metaImage)
        return readMetaImage(volume, path);
    if (format == Format::nifti)
        return readNifti(volume, path);
    return format == Format::dicom && readDicom(volume, path);
}

} // namespace voxmora
