// Words and numbers in the text headers of VTK and MetaImage files, whatever the user's locale.
#pragma once

#include <algorithm>
#include <array>
#include <locale>
#include <sstream>
#include <string>
#include <type_traits>

namespace voxmora {

inline std::string toLower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return std::tolower(c, std::locale::classic()); });
    return text;
}

inline std::istringstream tokensOf(const std::string& text) {
    std::istringstream tokens(text);
    tokens.imbue(std::locale::classic());
    return tokens;
}

// Unlike >>, leaves the target alone when there is no number to read.
template <class Number>
bool readNumber(std::istream& tokens, Number& target) {
    Number number = 0;
    tokens >> number;
    // An integer too large for its type fails as well, but yields the type's limit. Pass that on:
    // such a dimension is to be refused, not replaced by its default.
    if (tokens || (std::is_integral_v<Number> && number != 0))
        target = number;
    return !tokens.fail();
}

// Stops at the first number that cannot be read, and says whether there was none such.
template <class Number>
bool readNumbers(std::istream& tokens, std::array<Number, 3>& targets, int count = 3) {
    return std::all_of(targets.begin(), targets.begin() + count,
                       [&](Number& target) { return readNumber(tokens, target); });
}

} // namespace voxmora
