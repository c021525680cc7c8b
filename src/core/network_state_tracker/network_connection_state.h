// What the network tracker measured for a stretch of time.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "src/storage/properties/parsing/enum_names.h"

namespace isle {

// Names the four connection states with fixed int32 values and gives EnumNames its table of texts,
// pairing each state with a string equal to its identifier.
enum class NetworkConnectionState : std::int32_t { Undetermined = 0, Online = 1, Offline = 2, Background = 3 };

template <>
struct EnumNames<NetworkConnectionState> {
  using E = NetworkConnectionState;
  static constexpr std::string_view kTypeName = "NetworkConnectionState";
  // The size is written out, so a new state needs a row and a larger count.
  static constexpr std::array<EnumName<E>, 4> kValues{{{"Undetermined", E::Undetermined},
                                                       {"Online", E::Online},
                                                       {"Offline", E::Offline},
                                                       {"Background", E::Background}}};
};

}  // namespace isle
