// What many tests need: a directory to write in, bytes, and each format's word for each type.
#pragma once

#include "volume/Volume.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <locale>
#include <random>
#include <string>
#include <vector>

namespace voxmora {

using namespace std::string_literals;
namespace fs = std::filesystem;

// Runs each test in an empty directory of its own.
class InScratchDirectory : public testing::Test {
protected:
    InScratchDirectory() {
        fs::create_directory(scratch);
        fs::current_path(scratch);
    }
    ~InScratchDirectory() override {
        fs::current_path(home);
        fs::remove_all(scratch);
    }

private:
    fs::path home = fs::current_path();
    fs::path scratch =
        fs::temp_directory_path() / ("voxmora-" + std::to_string(std::random_device()()));
};

// While it lives, streams write and expect 1.000,5 for a thousand and a half.
class CommaLocale {
public:
    ~CommaLocale() { std::locale::global(former); }

private:
    struct Punctuation : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };
    std::locale former = std::locale::global(std::locale(std::locale(), new Punctuation));
};

inline std::string writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

inline std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// Throws if the text does not hold what is to be replaced.
inline std::string replaced(std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
}

inline std::string patched(std::string bytes, std::size_t offset, const std::string& patch) {
    return bytes.replace(offset, patch.size(), patch);
}

template <class T>
std::string littleEndian(const std::vector<T>& values) {
    return {reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T)};
}

template <class T>
std::string bigEndian(const std::vector<T>& values) {
    const std::string bytes = littleEndian<T>({values.rbegin(), values.rend()});
    return {bytes.rbegin(), bytes.rend()};
}

// Six values that use the sign and every byte of the type.
template <class T>
std::vector<T> sampleValues() {
    using Limits = std::numeric_limits<T>;
    return {Limits::lowest(), 1, 2, 3, static_cast<T>(Limits::max() / 7), Limits::max()};
}

struct TypeFacts {
    std::string original;
    std::string vtk;
    std::string metaImage;
    std::int16_t nifti;
    int classId;
};

// Calls check(zero, facts) for each voxel type. Written out apart from the tables under test.
template <class Check>
void forEachType(Check check) {
    const auto row = [&](auto zero, const TypeFacts& facts) {
        SCOPED_TRACE(facts.original);
        check(zero, facts);
    };
    row(std::uint8_t{}, {"UINT8", "unsigned_char", "MET_UCHAR", 2, 9});
    row(std::int8_t{}, {"INT8", "char", "MET_CHAR", 256, 8});
    row(std::uint16_t{}, {"UINT16", "unsigned_short", "MET_USHORT", 512, 11});
    row(std::int16_t{}, {"INT16", "short", "MET_SHORT", 4, 10});
    row(std::uint32_t{}, {"UINT32", "unsigned_int", "MET_UINT", 768, 13});
    row(std::int32_t{}, {"INT32", "int", "MET_INT", 8, 12});
    row(float{}, {"FLOAT", "float", "MET_FLOAT", 16, 7});
    row(double{}, {"DOUBLE", "double", "MET_DOUBLE", 64, 6});
}

// The first 352 bytes of a NIfTI-1 file with the spacing 0.5, 2, 3.
inline std::string niftiHeader(std::int16_t datatype, const std::vector<std::int16_t>& dim) {
    std::string bytes(352, '\0');
    bytes = patched(bytes, 0, littleEndian<std::int32_t>({348}));
    bytes = patched(bytes, 40, littleEndian(dim));
    bytes = patched(bytes, 70, littleEndian<std::int16_t>({datatype}));
    bytes = patched(bytes, 76, littleEndian<float>({1, 0.5, 2, 3}));
    bytes = patched(bytes, 108, littleEndian<float>({352}));
    return patched(bytes, 344, "n+1");
}

template <class T>
Extents dimsOf(const Volume<T>& volume) {
    return {volume.dimX, volume.dimY, volume.dimZ};
}

template <class T>
Vector3 spacingOf(const Volume<T>& volume) {
    return {volume.spacingX, volume.spacingY, volume.spacingZ};
}

template <class T>
std::string originalTypeOf(const Volume<T>& volume) {
    return volume.metaData.getString("ORIGINAL_TYPE", "none");
}

} // namespace voxmora
