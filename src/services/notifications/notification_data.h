// A local notification the game asks the device to show later, and the objects that offer them to
// the local notification manager when it schedules.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace isle {

enum class NotificationId : std::int32_t {
  CommercialBuildingsReady = 1,
  CurrencyConversionReady = 5,
  UseTemporaryCrane = 11,
};

enum class NotificationChannelId : std::int32_t {
  General = 1,
  Profit = 2,
};

struct NotificationData {
  isle::NotificationId NotificationId;
  NotificationChannelId ChannelId;
  std::int64_t Seconds = 0;
  std::string Description;  // a text key, translated when scheduled
  std::string Color;        // empty: none
  std::string Sound;        // empty: none
  friend bool operator==(const NotificationData&, const NotificationData&) = default;
};

class INotificationProvider {
 public:
  virtual ~INotificationProvider() = default;
  virtual std::vector<NotificationData> GetNotifications() const = 0;
};

}  // namespace isle
