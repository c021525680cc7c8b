// The scene tree of the building popup's citizens strip, its numbers read from
// "ui/building_popup_conversions.json" (section "walkers").
#pragma once

namespace engine {
class RectTransform;
}

namespace isle {

class BuildingPopupWalkerContent;

namespace popup_builders {

// The strip fills the rectangle at (x, y) from the parent's top-left corner, y downwards; it starts hidden.
BuildingPopupWalkerContent* BuildWalkerContent(engine::RectTransform* parent, float x, float y, float width,
                                               float height);

}  // namespace popup_builders
}  // namespace isle
