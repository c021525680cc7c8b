// Whether another application is installed, so cross-promotion does not advertise a game the
// player already has. Never throws: anything that goes wrong answers false.
#pragma once

#include <string_view>

namespace isle {

class InstallChecker {
 public:
  // urlScheme serves the other store's platform only.
  static bool IsAppInstalled(std::string_view appId, std::string_view urlScheme);
};

class AndroidInstallChecker {
 public:
  // The package name, trimmed and compared without letter case.
  static bool IsAppInstalled(std::string_view name);
};

}  // namespace isle
