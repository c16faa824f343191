// A path taken apart at its separators, which may be backslashes, slashes or both.
#pragma once

#include <string>
#include <vector>

namespace voxmora {

// Delimiters yield no empty pieces, except that the last piece is always there.
std::vector<std::string> splitString(const std::string& text, const char* delimiters);

struct FilePath {
    std::vector<std::string> directories; // an empty one for each leading separator
    std::string name;
    std::string extension; // what follows the last dot

    explicit FilePath(const std::string& path);
    void setExtension(std::string replacement);

    // Joins with backslashes on every platform, and always writes the dot.
    std::string toString() const;
};

} // namespace voxmora
