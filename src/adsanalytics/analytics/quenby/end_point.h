// The analytics service's addresses: a base ending in "/" (configuration) and the two paths under it.
#pragma once

#include <string>

namespace isle::quenby {

struct EndPoint {
  std::string Base{};
  std::string CertificateAuthorityFile{};  // the authority a local server's certificate is trusted through

  const std::string& GetEndPoint() const { return Base; }
  std::string AnalyticsEndPoint() const { return Base + "events"; }
  std::string PropertiesEndPoint() const { return Base + "get_properties"; }
};

}  // namespace isle::quenby
