// The scene tree of the building popup's currency conversion block, its numbers read from
// "ui/building_popup_conversions.json".
#pragma once

#include <string_view>

namespace engine {
class RectTransform;
}

namespace isle {

class BuildingPopupCurrencyConversionsContentParent;

namespace popup_builders {

inline constexpr std::string_view BuildingPopupConversionsLayoutPath = "ui/building_popup_conversions.json";

// The block fills the rectangle at (x, y) from the parent's top-left corner, y downwards: the offers
// along its top, a running conversion over all of it. It starts hidden.
BuildingPopupCurrencyConversionsContentParent* BuildCurrencyConversions(engine::RectTransform* parent, float x, float y,
                                                                        float width, float height);

}  // namespace popup_builders
}  // namespace isle
