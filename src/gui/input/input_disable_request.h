// A request that some input areas take no input while it is held, and who asked for it. Requests are
// values: two with the same source and flags are the same request.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "src/gui/input/input_handler_flags.h"

namespace isle {

enum class InputDisableRequestSource : std::int32_t {
  IslandRevealAnimation = 0,
  Tutorial = 1,
  IslandCinematic = 2,
  BuildingBuilder = 3,
  RoadBuilder = 4,
  SplashScreen = 5,
  HUDLevelUp = 6,
  PhotoMode = 7,
  CatchingCrooksEvent = 9,
  CatchingCrooksIsland = 10,
  Dialog = 11,
  PopupManager = 12,
  PreviewBuilding = 13,
};

class InputDisableRequest {
 public:
  constexpr InputDisableRequest(InputDisableRequestSource source, InputHandlerFlags flags)
      : _source(source), _flags(flags), _hashCode(Hash(source, flags)) {}

  constexpr InputDisableRequestSource Source() const { return _source; }
  constexpr InputHandlerFlags Flags() const { return _flags; }
  constexpr std::size_t GetHashCode() const { return _hashCode; }

  friend constexpr bool operator==(const InputDisableRequest&, const InputDisableRequest&) = default;

 private:
  static constexpr std::size_t Hash(InputDisableRequestSource source, InputHandlerFlags flags) {
    return static_cast<std::size_t>(static_cast<std::uint32_t>(source)) * 0x9e3779b1u ^
           static_cast<std::size_t>(static_cast<std::uint32_t>(flags));
  }

  InputDisableRequestSource _source;
  InputHandlerFlags _flags;
  std::size_t _hashCode;
};

}  // namespace isle

template <>
struct std::hash<isle::InputDisableRequest> {
  std::size_t operator()(const isle::InputDisableRequest& request) const { return request.GetHashCode(); }
};
