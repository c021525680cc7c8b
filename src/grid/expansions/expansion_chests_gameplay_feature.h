// Expansion chests as a source of currencies: something to offer while a block of the player's
// islands carries a chest or can still receive one.
#pragma once

#include <vector>

#include "engine/base/event.h"
#include "src/quests/gameplay_features/i_gameplay_feature.h"

namespace isle {

class IExpansionManager;
class IGridTilePropertiesList;
class Island;
template <class TIsland>
class IslandCollection;

class ExpansionChestsGameplayFeature final : public IGameplayFeature {
 public:
  // Listens to the chests of the islands held now; both outlive the feature.
  ExpansionChestsGameplayFeature(const IslandCollection<Island>& islands, const IGridTilePropertiesList& buildingPropertiesList);
  ~ExpansionChestsGameplayFeature() override;
  ExpansionChestsGameplayFeature(const ExpansionChestsGameplayFeature&) = delete;
  ExpansionChestsGameplayFeature& operator=(const ExpansionChestsGameplayFeature&) = delete;

  isle::GameplayFeatureType GameplayFeatureType() const override { return GameplayFeatureType::ExpansionChests; }
  std::vector<CurrencyType> SupportedCurrencies() const override;
  void OnCallToAction() override {}
  void UpdateHasPendingChests();
  bool HasPendingChests() const { return _hasPendingChests; }

 private:
  const IslandCollection<Island>& _islands;
  std::vector<CurrencyType> _supportedCurrencies;
  bool _hasPendingChests = false;
  std::vector<std::pair<IExpansionManager*, engine::EventHandle>> _subscriptions;
};

}  // namespace isle
