/*
 * Reads a run of elements from a stream, either as they stand or with the bytes of each one
 * reversed.
 */
#include "readers/ElementReads.h"

#include "formats/Elements.h"

namespace voxmora {

void readRaw(char* buffer, std::int32_t count, std::int32_t elementSize, std::istream& in) {
    // Widened before the multiplication, so that the byte count cannot overflow 32 bits.
    in.read(buffer, std::streamsize{count} * elementSize);
}

void readSwapped(char* buffer, std::int32_t count, std::int32_t elementSize, std::istream& in) {
    readRaw(buffer, count, elementSize, in);
    reverseElements(buffer, count, elementSize);
}

} // namespace voxmora
