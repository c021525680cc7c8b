/*
 * Reads uptime and the kernel's boot id, and decides from both whether the machine has restarted.
 * The boot id is compared with the copy saved at the previous check, and the uptime test is asked
 * as well whenever the ids don't prove a restart. An unreadable boot id is logged and leaves the
 * decision to uptime alone.
 */
#include "src/foundations/acdt/linux_device_time.h"

#include <time.h>

#include <cerrno>
#include <system_error>
#include <utility>

#include "engine/core/file_system.h"
#include "engine/core/log.h"
#include "src/services/plugin_breadcrumbs/plugin_breadcrumbs.h"

namespace isle {

namespace {

constexpr std::int64_t kMinimumUptimeSeconds = 120;

// Strips line ends and spaces from the end only, so "abc\n" becomes "abc"; both ids pass through
// here, which keeps a trailing newline from looking like a new boot.
std::string Trimmed(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.pop_back();
  return text;
}

// No stack trace is kept for a failed read; the reason says what went wrong.
void LogFailure(const char* what, const std::string& reason) {
  engine::Log::ErrorFormat("[LinuxDeviceTime] Failed to {0}. Reason: {1}{2}Stacktrace:{2}{3}", what, reason, "\n", "");
}

}  // namespace

LinuxDeviceTime::LinuxDeviceTime(std::filesystem::path lastBootIdFile, std::filesystem::path bootIdFile)
    : _lastBootIdFile(std::move(lastBootIdFile)), _bootIdFile(std::move(bootIdFile)) {}

std::int64_t LinuxDeviceTime::GetTimeSinceBoot() {
  auto breadcrumb = PluginBreadcrumbs::AddBreadcrumb("acdt_get_time_since_boot");
  timespec now{};
  // A failed clock read gives 0, which the time-based test counts as a restart because it is under
  // the minimum uptime.
  const std::int64_t seconds = ::clock_gettime(CLOCK_BOOTTIME, &now) == 0 ? now.tv_sec : 0;
  breadcrumb->Complete();
  return seconds;
}

bool LinuxDeviceTime::SupportsRestartCheck() {
  auto breadcrumb = PluginBreadcrumbs::AddBreadcrumb("acdt_supports_reboot_check");
  std::string failure;
  if (!ReadBootId(failure)) {
    LogFailure("check if device support restart check", failure);
    return false;
  }
  breadcrumb->Complete();
  return true;
}

bool LinuxDeviceTime::HasRestartedSinceLastCheck(std::int64_t lastTimeSinceBoot) {
  auto breadcrumb = PluginBreadcrumbs::AddBreadcrumb("acdt_get_has_rebooted_since_last_check");
  std::string failure;
  std::optional<std::string> current = ReadBootId(failure);
  bool restarted = false;
  if (current) {
    engine::ReadTextResult last = engine::FileSystem::ReadText(_lastBootIdFile);
    // A read error and an empty file both end as an empty id, meaning no earlier check.
    const std::string lastId = last.error ? std::string() : Trimmed(std::move(last.text));
    // With no id from an earlier check there is nothing to compare; the time-based test decides.
    restarted = !lastId.empty() && lastId != *current;
    // The first check stores the id too. If the write fails, the old id stays and the next check
    // compares against it again.
    if (lastId != *current) {
      if (std::error_code error = engine::FileSystem::WriteAtomically(_lastBootIdFile, *current)) {
        engine::Log::WarningFormat("[LinuxDeviceTime] Could not keep the boot id in '{0}': {1}",
                                   _lastBootIdFile.string(), error.message());
      }
    }
    breadcrumb->Complete();
  } else {
    LogFailure("check if device has restarted since last check", failure);
  }
  // When the ids already differ, the uptime isn't read at all.
  return restarted || HasDeviceRebootedBasedOnTime(GetTimeSinceBoot(), lastTimeSinceBoot);
}

// With 5000 seconds at the last check, 300 now means a restart and 6000 doesn't; 90 does whatever
// the last value was.
bool LinuxDeviceTime::HasDeviceRebootedBasedOnTime(std::int64_t timeSinceBoot, std::int64_t lastTimeSinceBoot) {
  return timeSinceBoot < kMinimumUptimeSeconds || timeSinceBoot < lastTimeSinceBoot;
}

std::optional<std::string> LinuxDeviceTime::ReadBootId(std::string& failure) const {
  engine::ReadTextResult read = engine::FileSystem::ReadText(_bootIdFile);
  if (read.error) {
    failure = read.error.message();
    return std::nullopt;
  }
  std::string id = Trimmed(std::move(read.text));
  if (id.empty()) {
    failure = "the boot id is empty";
    return std::nullopt;
  }
  return id;
}

}  // namespace isle
