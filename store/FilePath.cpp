/*
 * Cuts a path into directories, name and extension and joins them again, so that the extension can
 * be swapped in between.
 */
#include "store/FilePath.h"

#include <algorithm>
#include <utility>

namespace voxmora {

std::vector<std::string> splitString(const std::string& text, const char* delimiters) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t end = text.find_first_of(delimiters); end != std::string::npos;
         end = text.find_first_of(delimiters, start)) {
        if (end > start)
            pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    // Pushed even when empty, so that back() in the constructor has a piece to look at.
    pieces.push_back(text.substr(start));
    return pieces;
}

FilePath::FilePath(const std::string& path) {
    constexpr const char* separators = "\\/";
    directories = splitString(path, separators);
    // splitString drops leading separators, so they are counted here: "//a/b" gets two empty
    // directories. The min handles npos, for a path of nothing else.
    directories.insert(directories.begin(),
                       std::min(path.find_first_not_of(separators), path.size()), "");
    if (directories.back().empty()) // the path ends with a separator
        return;

    const std::string file = directories.back();
    directories.pop_back();
    // Only the last dot counts: "a.tar.gz" gives "a.tar" and "gz".
    const std::size_t dot = file.rfind('.');
    name = file.substr(0, dot);
    if (dot != std::string::npos)
        extension = file.substr(dot + 1);
}

void FilePath::setExtension(std::string replacement) {
    extension = std::move(replacement);
}

std::string FilePath::toString() const {
    std::string path;
    for (const std::string& directory : directories)
        path += directory + '\\';
    return path + name + '.' + extension;
}

} // namespace voxmora
