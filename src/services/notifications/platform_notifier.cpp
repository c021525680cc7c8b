/*
 * Carries the package's calls over to the scheduler SDK, translating permission states,
 * notification fields and colours into the SDK's own types. Each device call is wrapped so that a
 * standard exception is logged with its action and goes no further; callers get no failure signal
 * from the void methods, and an unknown status from the permission query.
 */
#include "src/services/notifications/platform_notifier.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <string>

#include "engine/base/format.h"
#include "sdk/notifications/notification_scheduler_sdk.h"
#include "src/foundations/packages/debug_utility.h"

namespace isle {

namespace {

// Built on first use and shared by all calls, so the notifier itself can stay stateless and be
// created anew each time.
const DebugUtility& Debug() {
  static const DebugUtility debug("LocalNotifications");
  return debug;
}

void LogException(std::string_view action, const std::exception& error) {
  Debug().LogError(engine::Format("[{0}] {1}:\n{2}", "PlatformNotifier", action, error.what()));
}

}  // namespace

NotificationPermissionStatus PlatformNotifier::PermissionStatus() const {
  try {
    // The switch has no default: a state that matches no case drops out of it to the error below
    // and ends as Unknown. Since Notifier schedules and cancels only when allowed and requests
    // only when not determined, Unknown blocks all three.
    switch (sdk::NotificationSchedulerSdk::Get()->PermissionState()) {
      case sdk::NotificationPermissionState::NotRequested: return NotificationPermissionStatus::NotDetermined;
      case sdk::NotificationPermissionState::Allowed: return NotificationPermissionStatus::Allowed;
      case sdk::NotificationPermissionState::Denied: return NotificationPermissionStatus::Denied;
      case sdk::NotificationPermissionState::DeniedAndDontAskAgain: return NotificationPermissionStatus::Denied;
      case sdk::NotificationPermissionState::RequestPending: return NotificationPermissionStatus::NotDetermined;
    }
    Debug().LogError("NotificationPermissionState `unknown` was not recognized");
  } catch (const std::exception& error) {
    LogException("Failed to determine PermissionStatus", error);
  }
  return NotificationPermissionStatus::Unknown;
}

void PlatformNotifier::CreateNotificationChannel(const NotificationChannel& channel) {
  try {
    sdk::NotificationSchedulerSdk::Get()->CreateNotificationChannel(channel.ChannelId, channel.Name,
                                                                    channel.Description);
  } catch (const std::exception& error) {
    LogException("Failed to create notification channel '" + channel.ChannelId + "'", error);
  }
}

void PlatformNotifier::DeleteNotificationChannel(const std::string& channelId) {
  try {
    sdk::NotificationSchedulerSdk::Get()->DeleteNotificationChannel(channelId);
  } catch (const std::exception& error) {
    LogException("Failed to delete notification channel '" + channelId + "'", error);
  }
}

void PlatformNotifier::RequestPermissions() {
  try {
    sdk::NotificationSchedulerSdk::Get()->RequestPermission();
  } catch (const std::exception& error) {
    LogException("Failed to request the notification permission", error);
  }
}

// Fills the SDK's structure field by field and hands it over. A delay of 5,000,000,000 seconds
// becomes 2,147,483,647, and a negative one would become 0, though Notifier already refuses
// anything below 1.
void PlatformNotifier::ScheduleNotification(const NotificationData& notification, std::int32_t badgeCount) {
  try {
    sdk::ScheduledNotification scheduled;
    scheduled.channelId = notification.ChannelId;
    // Sent as the enum's number, so renumbering a member changes the id the device sees.
    scheduled.notificationId = static_cast<std::int32_t>(notification.NotificationId);
    // The scheduler takes whole seconds in 32 bits; a longer delay waits as long as it can.
    scheduled.seconds = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(notification.Seconds, 0, std::numeric_limits<std::int32_t>::max()));
    scheduled.title = notification.Title;
    scheduled.titleColor = ConvertColorToPlatformColor(notification.TitleColor);
    scheduled.description = notification.Description;
    scheduled.descriptionColor = ConvertColorToPlatformColor(notification.DescriptionColor);
    scheduled.sound = notification.Sound;
    scheduled.badgeCount = badgeCount;
    scheduled.backgroundImageName = notification.BackgroundImageName;
    // The structure is moved, so it must not be read after this call.
    sdk::NotificationSchedulerSdk::Get()->ScheduleNotification(std::move(scheduled));
  } catch (const std::exception& error) {
    LogException(engine::Format("Failed to schedule notification '{0}'",
                                static_cast<std::int32_t>(notification.NotificationId)),
                 error);
  }
}

void PlatformNotifier::CancelAllNotifications() {
  try {
    sdk::NotificationSchedulerSdk::Get()->CancelAllNotifications();
  } catch (const std::exception& error) {
    LogException("Failed to cancel scheduled notifications", error);
  }
}

// Packs the channels as alpha, red, green, blue from the top byte down. Opaque black gives
// 0xFF000000, which is -16777216 as a signed value.
std::int32_t PlatformNotifier::ConvertColorToPlatformColor(const std::optional<NotificationColor>& color) {
  // All bits set, which in this layout is opaque white.
  if (!color) return -1;
  // Truncated toward zero, as the platform's own conversion does; out-of-range channels are clamped
  // so a bad colour cannot spill into its neighbour.
  const auto channel = [](float value) {
    // Clamping has to come before the cast, because converting a float that does not fit the
    // unsigned type is undefined. For example, 2.0 gives 510 and is held at 255.
    return static_cast<std::uint32_t>(std::clamp(value * 255.0f, 0.0f, 255.0f));
  };
  // Shifting is done on unsigned values so that alpha can fill the top bit without signed
  // overflow; shifts bind tighter than the bitwise or, so no brackets are needed.
  const std::uint32_t argb = channel(color->a) << 24 | channel(color->r) << 16 | channel(color->g) << 8 | channel(color->b);
  return static_cast<std::int32_t>(argb);
}

}  // namespace isle
