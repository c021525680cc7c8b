// The weekly challenges' live event, sent by the live-operations server: its balance-data lines give
// the points target, the discard cooldowns, the building reward and the challenges; its content
// package dresses the button and the help.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "src/economy/currencies/currency.h"
#include "src/foundations/json/mini_json_dictionary.h"
#include "src/liveops/events/gameplay_event/gameplay_live_ops_event.h"
#include "src/quests/model/quest_properties.h"

namespace isle {

class IBuildingProperties;
class IPropertyDictionary;
class IPropertyDictionaryRoot;

// A challenge: a one-time quest with a skip price and points per reward.
class WeeklyChallengeQuestProperties : public SingleQuestProperties {
 public:
  static constexpr std::string_view TypeName = "weeklyChallenge";
  // Throws PropertiesException for a missing key or fewer point amounts than rewards.
  explicit WeeklyChallengeQuestProperties(const IPropertyDictionary& dictionary);
  WeeklyChallengeQuestProperties(SingleQuestProperties quest, Currency skipPrice, std::vector<std::int64_t> eventReward);

  const Currency& SkipPrice() const { return _skipPrice; }
  const std::vector<std::int64_t>& EventReward() const { return _eventReward; }

 private:
  Currency _skipPrice;
  std::vector<std::int64_t> _eventReward;
};

struct WeeklyChallengesEventProperties {
  static constexpr std::string_view TypeName = "WeeklyChallengesEventProperties";
  static constexpr LiveOpsEventType EventType = LiveOpsEventType::WeeklyChallenges;
  // Throws PropertiesException without a target above 0, a cooldown, a known building or a challenge.
  static WeeklyChallengesEventProperties Parse(const IPropertyDictionaryRoot& root,
                                               const LiveOpsEventDependencies& dependencies);

  std::int64_t Target = 0;
  std::vector<double> CooldownDurationsHours;
  const IBuildingProperties* BuildingReward = nullptr;
  std::vector<std::shared_ptr<const WeeklyChallengeQuestProperties>> ChallengeProperties;
};

// The texts of the package; the pictures stay in the package under the keys below.
class WeeklyChallengesEventAssets final : public IGameplayEventAssets {
 public:
  static constexpr std::string_view TypeName = "WeeklyChallengesEventAssets";
  static constexpr const char* HudButtonFrontKey = "HudButtonFront";
  static constexpr const char* HudButtonKey = "HudButton";
  static constexpr const char* ScoreIconPrefix = "ScoreIcon";
  static constexpr const char* TutorialCharacterKey = "TutorialCharacter";

  static std::shared_ptr<const WeeklyChallengesEventAssets> TryLoadFromLoadedAsset(const IContentAsset& asset,
                                                                                   std::string& error);

  const LocalizedString& Title() const override { return _title; }
  bool HasHudButtonFront() const { return _hasHudButtonFront; }
  const LocalizedString& PanelOne() const { return _panelOne; }
  const LocalizedString& PanelTwo() const { return _panelTwo; }
  const LocalizedString& PanelThree() const { return _panelThree; }

 private:
  bool _hasHudButtonFront = false;
  LocalizedString _panelOne;
  LocalizedString _panelTwo;
  LocalizedString _panelThree;
  LocalizedString _title;
};

class WeeklyChallengesLiveOpsEvent final
    : public GameplayLiveOpsEvent<WeeklyChallengesEventProperties, WeeklyChallengesEventAssets> {
 public:
  using GameplayLiveOpsEvent::GameplayLiveOpsEvent;
  // None when "content_asset_key" or the "properties" list is missing or of another kind.
  static std::unique_ptr<WeeklyChallengesLiveOpsEvent> FromJson(const Json::MiniJsonDictionary& json,
                                                                const LiveOpsEventDependencies& dependencies,
                                                                const LiveOpsEventCommon& common);
  LiveOpsEventType Type() const override { return LiveOpsEventType::WeeklyChallenges; }
};

}  // namespace isle
