// Where the trusted clock's last confirmed timestamp came from.
#pragma once

#include <cstdint>

namespace isle {

enum class TimestampSource : std::int32_t {
  Guess = 0,   // the device clock
  Device = 1,  // the time since boot
  Server = 2,  // the game's server
};

}  // namespace isle
