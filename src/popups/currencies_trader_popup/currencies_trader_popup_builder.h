// The template of the trader's deal: the trader at the lower left with a balloon above it, the deal
// window beside them. Layout numbers come from data/ui/currencies_trader_popup.json.
#pragma once

#include <memory>
#include <string_view>

#include "src/popups/popup_views/popup_manager_view.h"

namespace isle {

struct PopupStyle;

inline constexpr std::string_view CurrenciesTraderPopupLayoutPath = "ui/currencies_trader_popup.json";

namespace popup_builders {

PopupManagerView::PopupTemplate CurrenciesTraderPopupTemplate(std::shared_ptr<const PopupStyle> style);

}  // namespace popup_builders
}  // namespace isle
