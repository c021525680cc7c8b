// How far the player has got with buying a regular island.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "src/storage/properties/parsing/enum_names.h"

namespace isle {

enum class IslandLockState : std::int32_t {
  Unavailable = -1,
  Locked = 0,
  Unlocking = 1,
  Unlocked = 2,
  WaitingToFinishUnlocking = 3,
};

template <>
struct EnumNames<IslandLockState> {
  using E = IslandLockState;
  static constexpr std::string_view kTypeName = "IslandLockState";
  static constexpr std::array<EnumName<E>, 5> kValues{{{"Unavailable", E::Unavailable},
                                                       {"Locked", E::Locked},
                                                       {"Unlocking", E::Unlocking},
                                                       {"Unlocked", E::Unlocked},
                                                       {"WaitingToFinishUnlocking", E::WaitingToFinishUnlocking}}};
};

// True for Locked, Unlocking and WaitingToFinishUnlocking.
constexpr bool IsUnlockable(IslandLockState lockState) {
  return lockState == IslandLockState::Locked || lockState == IslandLockState::Unlocking ||
         lockState == IslandLockState::WaitingToFinishUnlocking;
}

// An island whose lock state can be asked.
class ILockStateIsland {
 public:
  virtual ~ILockStateIsland() = default;
  virtual IslandLockState LockState() const = 0;
};

}  // namespace isle
