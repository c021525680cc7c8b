// The device-time reader for where no restart check exists: time since boot is the application's
// running time, and each start of the application counts as a restart.
#pragma once

#include "src/foundations/acdt/i_device_time.h"

namespace isle {

class FallbackDeviceTime : public IDeviceTime {
 public:
  std::int64_t GetTimeSinceBoot() override;
  bool SupportsRestartCheck() override { return true; }
  // True once, at the first check.
  bool HasRestartedSinceLastCheck(std::int64_t lastTimeSinceBoot) override;

 private:
  bool _hasRestarted = true;
};

}  // namespace isle
