#include "readers/VtkReader.h"

#include "formats/Vtk.h"
#include "readers/HeaderText.h"

namespace voxmora {
namespace {

// What the lines so far have said. The title is taken for a keyword line like any other, so a
// later line overrides an earlier one and most checks wait for the end.
struct Header {
    VoxelBlock block;
    Vector3 origin{};
    std::string format;
    std::string dataset;
    std::string scalarType;
    int components = 1;
    bool cellData = false;
    bool dimensionsComplete = false;
    bool sawDimensions = false;
    bool sawScalars = false;
    bool sawLookupTable = false;

    bool ended() const { return !format.empty() && sawDimensions && sawScalars && sawLookupTable; }
};

bool isSignature(const std::string& line) {
    std::string token;
    tokensOf(line) >> token >> token;
    return toLower(token) == "vtk";
}

// False for a line that rules the file out.
bool parseLine(const std::string& line, Header& header) {
    auto tokens = tokensOf(line);
    std::string keyword;
    tokens >> keyword;
    keyword = toLower(keyword);

    if (keyword == "dimensions") {
        header.dimensionsComplete = readNumbers(tokens, header.block.dims);
        header.sawDimensions = true;
    } else if (keyword == "binary" || keyword == "ascii") {
        header.format = keyword;
    } else if (keyword == "dataset") {
        tokens >> header.dataset;
        return toLower(header.dataset) == "structured_points";
    } else if (keyword == "spacing" || keyword == "aspect_ratio") {
        readNumbers(tokens, header.block.spacing);
    } else if (keyword == "origin") {
        readNumbers(tokens, header.origin);
        setOrigin(header.block.metaData, header.origin);
    } else if (keyword == "point_data" || keyword == "cell_data") {
        header.cellData = keyword == "cell_data";
    } else if (keyword == "scalars") {
        tokens >> header.scalarType >> header.scalarType; // the first is the array's name
        header.components = 1;
        readNumber(tokens, header.components);
        header.sawScalars = true;
    } else if (keyword == "lookup_table") {
        header.sawLookupTable = true;
    }
    return true;
}

} // namespace

std::optional<VoxelBlock> parseVtkHeader(std::istream& in) {
    std::string line;
    if (!std::getline(in, line) || !isSignature(line))
        return std::nullopt;

    Header header;
    while (!header.ended())
        if (!std::getline(in, line) || !parseLine(line, header))
            return std::nullopt;

    const auto type = typeOf(vtk::scalarTypes, header.scalarType);
    const bool onePerPoint = header.components == 1 && !header.cellData;
    if (!type || !onePerPoint || header.format != "binary" || !header.dimensionsComplete)
        return std::nullopt;
    header.block.type = *type;
    header.block.bigEndian = true;
    return header.block;
}

} // namespace voxmora
