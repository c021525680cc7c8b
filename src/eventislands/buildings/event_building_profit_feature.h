// The gameplay feature through which an event island offers the profit of its buildings: it names
// the currencies its commercial buildings earn and leads the player to the event's warehouse.
#pragma once

#include <vector>

#include "src/quests/gameplay_features/i_gameplay_feature.h"

namespace isle {

class EventIslandEventBase;
class PopupManager;

class EventBuildingProfitFeature final : public IGameplayFeature {
 public:
  // The event and the popup manager outlive the feature.
  EventBuildingProfitFeature(EventIslandEventBase& event, isle::GameplayFeatureType type, PopupManager* popupManager);

  isle::GameplayFeatureType GameplayFeatureType() const override { return _type; }
  std::vector<CurrencyType> SupportedCurrencies() const override { return _supportedCurrencies; }
  // The event's warehouse popup in the active sequence.
  void OnCallToAction() override;

 private:
  EventIslandEventBase& _event;
  isle::GameplayFeatureType _type;
  PopupManager* _popupManager;
  std::vector<CurrencyType> _supportedCurrencies;
};

}  // namespace isle
