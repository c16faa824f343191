#include "formats/Elements.h"

#include <utility>

namespace voxmora {

void reverseElements(char* buffer, std::int32_t count, std::int32_t elementSize) {
    const auto reverse = [=](int size) {
        char* element = buffer;
        for (std::int32_t i = 0; i < count; ++i, element += size)
            for (int low = 0; low < size / 2; ++low)
                std::swap(element[low], element[size - 1 - low]);
    };
    // With the size as a constant, the compiler reverses many elements at once.
    switch (elementSize) {
    case 2:
        return reverse(2);
    case 4:
        return reverse(4);
    case 8:
        return reverse(8);
    default:
        return reverse(elementSize);
    }
}

} // namespace voxmora
