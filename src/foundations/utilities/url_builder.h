// Appends query parameters to an address: "?" before the first, "&" before each later one. Names and
// values are percent-encoded, so whatever text they hold stays one parameter.
#pragma once

#include <string>
#include <string_view>

namespace isle {

class URLBuilder {
 public:
  explicit URLBuilder(std::string_view baseAddress);

  URLBuilder& AddParameter(std::string_view name, std::string_view value);

  const std::string& ToString() const { return _stringBuilder; }

 private:
  std::string _stringBuilder;
  bool _hasParameters = false;
};

}  // namespace isle
