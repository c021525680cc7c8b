// The template of a currency-exchange event's popup: what the player gives and gets side by side,
// the shares to pick under them and the trade button. Layout numbers come from
// data/ui/currency_exchange_popup.json.
#pragma once

#include <memory>
#include <string_view>

#include "src/popups/popup_views/popup_manager_view.h"

namespace isle {

struct PopupStyle;

inline constexpr std::string_view CurrencyExchangePopupLayoutPath = "ui/currency_exchange_popup.json";

namespace popup_builders {

PopupManagerView::PopupTemplate CurrencyExchangePopupTemplate(std::shared_ptr<const PopupStyle> style);

}  // namespace popup_builders
}  // namespace isle
