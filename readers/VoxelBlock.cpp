#include "readers/VoxelBlock.h"

namespace voxmora {
namespace {

std::streamoff bytesLeft(std::istream& in) {
    // A directory opens like a file and may claim any length, but it yields no byte.
    if (in.peek() == std::istream::traits_type::eof())
        return 0;
    const std::streampos here = in.tellg();
    const std::streampos end = in.seekg(0, std::ios::end).tellg();
    return in.seekg(here) ? end - here : 0;
}

} // namespace

bool holdsBlock(std::istream& in, const VoxelBlock& block) {
    const auto count = voxelCount(block.dims);
    return count && std::int64_t{*count} * widthOf(block.type) <= bytesLeft(in);
}

} // namespace voxmora
