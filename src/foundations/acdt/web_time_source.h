// The game's server as the trusted clock's time source: an HTTP HEAD of "/time.html" whose "Date"
// header is the time. Only https is asked, with the certificate checked, since the answer sets the
// game's time.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "src/foundations/acdt/anti_cheat_date_time_settings.h"
#include "src/foundations/acdt/i_time_source.h"

namespace isle {

class WebTimeSource : public ITimeSource {
 public:
  static constexpr const char* TimePath = "/time.html";

  explicit WebTimeSource(AntiCheatDateTimeSettings settings);

  // Null, with an error logged, when the address is not https.
  std::unique_ptr<ITimeRequest> SendTimeRequest() override;

  // The server's address with the time path, or none for an address that is not https.
  static std::optional<std::string> TimeUrl(const std::string& serverAddress);

 private:
  AntiCheatDateTimeSettings _settings;
};

}  // namespace isle
