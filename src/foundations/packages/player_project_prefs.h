// Integers and flags in the engine's stored player settings. A flag is stored as 1 or 0 and any
// positive number reads back as true.
#pragma once

#include <cstdint>
#include <string_view>

namespace isle {

class PlayerProjectPrefs {
 public:
  static void SetInt(std::string_view key, std::int32_t value);
  static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue);
  static void SetBool(std::string_view key, bool value);
  static bool GetBool(std::string_view key, bool defaultValue);

  static constexpr std::int32_t ToInt(bool flag) { return flag ? 1 : 0; }
  static constexpr bool ToBool(std::int32_t value) { return value > 0; }
};

}  // namespace isle
