// The device's time since boot and whether the device restarted, as the trusted clock needs them.
#pragma once

#include <cstdint>

namespace isle {

class IDeviceTime {
 public:
  virtual ~IDeviceTime() = default;
  // Whole seconds, counting time asleep.
  virtual std::int64_t GetTimeSinceBoot() = 0;
  virtual bool SupportsRestartCheck() = 0;
  virtual bool HasRestartedSinceLastCheck(std::int64_t lastTimeSinceBoot) = 0;
};

}  // namespace isle
