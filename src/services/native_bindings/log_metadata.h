// Crash-log user metadata kept by the native side.
#pragma once

#include <string_view>

namespace isle {

class LogMetadata {
 public:
  static void SetUserMetadata(std::string_view key, std::string_view value);
};

}  // namespace isle
