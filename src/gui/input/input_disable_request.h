// A request that some input handlers take no input while it is held, and who asked for it.
#pragma once

#include <cstdint>

namespace isle {

enum class InputDisableRequestSource : std::int32_t { SplashScreen = 5 };

// Flags of the input handlers a request silences.
enum class InputHandlerFlags : std::int32_t {
  None = 0,
  Island = 1031,
  WorldMap = 2104,
  IslandAndWorldMap = 3135,
};

constexpr bool HasAnyFlag(InputHandlerFlags flags, InputHandlerFlags any) {
  return (static_cast<std::int32_t>(flags) & static_cast<std::int32_t>(any)) != 0;
}

class InputDisableRequest {
 public:
  InputDisableRequest(InputDisableRequestSource source, InputHandlerFlags flags) : _source(source), _flags(flags) {}

  InputDisableRequestSource Source() const { return _source; }
  InputHandlerFlags Flags() const { return _flags; }

 private:
  InputDisableRequestSource _source;
  InputHandlerFlags _flags;
};

}  // namespace isle
