// Opens the game's pages on social networks and reports each opened page to analytics.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace isle {

enum class SocialMediaType { Instagram = 0, Facebook = 1, FacebookFanGroup = 2, X = 3, YouTube = 4, Discord = 5 };

// The member's name ("Instagram", ...); a value outside the enumeration gives "Unknown".
std::string_view SocialMediaTypeName(SocialMediaType type);

class SocialMediaLinks {
 public:
  struct Settings {
    std::string InstagramUrl = "https://www.instagram.com/isletowngame";
    std::string FacebookUrl = "https://www.facebook.com/isletowngame";
    std::string FacebookFanGroupUrl = "https://www.facebook.com/groups/isletowngame";
    std::string XUrl = "https://x.com/isletowngame";
    std::string YouTubeUrl = "https://www.youtube.com/@isletowngame";
    std::string DiscordUrl = "https://discord.gg/isletowngame";
  };
  // Where an opened page is reported (the analytics link-opened event).
  using LinkOpenedHandler = std::function<void(SocialMediaType)>;

  SocialMediaLinks(Settings settings, LinkOpenedHandler linkOpened);

  // Throws std::out_of_range naming "socialMediaType" for a value that is no member.
  void OpenUrl(SocialMediaType socialMediaType) const;

  const std::string& Url(SocialMediaType socialMediaType) const;

 private:
  Settings _settings;
  LinkOpenedHandler _linkOpened;
};

}  // namespace isle
