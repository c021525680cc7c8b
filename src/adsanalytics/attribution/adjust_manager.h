// The game's side of the attribution service.
#pragma once

#include <cstdint>
#include <string_view>

namespace isle {

class AdjustManager {
 public:
  // The event token of the install id.
  static constexpr std::string_view InstallIdToken = "install_id";
  // The event token of a level-up.
  static constexpr std::string_view LevelUpToken = "level_up";

  static void SetInstallId(std::string_view installId);
  static void SendLevelUpEvent(std::int32_t level);
};

}  // namespace isle
