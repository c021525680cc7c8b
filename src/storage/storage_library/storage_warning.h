// What the last failed save of a storage tells the player.
#pragma once

#include <cstdint>

namespace isle {

enum class StorageWarning : std::int32_t {
  None = 0,
  DiskFull = 1,
  CreateDirectoryUnauthorizedException = 2,
  Unknown = 3,
};

}  // namespace isle
