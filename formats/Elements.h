// What reading and writing a run of binary elements have in common. The host is little-endian.
#pragma once

#include <algorithm>
#include <cstdint>

namespace voxmora {

// Calls step(first, count) on consecutive pieces of a run of elements. A piece stays in the cache
// between the passes over it, and far below the 2 GiB that some systems take in one read or write.
template <class Step>
void forEachPiece(std::int64_t count, std::int32_t elementSize, Step step) {
    constexpr std::int64_t pieceBytes = 1 << 18;
    const std::int64_t most = pieceBytes / elementSize;
    for (std::int64_t first = 0; first < count; first += most)
        step(first, static_cast<std::int32_t>(std::min(most, count - first)));
}

// Reverses the byte order within each element.
void reverseElements(char* buffer, std::int32_t count, std::int32_t elementSize);

} // namespace voxmora
