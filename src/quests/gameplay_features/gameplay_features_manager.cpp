#include "src/quests/gameplay_features/gameplay_features_manager.h"

#include <algorithm>

namespace isle {

void GameplayFeaturesManager::RegisterFeature(IGameplayFeature& feature) {
  if (std::find(_features.begin(), _features.end(), &feature) == _features.end()) _features.push_back(&feature);
}

void GameplayFeaturesManager::UnregisterFeature(IGameplayFeature& feature) { std::erase(_features, &feature); }

IGameplayFeature* GameplayFeaturesManager::GetFeature(GameplayFeatureType type) const {
  for (IGameplayFeature* feature : _features) {
    if (feature->GameplayFeatureType() == type) return feature;
  }
  return nullptr;
}

}  // namespace isle
