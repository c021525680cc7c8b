// The game's list of features that can give the player currencies, in the order they registered,
// and which of them earn a given currency, in the order they are offered.
#pragma once

#include <vector>

#include "src/quests/gameplay_features/gameplay_feature_comparer.h"
#include "src/quests/gameplay_features/gameplay_features_properties.h"
#include "src/quests/gameplay_features/i_gameplay_feature.h"

namespace isle {

class GameplayFeaturesManager {
 public:
  explicit GameplayFeaturesManager(GameplayFeaturesProperties properties);
  GameplayFeaturesManager(const GameplayFeaturesManager&) = delete;
  GameplayFeaturesManager& operator=(const GameplayFeaturesManager&) = delete;

  // The feature outlives the manager, or unregisters first.
  void RegisterFeature(IGameplayFeature& feature);
  void UnregisterFeature(IGameplayFeature& feature);
  const std::vector<IGameplayFeature*>& Features() const { return _features; }
  // Null when no feature of that type registered.
  IGameplayFeature* GetFeature(GameplayFeatureType type) const;
  // The features that can pay the currency now, best first; experience is also paid as level-ups and
  // level percentages. Throws PropertiesException when ordering them needs a record the balance data lacks.
  std::vector<IGameplayFeature*> GetGameplayFeaturesForCurrency(CurrencyType type) const;

 private:
  GameplayFeaturesProperties _properties;
  GameplayFeatureComparer _comparer;
  std::vector<IGameplayFeature*> _features;
};

}  // namespace isle
