// How each walker kind looks and how fast it goes, by the kind's balance key, read from
// data/asset_collections/road_agent_views.json so the pace and pictures change without a rebuild.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace isle {

class LocalizedString;

struct RoadAgentAssetSettings {
  float Speed = 0.3f;  // tiles per second of game time
  std::string SouthEastSprite;
  std::string NorthEastSprite;
  // The key of the kind's name, as reward cards show it; empty for a kind without one.
  std::string LocalizationKey;

  LocalizedString LocalizedName() const;
};

// The picture for a heading, and whether it is drawn mirrored.
struct DirectionalSprite {
  const std::string* Key = nullptr;
  bool Flipped = false;
  bool operator==(const DirectionalSprite& other) const { return Key == other.Key && Flipped == other.Flipped; }
};

// angle: the agent's heading in degrees, as RoadAgent::Angle gives it.
DirectionalSprite GetDirectionalSprite(const RoadAgentAssetSettings& settings, float angle);

class RoadAgentAssetSettingsList {
 public:
  static constexpr std::string_view AssetPath = "asset_collections/road_agent_views.json";
  static RoadAgentAssetSettingsList Load();
  // Broken entries are skipped with an error in the log.
  static RoadAgentAssetSettingsList Parse(std::string_view text);

  const RoadAgentAssetSettings* Find(const std::string& baseKey) const;
  void Set(const std::string& baseKey, RoadAgentAssetSettings settings) { _settings[baseKey] = std::move(settings); }

 private:
  std::map<std::string, RoadAgentAssetSettings, std::less<>> _settings;
};

}  // namespace isle
