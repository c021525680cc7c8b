/*
 * Merges the providers' overrides into a new map on each call, tagging each value with the name of
 * its source. Null providers and providers without overrides are skipped.
 */
#include "src/storage/properties/overrides/property_override_providers.h"

#include <utility>

namespace isle {

PropertyOverrideProviders::PropertyOverrideProviders(std::vector<const IPropertyOverrideProvider*> providers)
    : _propertyOverrideProviders(std::move(providers)) {}

OrderedMap<std::string, PropertyOverride> PropertyOverrideProviders::GetAllPropertyOverrides() const {
  OrderedMap<std::string, PropertyOverride> merged;
  for (const IPropertyOverrideProvider* provider : _propertyOverrideProviders) {
    if (provider == nullptr) continue;
    const OrderedMap<std::string, std::string>* overrides = provider->GetPropertyOverrides();
    if (overrides == nullptr) continue;
    const std::string context(provider->ProviderName());
    for (const auto& [key, value] : *overrides) {
      // If the first provider gives a key the value 1 and the second gives it 2, the result keeps
      // 1 and the first provider's name.
      if (!merged.Contains(key)) merged.Set(key, PropertyOverride{value, context});
    }
  }
  return merged;
}

}  // namespace isle
