// The trusted clock's logger: its messages start with "[AntiCheatDateTime]".
#pragma once

#include <string_view>

namespace isle {

class ACDTDebug {
 public:
  static constexpr std::string_view PackageName = "AntiCheatDateTime";
  static void LogWarning(std::string_view message);
  static void LogError(std::string_view message);
};

}  // namespace isle
