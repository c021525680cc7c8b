// The balance data of the features that earn currencies: per feature type the priority it is listed
// with among features that unlock alike.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "src/quests/gameplay_features/i_gameplay_feature.h"
#include "src/storage/properties/parsing/enum_names.h"

namespace isle {

class IPropertyDictionary;
class IPropertyDictionaryRoot;

template <>
struct EnumNames<GameplayFeatureType> {
  using E = GameplayFeatureType;
  static constexpr std::string_view kTypeName = "GameplayFeatureType";
  static constexpr std::array<EnumName<E>, 17> kValues{{
      {"Achievements", E::Achievements},
      {"BuildingConstruction", E::BuildingConstruction},
      {"BuildingProfit", E::BuildingProfit},
      {"BuildingUpgrade", E::BuildingUpgrade},
      {"CurrencyConversion", E::CurrencyConversion},
      {"DailyRewards", E::DailyRewards},
      {"DailyQuests", E::DailyQuests},
      {"ExpansionChests", E::ExpansionChests},
      {"TreasureChests", E::TreasureChests},
      {"WheelOfFortune", E::WheelOfFortune},
      {"WeeklyChallengesEvent", E::WeeklyChallengesEvent},
      {"EventIsland_BuildingProfit", E::EventIsland_BuildingProfit},
      {"EventIsland_CurrencyConversion", E::EventIsland_CurrencyConversion},
      {"EventIsland_ExpansionChests", E::EventIsland_ExpansionChests},
      {"LEI_BuildingProfit", E::LEI_BuildingProfit},
      {"LEI_CurrencyConversion", E::LEI_CurrencyConversion},
      {"LEI_ExpansionChests", E::LEI_ExpansionChests},
  }};
};

struct GameplayFeatureProperties {
  static constexpr std::string_view TypeName = "gameplayFeature";

  // The record's own name is the feature type. Throws PropertiesException for an unknown name or a
  // missing or malformed "sortOrder".
  static GameplayFeatureProperties Read(const IPropertyDictionary& dictionary);

  GameplayFeatureType Type = GameplayFeatureType::Achievements;
  // Larger values are listed first.
  std::int32_t SortOrder = 0;
};

class GameplayFeaturesProperties {
 public:
  static constexpr std::string_view SectionName = "gameplayFeatures";

  // Throws PropertiesException for a missing section, a broken record or two records of one type.
  explicit GameplayFeaturesProperties(const IPropertyDictionaryRoot& root);
  // For tests; two records of one type throw as in the balance data.
  explicit GameplayFeaturesProperties(const std::vector<GameplayFeatureProperties>& records = {});

  // Throws PropertiesException when the type has no record.
  const GameplayFeatureProperties& GetGameplayFeatureProperties(GameplayFeatureType type) const;

 private:
  void Add(const GameplayFeatureProperties& record, std::string_view where);

  std::map<GameplayFeatureType, GameplayFeatureProperties> _lookup;
};

}  // namespace isle
