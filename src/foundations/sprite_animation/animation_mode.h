// How a frame animation chooses its next frame.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "src/storage/properties/parsing/enum_names.h"

namespace isle {

// AnimatedSpriteBase pauses on completion in Single and SyncedLoop. Loop and the two ping-pong
// modes take their repeat count from a definition's bounds; the others play once per pick.
enum class AnimationMode : std::int32_t {
  Loop = 0,
  PingEndPong = 1,
  Random = 2,
  Single = 3,
  SyncedLoop = 4,
  PingPongEnd = 5,
};

template <>
struct EnumNames<AnimationMode> {
  using E = AnimationMode;
  static constexpr std::string_view kTypeName = "AnimationMode";
  // A new mode needs a row here and a larger array size; raising the size alone leaves an entry
  // with an empty name.
  static constexpr std::array<EnumName<E>, 6> kValues{{{"Loop", E::Loop},
                                                       {"PingEndPong", E::PingEndPong},
                                                       {"Random", E::Random},
                                                       {"Single", E::Single},
                                                       {"SyncedLoop", E::SyncedLoop},
                                                       {"PingPongEnd", E::PingPongEnd}}};
};

}  // namespace isle
