// The device-time reader on Linux: CLOCK_BOOTTIME for the time since boot (it keeps counting while
// the machine sleeps), and the kernel's boot id, compared with the one seen at the previous check,
// to tell a restart.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "src/foundations/acdt/i_device_time.h"

namespace isle {

class LinuxDeviceTime : public IDeviceTime {
 public:
  static constexpr const char* KernelBootIdPath = "/proc/sys/kernel/random/boot_id";
  // Beside the clock's own file in the persistent data folder.
  static constexpr const char* LastBootIdFileName = "acdt_boot_id";

  // lastBootIdFile keeps the boot id between checks; bootIdFile is where the kernel publishes it.
  explicit LinuxDeviceTime(std::filesystem::path lastBootIdFile, std::filesystem::path bootIdFile = KernelBootIdPath);

  std::int64_t GetTimeSinceBoot() override;
  bool SupportsRestartCheck() override;
  // A changed boot id, or else the time-based test.
  bool HasRestartedSinceLastCheck(std::int64_t lastTimeSinceBoot) override;

  // A machine up for less than two minutes, or for less than at the last check, has restarted.
  static bool HasDeviceRebootedBasedOnTime(std::int64_t timeSinceBoot, std::int64_t lastTimeSinceBoot);

 private:
  std::optional<std::string> ReadBootId(std::string& failure) const;

  std::filesystem::path _lastBootIdFile;
  std::filesystem::path _bootIdFile;
};

}  // namespace isle
