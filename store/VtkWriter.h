// Writes VTK legacy files: binary structured points.
#pragma once

#include "formats/Vtk.h"
#include "store/Output.h"

namespace voxmora {

// The order of the lines matters: parseVtkHeader stops once it has seen format, dimensions,
// scalars and lookup table, so the last of them must stand directly before the voxels.
template <class T>
bool writeVtk(const Volume<T>& volume, const std::string& fileName) {
    const Vector3 origin = getOrigin(volume.metaData);
    return writeChecked(fileName, [&](std::ostream& out) {
        out << "# vtk DataFile Version 3.0\n";
        out << "Created using the Voxmora library\n";
        out << "BINARY\n";
        out << "DATASET STRUCTURED_POINTS\n";
        out << "DIMENSIONS " << volume.dimX << ' ' << volume.dimY << ' ' << volume.dimZ << '\n';
        out << "ORIGIN " << origin[0] << ' ' << origin[1] << ' ' << origin[2] << '\n';
        out << "SPACING " << volume.spacingX << ' ' << volume.spacingY << ' ' << volume.spacingZ
            << '\n';
        out << "POINT_DATA " << volume.voxels.size() << '\n';
        // With no count after the type, parseLine assumes one component.
        out << "SCALARS image_data " << typeCodeOf(vtk::scalarTypes, volume) << '\n';
        out << "LOOKUP_TABLE default\n";
        // Binary VTK data is big-endian, so a 16-bit 1 goes out as the bytes 00 01.
        writeSwapped(volume.voxels.data(), volume.voxels.size(), sizeof(T), out);
    });
}

} // namespace voxmora
