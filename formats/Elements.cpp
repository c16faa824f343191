#include "formats/Elements.h"

namespace voxmora {

void reverseElements(char* buffer, std::int32_t count, std::int32_t elementSize) {
    for (std::int32_t i = 0; i < count; ++i, buffer += elementSize)
        std::reverse(buffer, buffer + elementSize);
}

} // namespace voxmora
