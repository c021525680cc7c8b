/*
 * Keeps plain pointers to the registered features and answers queries by walking them. A currency
 * query asks each feature what it pays at that moment, collects the matches in a new list and has
 * the comparer sort that, so the registry keeps its own order.
 */
#include "src/quests/gameplay_features/gameplay_features_manager.h"

#include <algorithm>
#include <utility>

namespace isle {

namespace {

bool Contains(const std::vector<CurrencyType>& currencies, CurrencyType type) {
  return std::find(currencies.begin(), currencies.end(), type) != currencies.end();
}

bool Earns(const IGameplayFeature& feature, CurrencyType type) {
  const std::vector<CurrencyType> currencies = feature.SupportedCurrencies();
  if (Contains(currencies, type)) return true;
  // A request for XP also matches level-up and percentage rewards; a request for either of those
  // needs an exact match.
  return type == CurrencyType::XP &&
         (Contains(currencies, CurrencyType::LevelUp) || Contains(currencies, CurrencyType::LevelPercentage));
}

}  // namespace

// The comparer points at the member, not at the moved-from parameter; in a copied manager it would
// still point into the original.
GameplayFeaturesManager::GameplayFeaturesManager(GameplayFeaturesProperties properties)
    : _properties(std::move(properties)), _comparer(_properties) {}

// A feature registered twice is listed twice, and each unregistering takes one registration away.
void GameplayFeaturesManager::RegisterFeature(IGameplayFeature& feature) { _features.push_back(&feature); }

void GameplayFeaturesManager::UnregisterFeature(IGameplayFeature& feature) {
  // Matches by address, not by type, and erases the earliest registration; an unregistered feature
  // is ignored.
  if (const auto it = std::find(_features.begin(), _features.end(), &feature); it != _features.end()) _features.erase(it);
}

IGameplayFeature* GameplayFeaturesManager::GetFeature(GameplayFeatureType type) const {
  for (IGameplayFeature* feature : _features) {
    // With several features of one type, the earliest registered wins.
    if (feature->GameplayFeatureType() == type) return feature;
  }
  return nullptr;
}

std::vector<IGameplayFeature*> GameplayFeaturesManager::GetGameplayFeaturesForCurrency(CurrencyType type) const {
  std::vector<IGameplayFeature*> matching;
  for (IGameplayFeature* feature : _features) {
    if (Earns(*feature, type)) matching.push_back(feature);
  }
  _comparer.Sort(matching);
  return matching;
}

}  // namespace isle
