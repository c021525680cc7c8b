/*
 * Turns channel ids, localized texts and optional colours into the plain strings and values the
 * device is given. Everything is resolved in the constructors, so a language change afterwards
 * does not alter an existing object.
 */
#include "src/services/notifications/notification_data.h"

#include <utility>

#include "engine/base/format.h"
#include "src/services/localization/localization.h"

namespace isle {

std::string_view ChannelIdText(NotificationChannelId id) {
  switch (id) {
    case NotificationChannelId::General: return "General";
    case NotificationChannelId::Profit: return "Profit";
    case NotificationChannelId::FreeRewards: return "FreeRewards";
    case NotificationChannelId::Events: return "Events";
  }
  // A number outside the enum falls back to the general channel, so the id is never empty.
  return "General";
}

NotificationChannel::NotificationChannel(NotificationChannelId id, const LocalizedString& name,
                                         const LocalizedString& description)
    : ChannelId(ChannelIdText(id)),
      Name(Localization::Translate(name)),
      Description(Localization::Translate(description)),
      IsActive(true) {}

// DescriptionColor copies TitleColor, which works because members are initialised in the order the
// class declares them and TitleColor comes first. Swapping the two declarations would read a
// colour not yet set. BackgroundImageName starts out empty and can be assigned afterwards.
NotificationData::NotificationData(isle::NotificationId id, NotificationChannelId channelId, std::int64_t seconds,
                                   const LocalizedString& description, std::optional<NotificationColor> color,
                                   bool sound)
    : NotificationId(id),
      ChannelId(ChannelIdText(channelId)),
      Seconds(seconds),
      Title(GameTitle),
      Description(Localization::Translate(description)),
      TitleColor(color.value_or(NotificationColor{})),
      DescriptionColor(TitleColor),
      Sound(sound) {}

namespace {

std::string ColorText(const NotificationColor& c) {
  return engine::Format("RGBA({0}, {1}, {2}, {3})", c.r, c.g, c.b, c.a);
}

}  // namespace

// Sound closes the text without a line break.
std::string NotificationData::ToString() const {
  return engine::Format("NotificationId: {0}\n", static_cast<std::int32_t>(NotificationId)) +
         "ChannelId: " + ChannelId + "\n" + engine::Format("Seconds: {0}\n", Seconds) + "Title: " + Title + "\n" +
         "Description: " + Description + "\n" + "TitleColor: " + ColorText(TitleColor) + "\n" +
         "DescriptionColor: " + ColorText(DescriptionColor) + "\n" + engine::Format("Sound: {0}", Sound);
}

}  // namespace isle
