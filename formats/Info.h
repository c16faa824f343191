// The info struct that FetchCube returns and StoreCube takes.
#pragma once

#include <array>

namespace voxmora {

// Here x and y are MATLAB's first and second dimension, which are a file's y and x.
inline constexpr std::array infoFields{"spacing_x", "spacing_y", "spacing_z",
                                       "origin_x",  "origin_y",  "origin_z"};

} // namespace voxmora
