// What the three writers share: a file whose every failure is heard, and voxels going out to it.
#pragma once

#include "volume/Volume.h"

#include <cstdint>
#include <fstream>
#include <locale>
#include <string>

namespace voxmora {

// Replaces the file by what fill(stream) writes. False if the open, a write or the close fails.
template <class Fill>
bool writeChecked(const std::string& path, Fill fill) {
    std::ofstream file(path, std::ios::binary);
    if (!file)
        return false;
    file.imbue(std::locale::classic());
    fill(file);
    file.close(); // a small file meets a full disk only here
    return !file.fail();
}

void writeRaw(const void* buffer, std::int32_t count, std::int32_t elementSize,
              std::ostream& output);
void writeSwapped(const void* buffer, std::int32_t count, std::int32_t elementSize,
                  std::ostream& output);

// A format's word or number for the volume's voxel type.
template <class Code, class T>
Code typeCodeOf(const TypeTable<Code>& table, const Volume<T>& volume) {
    return codeOf(table, typeOf(typeNames, volume.getTypeName()).value());
}

} // namespace voxmora
