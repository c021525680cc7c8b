// The template of the full-screen cross-promotion popup: a titled window around the promoted game's
// picture, which is the button to its store page. Layout numbers come from
// data/ui/cross_promo_popup.json.
#pragma once

#include <memory>
#include <string_view>

#include "src/popups/popup_views/popup_manager_view.h"

namespace isle {

struct PopupStyle;

inline constexpr std::string_view CrossPromoPopupLayoutPath = "ui/cross_promo_popup.json";

namespace popup_builders {

PopupManagerView::PopupTemplate CrossPromoPopupTemplate(std::shared_ptr<const PopupStyle> style);

}  // namespace popup_builders
}  // namespace isle
