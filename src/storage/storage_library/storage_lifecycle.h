// How long a storage's tree lives, which decides the folder it is kept in (Lifecycles::GetPath).
#pragma once

#include <cstdint>

namespace isle {

enum class StorageLifecycle : std::int32_t {
  Forever = 0,
  Player = 1,
  Game = 2,
  Session = 3,
  Purchases = 4,
};

}  // namespace isle
