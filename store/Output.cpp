/*
 * Sends voxels to a stream in pieces, as they are or byte-reversed, and leaves failures in the
 * stream's state for writeChecked to find.
 */
#include "store/Output.h"

#include "formats/Elements.h"

#include <vector>

namespace voxmora {

void writeRaw(const void* buffer, std::int32_t count, std::int32_t elementSize,
              std::ostream& output) {
    // 64 bits, because byte offsets outgrow 32: the double at index 300,000,000 starts at byte
    // 2,400,000,000.
    forEachPiece(count, elementSize, [&](std::int64_t first, std::int64_t length) {
        output.write(static_cast<const char*>(buffer) + first * elementSize, length * elementSize);
    });
}

void writeSwapped(const void* buffer, std::int32_t count, std::int32_t elementSize,
                  std::ostream& output) {
    std::vector<char> piece;
    forEachPiece(count, elementSize, [&](std::int64_t first, std::int32_t length) {
        const char* start = static_cast<const char*>(buffer) + first * elementSize;
        // The reversal works in place, so it gets a copy and the caller's voxels stay as they are.
        piece.assign(start, start + std::int64_t{length} * elementSize);
        reverseElements(piece.data(), length, elementSize);
        writeRaw(piece.data(), length, elementSize, output);
    });
}

} // namespace voxmora
