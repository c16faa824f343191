/*
 * Turns a MetaImage text header into a VoxelBlock and opens the data file that it names. The
 * header is first collected into a map of keys and values, so the order of its lines does not
 * matter. describe() then checks the entries and fills the block, and only if it accepts them is
 * the data file looked for. The caller gets the block together with a stream that stands at the
 * first byte of that file.
 */
#include "readers/MetaImageReader.h"

#include "formats/MetaImage.h"
#include "readers/HeaderText.h"

#include <iostream>
#include <map>

namespace voxmora {
namespace {

using Entries = std::map<std::string, std::string>;

std::string trimSpaces(std::string text) {
    // For a text of spaces only, npos + 1 wraps to 0 and everything is erased.
    text.erase(text.find_last_not_of(' ') + 1);
    text.erase(0, text.find_first_not_of(' '));
    return text;
}

// Empty when the header cannot be read to its end.
Entries readEntries(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    Entries entries;
    for (std::string line; std::getline(file, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Only the first equals sign splits a line, so a value may contain more of them. When a
        // key is repeated, its last line wins.
        if (const auto equals = line.find('='); equals != std::string::npos)
            entries[trimSpaces(line.substr(0, equals))] = trimSpaces(line.substr(equals + 1));
    }
    return file.bad() ? Entries{} : entries;
}

std::string textOf(const Entries& entries, const char* key) {
    return entries.count(key) ? entries.at(key) : "";
}

int integerOf(const Entries& entries, const char* key, int defaultValue) {
    auto tokens = tokensOf(textOf(entries, key));
    // Overwrites the default only if there is a number. One too large for an int arrives as the
    // type's limit, so that an absurd NDims is refused below.
    readNumber(tokens, defaultValue);
    return defaultValue;
}

std::optional<VoxelBlock> describe(const Entries& entries) {
    const int axes = integerOf(entries, "NDims", 0);
    const auto type = typeOf(metaimage::elementTypes, textOf(entries, "ElementType"));
    if (textOf(entries, "ObjectType") != "Image" || (axes != 2 && axes != 3) ||
        !entries.count("DimSize") || !entries.count("ElementDataFile") || !type)
        return std::nullopt;
    // Interleaved or compressed bytes would pass for voxels.
    if (integerOf(entries, "ElementNumberOfChannels", 1) != 1 ||
        toLower(textOf(entries, "CompressedData")) == "true")
        return std::nullopt;

    // Reads one number per axis. In a 2D file the third target keeps what it held before.
    const auto readList = [&](const char* key, auto& targets) {
        auto tokens = tokensOf(textOf(entries, key));
        readNumbers(tokens, targets, axes);
    };
    VoxelBlock block;
    block.type = *type;
    block.bigEndian = textOf(entries, "BinaryDataByteOrderMSB") == "True";
    readList("DimSize", block.dims);
    readList("ElementSize", block.spacing);
    // Read second so that it overrides ElementSize, number by number: sizes "1 1 2" followed by
    // spacings "0.5 0.5" give 0.5, 0.5 and 2.
    readList("ElementSpacing", block.spacing);
    // The first of these keys that is present decides, even if its numbers cannot be read; those
    // then stay 0.
    for (const char* key : {"Position", "Origin", "Offset"}) {
        if (entries.count(key)) {
            Vector3 origin{};
            readList(key, origin);
            setOrigin(block.metaData, origin);
            break;
        }
    }
    for (const char* key :
         {"Comment", "Name", "ID", "Orientation", "AnatomicalOrientation", "Modality"})
        if (entries.count(key))
            block.metaData.setString(key, entries.at(key));
    return block;
}

} // namespace

std::optional<VoxelBlock> openMetaImage(const std::string& path, std::ifstream& data) {
    const Entries entries = readEntries(path);
    auto block = describe(entries);
    if (!block)
        return std::nullopt;

    // The data file is named relative to the header: "scans/a.mhd" with "a.raw" gives
    // "scans/a.raw". Without a separator, npos + 1 is 0 and the directory is empty.
    const std::string directory = path.substr(0, path.find_last_of("/\\") + 1);
    const std::string dataPath = directory + entries.at("ElementDataFile");
    // A missing data file is an everyday failure; one that vanishes under our hands is named.
    if (!std::ifstream(dataPath, std::ios::binary | std::ios::ate))
        return std::nullopt;
    data.open(dataPath, std::ios::binary);
    if (!data) {
        std::cout << dataPath << std::endl;
        return std::nullopt;
    }
    return block;
}

} // namespace voxmora
