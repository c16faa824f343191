/*
 * Keeps named values in one map per type, and a volume's origin as three ordinary doubles among
 * them.
 */
#include "volume/MetaData.h"

#include <utility>

namespace voxmora {
namespace {

constexpr std::array originKeys{"ORIGIN_X", "ORIGIN_Y", "ORIGIN_Z"};

template <class Value>
Value lookUp(const std::map<std::string, Value>& values, const std::string& key,
             const Value& defaultValue) {
    // operator[] would insert a missing key, so a const map has none.
    const auto entry = values.find(key);
    return entry == values.end() ? defaultValue : entry->second;
}

} // namespace

double MetaData::getDouble(const std::string& key, double defaultValue) const {
    return lookUp(doubleValues, key, defaultValue);
}

// Overwrites an earlier double; a string under the same key stays, being in another map.
void MetaData::setDouble(const std::string& key, double value) {
    doubleValues[key] = value;
}

std::string MetaData::getString(const std::string& key, const std::string& defaultValue) const {
    return lookUp(stringValues, key, defaultValue);
}

void MetaData::setString(const std::string& key, std::string value) {
    stringValues[key] = std::move(value);
}

// Each axis falls back by itself: with only ORIGIN_Y stored, as 5, the result is {0, 5, 0}.
Vector3 getOrigin(const MetaData& metaData) {
    Vector3 origin{};
    for (std::size_t axis = 0; axis < origin.size(); ++axis)
        origin[axis] = metaData.getDouble(originKeys[axis], 0);
    return origin;
}

// Stores zeros too, so no axis keeps an older value.
void setOrigin(MetaData& metaData, const Vector3& origin) {
    for (std::size_t axis = 0; axis < origin.size(); ++axis)
        metaData.setDouble(originKeys[axis], origin[axis]);
}

} // namespace voxmora
