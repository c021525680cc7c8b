// The older game server's addresses: the host (a setting of the run; none until configured, and
// then nothing is asked), "/v2/", the platform's folder and the file that answers.
#pragma once

#include <string>
#include <string_view>

#include "src/foundations/utilities/lumo_game_constants.h"

namespace isle {

class TavikServerUrl {
 public:
  static constexpr std::string_view UserPropsPhp = "userprops.php";
  static constexpr std::string_view ApiPhp = "api.php";
  static constexpr std::string_view CrashReportPhp = "error.php";
  static constexpr std::string_view AnrReportPhp = "anr.php";
  static constexpr std::string_view NextGenLoggingPhp = "ng_log.php";

  // The host's address with its scheme ("https://host:port"); empty for none.
  static void Configure(std::string address);
  static bool IsConfigured() { return !Host().empty(); }
  static std::string Host();

  static std::string CreateUrl(PlatformType platform, std::string_view fileName);
  static std::string PlatformSegment(PlatformType platform);
  static std::string UserPropsUrl() { return CreateUrl(LumoGameConstants::CurrentPlatformType, UserPropsPhp); }
  static std::string ApiUrl() { return CreateUrl(LumoGameConstants::CurrentPlatformType, ApiPhp); }
  static std::string ErrorUrl() { return CreateUrl(LumoGameConstants::CurrentPlatformType, CrashReportPhp); }
  static std::string AnrUrl() { return CreateUrl(LumoGameConstants::CurrentPlatformType, AnrReportPhp); }
  static std::string NextGenLoggingUrl() {
    return CreateUrl(LumoGameConstants::CurrentPlatformType, NextGenLoggingPhp);
  }
};

}  // namespace isle
