// Keeps personal data out of what crash and hang reports carry: e-mail addresses, the values of
// secrets named in the text (tokens, passwords, sessions, authorisation) and long key-like runs are
// replaced before a report leaves the device, and every text is capped.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace isle {

class ReportScrubber {
 public:
  static constexpr std::size_t MaxTextBytes = 16 * 1024;
  static constexpr std::string_view Redacted = "[redacted]";

  static std::string Scrub(std::string_view text);
};

}  // namespace isle
