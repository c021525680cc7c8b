// A server's "key=value" answer as the override source the web service is: its "property." lines
// are laid over the balance data.
#pragma once

#include <string>
#include <string_view>

#include "src/storage/properties/overrides/i_property_override_provider.h"
#include "src/storage/properties/overrides/server_properties.h"

namespace fuzz {

class ServerAnswerProvider : public isle::IPropertyOverrideProvider {
 public:
  explicit ServerAnswerProvider(std::string_view text) : _answer(text, "WebService") {}
  const isle::OrderedMap<std::string, std::string>* GetPropertyOverrides() const override {
    return &_answer.OverrideProperties();
  }
  std::string_view ProviderName() const override { return "WebService"; }

 private:
  isle::ServerProperties _answer;
};

}  // namespace fuzz
