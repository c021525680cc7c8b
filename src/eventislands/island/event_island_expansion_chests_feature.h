// An event island's expansion chests as a source of currencies: the currencies the chests of its
// blocks can still give, while a block carries a chest or can receive one.
#pragma once

#include <vector>

#include "engine/base/event.h"
#include "src/quests/gameplay_features/i_gameplay_feature.h"

namespace isle {

class ExpansionManagerBase;

class EventIslandExpansionChestsGameplayFeature final : public IGameplayFeature {
 public:
  // manager outlives the feature.
  EventIslandExpansionChestsGameplayFeature(ExpansionManagerBase& manager,
                                            isle::GameplayFeatureType type = GameplayFeatureType::EventIsland_ExpansionChests);
  ~EventIslandExpansionChestsGameplayFeature() override;
  EventIslandExpansionChestsGameplayFeature(const EventIslandExpansionChestsGameplayFeature&) = delete;
  EventIslandExpansionChestsGameplayFeature& operator=(const EventIslandExpansionChestsGameplayFeature&) = delete;

  isle::GameplayFeatureType GameplayFeatureType() const override { return _type; }
  std::vector<CurrencyType> SupportedCurrencies() const override { return _supportedCurrencies; }
  // The chests stand on the island the player is on; there is nowhere to lead them.
  void OnCallToAction() override {}

 private:
  void Update();

  ExpansionManagerBase& _manager;
  isle::GameplayFeatureType _type;
  std::vector<CurrencyType> _supportedCurrencies;
  engine::EventHandle _chestChangedHandle = 0;
};

}  // namespace isle
