/*
 * Reads the walker kinds' looks from JSON into a map by key and picks the picture for a heading.
 * Load fetches the text and Parse checks it entry by entry, so one bad entry costs only itself,
 * while an unreadable file or a wrong outer shape is logged and gives an empty list. Two pictures
 * serve four directions, the other two being mirrored.
 */
#include "src/citylife/road_agents/road_agent_asset_settings.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "src/services/localization/localization.h"

namespace isle {

// The result points at a string inside settings, so settings must outlive it.
DirectionalSprite GetDirectionalSprite(const RoadAgentAssetSettings& settings, float angle) {
  // The agent's angle is its heading on the grid turned back by 55 degrees: 0 on the grid is +u,
  // the lower right on screen, and 90 is +v, the lower left.
  float heading = std::fmod(angle + 55.0f + 45.0f, 360.0f);
  if (heading < 0) heading += 360.0f;
  // The 55 undoes the agent's turn and the 45 centres each quarter on a grid axis. Angle 305 (+u)
  // becomes 45, case 0; 35 (+v) becomes 135, case 1; 125 (-u) becomes 225, case 2; 215 (-v)
  // becomes 315, case 3. The remainder by 4 covers a heading rounded up to 360.
  switch (static_cast<int>(heading / 90.0f) % 4) {
    case 0: return {&settings.SouthEastSprite, false};
    case 1: return {&settings.SouthEastSprite, true};
    case 2: return {&settings.NorthEastSprite, true};
    default: return {&settings.NorthEastSprite, false};
  }
}

LocalizedString RoadAgentAssetSettings::LocalizedName() const {
  return LocalizationKey.empty() ? Localization::LiteralEmpty() : Localization::Key(LocalizationKey);
}

RoadAgentAssetSettingsList RoadAgentAssetSettingsList::Load() {
  const std::optional<std::string> text = engine::Resources::LoadText(AssetPath);
  if (!text) {
    engine::Log::ErrorFormat("The road agents' looks '{0}' could not be read.", AssetPath);
    return {};
  }
  return Parse(*text);
}

RoadAgentAssetSettingsList RoadAgentAssetSettingsList::Parse(std::string_view text) {
  RoadAgentAssetSettingsList list;
  // With exceptions turned off, broken text yields a discarded value, which fails the object test
  // below.
  const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
  const auto entries = root.is_object() ? root.find("entries") : root.end();
  if (!root.is_object() || entries == root.end() || !entries->is_array()) {
    engine::Log::ErrorFormat("The road agents' looks '{0}' hold no list of entries.", AssetPath);
    return list;
  }
  for (const nlohmann::json& entry : *entries) {
    // The order matters: reading a missing key from a const JSON object is undefined, so contains
    // comes before each read.
    const bool valid = entry.is_object() && entry.contains("key") && entry["key"].is_string() &&
                       entry.contains("speed") && entry["speed"].is_number() && entry.contains("se") &&
                       entry["se"].is_string() && entry.contains("ne") && entry["ne"].is_string();
    const double speed = valid ? entry["speed"].get<double>() : 0;
    // A negative, endless or absurd pace would throw agents off their paths.
    if (!valid || !std::isfinite(speed) || speed < 0 || speed > 100) {
      engine::Log::ErrorFormat("A road agent look in '{0}' is malformed and skipped.", AssetPath);
      continue;
    }
    const auto name = entry.find("localizationKey");
    // A later entry with the same key replaces the earlier one. A missing or non-string name does
    // not spoil the entry; it is left empty.
    list._settings[entry["key"].get<std::string>()] = {
        static_cast<float>(speed), entry["se"].get<std::string>(), entry["ne"].get<std::string>(),
        name != entry.end() && name->is_string() ? name->get<std::string>() : std::string()};
  }
  return list;
}

const RoadAgentAssetSettings* RoadAgentAssetSettingsList::Find(const std::string& baseKey) const {
  const auto found = _settings.find(baseKey);
  // Points into the map, whose nodes stay in place when other keys are added; null means an
  // unknown kind.
  return found == _settings.end() ? nullptr : &found->second;
}

}  // namespace isle
