/*
 * Turns the event's configuration into checked properties, tests its content package and builds
 * the event from JSON. Configuration faults are thrown as PropertiesException with the key or a
 * reason, while a faulty package gives null and an error text, and JSON without the needed fields
 * gives null alone. The checks come before play, so the pool and the event can rely on a positive
 * target and non-empty lists.
 */
#include "src/liveops/weekly_challenges_event/weekly_challenges_live_ops_event.h"

#include <cmath>
#include <utility>

#include "src/buildings/properties/i_building_properties_list.h"
#include "src/economy/currencies/currency_property_kinds.h"
#include "src/storage/properties/parsing/properties_exception.h"
#include "src/storage/properties/property_dictionary/i_property_dictionary.h"
#include "src/storage/properties/property_dictionary/i_property_dictionary_root.h"

namespace isle {

WeeklyChallengeQuestProperties::WeeklyChallengeQuestProperties(const IPropertyDictionary& dictionary)
    : SingleQuestProperties(dictionary),
      _skipPrice(dictionary.GetProperty<Currency>("skipPrice")),
      _eventReward(dictionary.GetPropertyList<std::int64_t>("eventRewardAmount")) {
  // The points are drawn with the reward's index.
  if (_eventReward.size() < RandomRewards().size()) {
    throw PropertiesException("The challenge '" + dictionary.BaseKey() + "' needs points for each reward in '" +
                              dictionary.GetFullKey("eventRewardAmount") + "'");
  }
}

// Takes the parts as given, without the size check of the other constructor, so the caller must
// supply points for each reward.
WeeklyChallengeQuestProperties::WeeklyChallengeQuestProperties(SingleQuestProperties quest, Currency skipPrice,
                                                               std::vector<std::int64_t> eventReward)
    : SingleQuestProperties(std::move(quest)), _skipPrice(std::move(skipPrice)), _eventReward(std::move(eventReward)) {}

// Returns only complete properties: the first value that fails throws, and nothing half read gets
// out.
WeeklyChallengesEventProperties WeeklyChallengesEventProperties::Parse(const IPropertyDictionaryRoot& root,
                                                                       const LiveOpsEventDependencies& dependencies) {
  const IPropertyDictionary& section = root.GetPropertyDictionary("challengesEvent");
  WeeklyChallengesEventProperties properties;
  properties.Target = section.GetProperty<std::int64_t>("target");
  // With a target of 0, an event would have its reward waiting before a single point was earned.
  if (properties.Target <= 0) throw PropertiesException(section.GetFullKey("target") + " must be above 0");
  properties.CooldownDurationsHours = section.GetPropertyList<double>("cooldownDurationsHours");
  if (properties.CooldownDurationsHours.empty()) {
    throw PropertiesException(section.GetFullKey("cooldownDurationsHours") + " needs at least one entry");
  }
  // A NaN would slip through both range comparisons, hence the separate finiteness test. The
  // limits themselves are allowed: 0 refills without a wait, and 8,760 hours is the longest.
  for (double hours : properties.CooldownDurationsHours) {
    // Cooldowns are date arithmetic; a negative or endless one would never let the slot refill.
    if (!std::isfinite(hours) || hours < 0 || hours > 24.0 * 365) {
      throw PropertiesException(section.GetFullKey("cooldownDurationsHours") + " must be hours from 0 to a year");
    }
  }
  const std::string building = section.GetProperty<std::string>("buildingReward");
  // Tested before the lookup, which goes through this pointer.
  if (dependencies.BuildingPropertiesList == nullptr) throw PropertiesException("No building catalogue");
  properties.BuildingReward = dependencies.BuildingPropertiesList->GetIBuildingProperties(building);
  if (properties.BuildingReward == nullptr) {
    throw PropertiesException(section.GetFullKey("buildingReward") + " names an unknown building");
  }
  properties.ChallengeProperties = root.GetPropertyDictionariesWithType(
      WeeklyChallengeQuestProperties::TypeName, [](const IPropertyDictionary& dictionary) {
        return std::make_shared<const WeeklyChallengeQuestProperties>(dictionary);
      });
  // Without a challenge the pool would have nothing to put in a slot.
  if (properties.ChallengeProperties.empty()) throw PropertiesException("No weeklyChallenge in the event");
  return properties;
}

// Checks the pieces in a fixed order and stops at the first one missing. The result is null
// exactly when error is filled, and error then describes that first failure.
std::shared_ptr<const WeeklyChallengesEventAssets> WeeklyChallengesEventAssets::TryLoadFromLoadedAsset(
    const IContentAsset& asset, std::string& error) {
  error.clear();
  auto assets = std::make_shared<WeeklyChallengesEventAssets>();
  // The front picture is optional: an empty answer means it was found, and a failure is kept as
  // false without touching error.
  assets->_hasHudButtonFront = asset.TryFindImage(HudButtonFrontKey).empty();
  // Once an error is set, no further image is looked up, so a later failure cannot replace the
  // first.
  auto image = [&](const std::string& key) {
    if (error.empty()) error = asset.TryFindImage(key);
    return error.empty();
  };
  auto text = [&](const std::string& key, LocalizedString& out) {
    if (!error.empty()) return false;
    ContentText found = asset.TryGetText(key);
    // The text is handed over only when it was found; on failure out keeps its former value.
    error = found.Error;
    if (error.empty()) out = found.Text;
    return error.empty();
  };
  const std::string prefix = ScoreIconPrefix;
  // The chain stops at the first false. The third panel is asked for its text alone, while the
  // first two need a picture as well.
  const bool ok = image(HudButtonKey) && image(prefix + "_Default") && image(prefix + "_Special") &&
                  image(prefix + "_SpriteSheet") && image("PanelOne") && text("PanelOne", assets->_panelOne) &&
                  image("PanelTwo") && text("PanelTwo", assets->_panelTwo) && text("PanelThree", assets->_panelThree) &&
                  image(TutorialCharacterKey) && text("Title", assets->_title);
  if (!ok) return nullptr;
  return assets;
}

// Both the content key and the property lines must be present, or the result is null. The lines
// are passed on here without being checked.
std::unique_ptr<WeeklyChallengesLiveOpsEvent> WeeklyChallengesLiveOpsEvent::FromJson(
    const Json::MiniJsonDictionary& json, const LiveOpsEventDependencies& dependencies,
    const LiveOpsEventCommon& common) {
  const std::optional<std::string> contentKey = json.TryGetValue<std::string>("content_asset_key");
  const std::optional<std::vector<std::string>> lines = json.TryGetStringList("properties");
  if (!contentKey || !lines) return nullptr;
  // The common data is const, so a copy is changed: the event is built as not cancelled whatever
  // the given data says.
  LiveOpsEventCommon running = common;
  running.IsCancelled = false;
  return std::make_unique<WeeklyChallengesLiveOpsEvent>(running, dependencies, *contentKey, *lines);
}

}  // namespace isle
