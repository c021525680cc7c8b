// A source of server-side values laid over the balance data.
#pragma once

#include <string>
#include <string_view>

#include "src/storage/storage_dictionary/ordered_map.h"

namespace isle {

class IPropertyOverrideProvider {
 public:
  virtual ~IPropertyOverrideProvider() = default;
  // Full dotted key to value text, in the provider's order; null when it has none.
  virtual const OrderedMap<std::string, std::string>* GetPropertyOverrides() const = 0;
  // The provider's class name ("MABManager", "WebService", ...), named in override messages.
  virtual std::string_view ProviderName() const = 0;
};

}  // namespace isle
