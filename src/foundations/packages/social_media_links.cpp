/*
 * Looks up the configured address for a network, opens it through the engine and tells the handler
 * about it if the opener accepted.
 */
#include "src/foundations/packages/social_media_links.h"

#include <iterator>
#include <stdexcept>

#include "engine/core/application.h"

namespace isle {

SocialMediaLinks::SocialMediaLinks(Settings settings, LinkOpenedHandler linkOpened)
    : _settings(std::move(settings)), _linkOpened(std::move(linkOpened)) {}

const std::string& SocialMediaLinks::Url(SocialMediaType socialMediaType) const {
  switch (socialMediaType) {
    case SocialMediaType::Instagram: return _settings.InstagramUrl;
    case SocialMediaType::Facebook: return _settings.FacebookUrl;
    case SocialMediaType::FacebookFanGroup: return _settings.FacebookFanGroupUrl;
    case SocialMediaType::X: return _settings.XUrl;
    case SocialMediaType::YouTube: return _settings.YouTubeUrl;
    case SocialMediaType::Discord: return _settings.DiscordUrl;
  }
  // Reached only by a value cast from outside the enumeration, such as 9, since each member
  // returns above.
  throw std::out_of_range("socialMediaType: " + std::to_string(static_cast<int>(socialMediaType)) +
                          " is no social media type");
}

std::string_view SocialMediaTypeName(SocialMediaType type) {
  // The order must follow the enumeration's numbers: YouTube is 4 and so finds the fifth name. A
  // negative value turns into a huge index and ends as "Unknown".
  static constexpr std::string_view kNames[] = {"Instagram", "Facebook", "FacebookFanGroup", "X", "YouTube", "Discord"};
  const auto index = static_cast<std::size_t>(type);
  return index < std::size(kNames) ? kNames[index] : std::string_view("Unknown");
}

void SocialMediaLinks::OpenUrl(SocialMediaType socialMediaType) const {
  // Throws for an unknown value before anything is opened or reported. An empty handler is
  // allowed.
  const std::string& url = Url(socialMediaType);
  // A page the opener refused was not opened, so it is not reported as opened.
  if (engine::Application::OpenURL(url) && _linkOpened) _linkOpened(socialMediaType);
}

}  // namespace isle
