#pragma once

#include <cstdint>

namespace isle {

// Which of the four property sets every later event carries a snapshot of.
enum class QuenbyUserPropertyType : std::int32_t { User = 0, Device = 1, App = 2, Campaign = 3 };

}  // namespace isle
