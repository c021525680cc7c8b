// The version of the backend contract this build speaks, for the backend's logs of a call.
#pragma once

#include <string_view>

namespace isle {

struct VersionUtils {
  static constexpr std::string_view UnknownVersion = "Unknown";
  // The contract's build, fixed when the contract changes.
  static constexpr std::string_view CommitHash = "5e3a91c4";
  // The contract's own version in its dotted form; a build that lacks one says UnknownVersion.
  static std::string_view Version();
};

}  // namespace isle
