// The values each kind of event island fixes once: its currencies, where the buildings it pays out
// come from and the context its buildings, popups and warehouse carry.
#pragma once

#include <vector>

#include "src/buildings/properties/building_obtain_source.h"
#include "src/economy/currencies/currency_type.h"
#include "src/foundations/utilities/game_context.h"

namespace isle {

struct EventIslandEventProps {
  // They exist in the wallet only while the event is available.
  std::vector<CurrencyType> EventCurrencies;
  // Its wallet amount is the island's total number of cranes.
  CurrencyType CraneCurrencyType = CurrencyType::Unknown;
  CurrencyType CashCurrencyType = CurrencyType::Unknown;
  isle::BuildingObtainSource BuildingObtainSource = isle::BuildingObtainSource::Unknown;
  isle::GameContext GameContext = isle::GameContext::Default;
};

}  // namespace isle
