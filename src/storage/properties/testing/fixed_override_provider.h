// An override source with fixed contents, standing in for the A/B service, remote configuration
// and the web service.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "src/storage/properties/overrides/i_property_override_provider.h"

namespace isle::testing {

class FixedOverrideProvider : public IPropertyOverrideProvider {
 public:
  FixedOverrideProvider(std::string name, std::initializer_list<std::pair<std::string, std::string>> overrides)
      : _name(std::move(name)) {
    _overrides.emplace();
    for (const auto& [key, value] : overrides) _overrides->Set(key, value);
  }
  // A provider that has nothing to give.
  explicit FixedOverrideProvider(std::string name) : _name(std::move(name)) {}

  const OrderedMap<std::string, std::string>* GetPropertyOverrides() const override {
    return _overrides ? &*_overrides : nullptr;
  }
  std::string_view ProviderName() const override { return _name; }

 private:
  std::string _name;
  std::optional<OrderedMap<std::string, std::string>> _overrides;
};

}  // namespace isle::testing
