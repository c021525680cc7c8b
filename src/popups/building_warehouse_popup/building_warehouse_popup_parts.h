// The pieces of the warehouse popup's template that other warehouses share: the card's picture,
// badges, empty-slot face and place button, the filter bar with its panel, and the two tabs.
#pragma once

#include <functional>

#include "engine/base/vector.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

namespace isle {

class BuildingImage;
class BuildingWarehousePopupFilterView;
class BuildingWarehousePopupTabController;
class BuildingWarehouseItemSlotView;
class LevelLabelView;
class LumoButton;
class LumoText;

namespace popup_builders::warehouse_parts {

struct CardBody {
  BuildingImage* buildingImage = nullptr;
  engine::GameObject* buildingFrameObject = nullptr;
  engine::GameObject* buildingImageBottomParent = nullptr;
  engine::GameObject* newBannerContainer = nullptr;
  BuildingWarehouseItemSlotView* slotView = nullptr;
  LevelLabelView* levelLabelView = nullptr;
  engine::GameObject* amountRoot = nullptr;
  LumoText* amountText = nullptr;
  engine::RectTransform* tutorialMaskTransform = nullptr;
  // The place button and the tap area over it; other buttons of a card take the same place.
  engine::RectTransform* placeRoot = nullptr;
  LumoButton* placeButton = nullptr;
  engine::Button* placeOverlay = nullptr;
  engine::Vector2 buttonSize;
  engine::Vector2 buttonAt;
};

// The card's tap area: invisible, over the given rect.
engine::Button* Overlay(engine::RectTransform* card, std::function<void()> onClicked);
// Everything of a card but its button views, under root (sized already); no info button without
// onInfoClicked.
CardBody BuildCardBody(engine::RectTransform* root, engine::Vector2 size, const std::function<void()>& onItemClicked,
                       const std::function<void()>& onInfoClicked);
// The bar at barAt (from the window's top right, mirrored to its top left in a language read from
// the right) whose panel of panelSize opens under it.
BuildingWarehousePopupFilterView* FilterBar(engine::RectTransform* window, engine::Vector2 barAt,
                                            engine::Vector2 panelSize);
// The window at its width, narrowed on a screen narrower than that with the margin at each side.
void FitToScreenWidth(engine::RectTransform* window, float width, float screenMargin);
// The new and stored tabs, top left under the ribbon (top right, the new one rightmost, in a
// language read from the right).
BuildingWarehousePopupTabController* Tabs(engine::RectTransform* window, float top, engine::Vector2 tabSize);

}  // namespace popup_builders::warehouse_parts
}  // namespace isle
