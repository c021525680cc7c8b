// The game's side of the attribution service.
#pragma once

#include <string_view>

namespace isle {

class AdjustManager {
 public:
  // The event token of the install id.
  static constexpr std::string_view InstallIdToken = "install_id";

  static void SetInstallId(std::string_view installId);
};

}  // namespace isle
