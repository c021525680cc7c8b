// The ordered override sources of one game. The first provider to give a key keeps it, so the
// order decides which source wins: A/B groups, then remote configuration, then the web service.
#pragma once

#include <string>
#include <vector>

#include "src/storage/properties/overrides/i_property_override_provider.h"
#include "src/storage/storage_dictionary/ordered_map.h"

namespace isle {

struct PropertyOverride {
  std::string value;
  std::string context;  // the provider's name
  bool operator==(const PropertyOverride&) const = default;
};

class PropertyOverrideProviders {
 public:
  // The providers are not owned; they outlive the balance data built with them.
  explicit PropertyOverrideProviders(std::vector<const IPropertyOverrideProvider*> providers);

  OrderedMap<std::string, PropertyOverride> GetAllPropertyOverrides() const;
  const std::vector<const IPropertyOverrideProvider*>& GetPropertyOverrideProviders() const {
    return _propertyOverrideProviders;
  }

 private:
  std::vector<const IPropertyOverrideProvider*> _propertyOverrideProviders;
};

}  // namespace isle
