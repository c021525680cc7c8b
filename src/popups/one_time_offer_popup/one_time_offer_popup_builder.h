// The template of the one-time offer: the building on offer with its discount badge and its price
// button, the old price crossed out. Layout numbers come from data/ui/one_time_offer_popup.json.
#pragma once

#include <memory>
#include <string_view>

#include "src/popups/popup_views/popup_manager_view.h"

namespace isle {

struct PopupStyle;

inline constexpr std::string_view OneTimeOfferPopupLayoutPath = "ui/one_time_offer_popup.json";

namespace popup_builders {

PopupManagerView::PopupTemplate OneTimeOfferPopupTemplate(std::shared_ptr<const PopupStyle> style);

}  // namespace popup_builders
}  // namespace isle
