// Looking building definitions up by base key: the general form, which every catalogue offers, and
// the form typed by a catalogue's own kind of definition.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "src/buildings/properties/i_building_properties.h"

namespace isle {

class IBuildingPropertiesList {
 public:
  virtual ~IBuildingPropertiesList() = default;
  // Null when no building has that base key.
  virtual const IBuildingProperties* GetIBuildingProperties(std::string_view baseKey) const = 0;
  virtual std::vector<const IBuildingProperties*> GetAllIBuildingProperties() const = 0;
  // In key order; a key without a building is logged as an error and skipped.
  virtual std::vector<const IBuildingProperties*> GetAllIBuildingProperties(
      const std::vector<std::string>& baseKeys) const = 0;
};

template <class T>
class IBuildingPropertiesListOf {
 public:
  virtual ~IBuildingPropertiesListOf() = default;
  virtual const T* GetBuildingProperties(std::string_view baseKey) const = 0;
  virtual const std::vector<const T*>& GetAllBuildingProperties() const = 0;
  virtual std::vector<const T*> GetAllBuildingProperties(const std::vector<std::string>& baseKeys) const = 0;
};

}  // namespace isle
