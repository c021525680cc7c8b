// A local notification the game asks the device to show later, the channels it is shown on, and
// the objects that offer notifications when the game goes to the background.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "src/services/localization/localized_string.h"

namespace isle {

// The value reaches the platform as the notification's id; several pending ones may share it.
enum class NotificationId : std::int32_t {
  Crash = 0,
  CommercialBuildingsReady = 1,
  ComeBack = 2,
  DailyRewards = 3,
  TreasureChests = 4,
  CurrencyConversionReady = 5,
  LiveOpsEventStarted = 6,
  WeeklyChallengesEvent = 7,
  AdventCalendar = 10,
  UseTemporaryCrane = 11,
  CatchingCrooks = 12,
  EventIslandEvent = 13,
  Test = 100,
};

// The member's name is the channel id the platform sees.
enum class NotificationChannelId : std::int32_t {
  General = 1,
  Profit = 2,
  FreeRewards = 3,
  Events = 4,
};

std::string_view ChannelIdText(NotificationChannelId id);

// Red, green, blue and alpha from 0 to 1.
struct NotificationColor {
  float r = 0, g = 0, b = 0, a = 1;
  friend bool operator==(const NotificationColor&, const NotificationColor&) = default;
};

struct NotificationChannel {
  NotificationChannel(NotificationChannelId id, const LocalizedString& name, const LocalizedString& description);
  NotificationChannel(std::string channelId, std::string name, std::string description, bool isActive)
      : ChannelId(std::move(channelId)), Name(std::move(name)), Description(std::move(description)), IsActive(isActive) {}

  std::string ChannelId;
  std::string Name;         // shown in the system's settings
  std::string Description;  // shown in the system's settings
  bool IsActive = true;     // an inactive channel is deleted from the device
};

class NotificationData {
 public:
  // The title is the game's and is not translated.
  static constexpr std::string_view GameTitle = "Pinewick";

  // The description is translated at once, in the language of the moment.
  NotificationData(isle::NotificationId id, NotificationChannelId channelId, std::int64_t seconds,
                   const LocalizedString& description, std::optional<NotificationColor> color = std::nullopt,
                   bool sound = false);

  isle::NotificationId NotificationId;
  std::string ChannelId;
  std::int64_t Seconds;  // delay from the moment of scheduling
  std::string Title;
  std::string Description;
  // Both are always set: opaque black when no colour was given.
  NotificationColor TitleColor;
  NotificationColor DescriptionColor;
  bool Sound;
  std::optional<std::string> BackgroundImageName;

  // One line per field, for logs.
  std::string ToString() const;
  friend bool operator==(const NotificationData&, const NotificationData&) = default;
};

class INotificationProvider {
 public:
  virtual ~INotificationProvider() = default;
  virtual std::vector<NotificationData> GetNotifications() const = 0;
};

}  // namespace isle
