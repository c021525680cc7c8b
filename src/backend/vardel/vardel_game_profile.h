// A player's public profile on the backend: name, level and a free map of custom text values that
// other features read through the string-dictionary getters.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "src/backend/vardel/string_dictionary_builder.h"

namespace isle {

struct VardelGameProfile : IStringDictionaryReader {
  std::string UserId;
  std::string DisplayName;
  std::int32_t PlayerLevel = 0;
  std::map<std::string, std::string, std::less<>> CustomProfileData;

  std::optional<std::string> TryGetString(std::string_view key) const override {
    auto found = CustomProfileData.find(key);
    if (found == CustomProfileData.end()) return std::nullopt;
    return found->second;
  }
};

}  // namespace isle
