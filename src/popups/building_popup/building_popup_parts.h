// Pieces of the building popup's template that the event island's building popup builds the same
// way: the window with name and rarity, the picture's panel, the move, warehouse and demolish row,
// the warning strips and the purchase block with its two price buttons.
#pragma once

#include <functional>
#include <memory>

#include "engine/base/vector.h"
#include "src/popups/building_popup/building_popup_contents.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace isle {

class Popup;
class PopupWindow;
class BuildingImage;
struct PopupStyle;

namespace popup_builders::building_popup_parts {

// The window centred under root; windowOut receives its rectangle, which the other pieces stand in.
PopupWindow* BuildWindow(engine::RectTransform& root, Popup& popup, const std::shared_ptr<const PopupStyle>& style,
                         engine::Vector2 size, engine::RectTransform** windowOut);
// Returns the box the building's picture is fitted into.
engine::RectTransform* BuildPicturePanel(engine::RectTransform* window, float left, float top, engine::Vector2 size);
// The building's picture fitted into that box, no wider than maxWidth.
BuildingImage* BuildPictureBuilding(engine::RectTransform* imageBox, float maxWidth);
// Built hidden.
BuildingPopupButtonsContent* BuildActionButtons(engine::RectTransform* window, float left, float top, float width,
                                                std::function<void()> onMove, std::function<void()> onWarehouse,
                                                std::function<void()> onDemolish);
// The road and the expansion strip over each other, built hidden; the caller adds what drives them.
// A strip whose action is empty has no button.
BuildingPopupWarningContent::Parts BuildWarningStrips(engine::RectTransform* parent, float x, float y, float width,
                                                      std::function<void()> onBuildRoads,
                                                      std::function<void()> onUnlockExpansion);
// The block ends at bottom; built hidden.
BuildingPopupPurchaseButtonsContent* BuildPurchaseBlock(engine::RectTransform* window, float x, float bottom,
                                                        float width, engine::Vector2 priceButtonSize);

}  // namespace popup_builders::building_popup_parts
}  // namespace isle
