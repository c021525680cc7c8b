// The analytics service's addresses: a base ending in "/" (configuration) and the two paths under it.
#pragma once

#include <string>

namespace isle::quenby {

struct EndPoint {
  std::string Base;

  const std::string& GetEndPoint() const { return Base; }
  std::string AnalyticsEndPoint() const { return Base + "events"; }
  std::string PropertiesEndPoint() const { return Base + "get_properties"; }
};

}  // namespace isle::quenby
