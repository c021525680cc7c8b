// The crash reporter's side of the platform analytics: who the player is and what to send along.
#pragma once

#include <string_view>

namespace isle {

class FirebaseManager {
 public:
  static void SetUserId(std::string_view userId);
  static void SetLogMetadata(std::string_view key, std::string_view value);
};

}  // namespace isle
