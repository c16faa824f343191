// The dictionary of named values that travels with a volume.
#pragma once

#include "volume/Geometry.h"

#include <cstdint>
#include <map>
#include <string>

namespace voxmora {

// Each value type has keys of its own. A get returns its default when the key is absent.
class MetaData {
public:
    double getDouble(const std::string& key, double defaultValue) const;
    void setDouble(const std::string& key, double value);
    std::string getString(const std::string& key, const std::string& defaultValue) const;
    void setString(const std::string& key, std::string value);

private:
    std::map<std::string, double> doubleValues;
    std::map<std::string, std::int32_t> intValues;
    std::map<std::string, bool> boolValues;
    std::map<std::string, std::string> stringValues;
};

// The voxel type as the file stored it, whatever it has been converted to since.
inline constexpr const char* originalTypeKey = "ORIGINAL_TYPE";

// The origin along the file's axes; 0 where none is recorded.
Vector3 getOrigin(const MetaData& metaData);
void setOrigin(MetaData& metaData, const Vector3& origin);

} // namespace voxmora
