// A text key with parameters, as designers set it on a scene object, translated once when first
// asked for: a later change of language leaves the translation as it was.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "src/services/localization/localized_string.h"

namespace isle {

class SerializedLocalizationKey {
 public:
  enum class ParameterType : std::int32_t { Literal = 0, Key = 1, Hours = 2 };
  struct Parameter {
    ParameterType _parameterType = ParameterType::Literal;
    std::string _parameterLocalizationKey;
    std::string _literal;
    std::int32_t _hours = 0;
  };

  SerializedLocalizationKey(std::string key, std::vector<Parameter> parameters = {})
      : _serializedLocalizationKey(std::move(key)), _parameters(std::move(parameters)) {}

  LocalizedString Translate();

 private:
  static LocalizedString TranslateParameter(const Parameter& parameter);

  std::string _serializedLocalizationKey;
  std::vector<Parameter> _parameters;
  std::optional<LocalizedString> _localizedString;
};

}  // namespace isle
