// A server's "key=value" answer: every key, the property overrides it carries and its A/B group.
#pragma once

#include <string>
#include <string_view>

#include "src/storage/storage_dictionary/ordered_map.h"

namespace isle {

class ServerProperties {
 public:
  static constexpr std::string_view OverriddenPropertiesPrefix = "property.";
  static constexpr std::string_view ABGroupKey = "abgroup";
  static constexpr std::string_view DefaultABGroupValue = "notset";

  // context names the server in messages ("MABManager", "WebService").
  ServerProperties(std::string_view text, std::string_view context);

  const OrderedMap<std::string, std::string>& Properties() const { return _properties; }
  const OrderedMap<std::string, std::string>& OverrideProperties() const { return _overrideProperties; }
  const std::string& ABGroup() const { return _abGroup; }

 private:
  OrderedMap<std::string, std::string> _properties;
  OrderedMap<std::string, std::string> _overrideProperties;
  std::string _abGroup;
};

}  // namespace isle
