// The game's list of features that can give the player currencies, in the order they registered.
#pragma once

#include <vector>

#include "src/quests/gameplay_features/i_gameplay_feature.h"

namespace isle {

class GameplayFeaturesManager {
 public:
  // The feature outlives the manager, or unregisters first.
  void RegisterFeature(IGameplayFeature& feature);
  void UnregisterFeature(IGameplayFeature& feature);
  const std::vector<IGameplayFeature*>& Features() const { return _features; }
  // Null when no feature of that type registered.
  IGameplayFeature* GetFeature(GameplayFeatureType type) const;

 private:
  std::vector<IGameplayFeature*> _features;
};

}  // namespace isle
