// Writes a MetaImage pair: name.mhd and name.raw, whichever extension was asked for.
#pragma once

#include "formats/MetaImage.h"
#include "store/FilePath.h"
#include "store/Output.h"

#include <algorithm>
#include <filesystem>

namespace voxmora {

// The path with that extension, and with the separators that this platform opens.
inline std::string nativePath(FilePath path, const char* extension) {
    path.setExtension(extension);
    std::string text = path.toString();
    std::replace(text.begin(), text.end(), '\\', char{std::filesystem::path::preferred_separator});
    return text;
}

template <class T>
bool writeMetaImage(const Volume<T>& volume, const std::string& fileName) {
    const FilePath path(fileName);
    FilePath bare = path;
    bare.directories.clear();
    const std::string dataName = nativePath(bare, "raw");
    // Readers trim a value and end it with its line: the header would name another file.
    if (dataName.front() == ' ' || dataName.find('\n') != std::string::npos)
        return false;

    const Vector3 origin = getOrigin(volume.metaData);
    const bool flat = volume.dimZ == 1;
    const auto header = [&](std::ostream& out) {
        out << "ObjectType = Image\n";
        out << "NDims = " << (flat ? 2 : 3) << '\n';
        out << "DimSize = " << volume.dimX << ' ' << volume.dimY;
        if (!flat)
            out << ' ' << volume.dimZ;
        out << '\n';
        out << "HeaderSize = 0\n";
        out << "ElementSize = 1 1 1\n";
        out << "ElementSpacing = " << volume.spacingX << ' ' << volume.spacingY << ' '
            << volume.spacingZ << " \n";
        out << "Origin = " << origin[0] << ' ' << origin[1] << ' ' << origin[2] << " \n";
        out << "ElementType = " << typeCodeOf(metaimage::elementTypes, volume) << '\n';
        out << "ElementByteOrderMSB = False\n";
        out << "ElementDataFile = " << dataName << '\n';
    };
    const auto data = [&](std::ostream& out) {
        writeRaw(volume.voxels.data(), volume.voxels.size(), sizeof(T), out);
    };
    return writeChecked(nativePath(path, "mhd"), header) &&
           writeChecked(nativePath(path, "raw"), data);
}

} // namespace voxmora
