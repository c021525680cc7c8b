// One card of a warehouse list: a stored building (its picture, a new banner, the count of identical
// decorations and the level) with its place button, an empty slot, or the slot for sale with its price.
#pragma once

#include <memory>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "src/builder/warehouse_builder/island_building_warehouse_builder.h"
#include "src/buildings/building_warehouse/building_warehouse_manager.h"
#include "src/popups/building_warehouse_popup/building_filter.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

namespace isle {

class BuildingImage;

class Currency;
class CurrencyView;
class LevelLabelView;
class LumoButton;
class LumoText;

using WarehouseGroup = GroupedWarehouseBuildings<BuildingProperties>;

// Shown in place of a building when the slot holds none. The three pointers come in through
// Configure, belong to the card's object tree and not to this view, and are null until then.
class BuildingWarehouseItemSlotView : public engine::Component {
 public:
  void Configure(engine::GameObject* addIcon, engine::GameObject* insertIcon, LumoText* text) {
    _addIcon = addIcon;
    _insertIcon = insertIcon;
    _text = text;
  }
  void Initialize(bool locked);
  void Deinitialize();

 private:
  engine::GameObject* _addIcon = nullptr;
  engine::GameObject* _insertIcon = nullptr;
  LumoText* _text = nullptr;
};

// Common base of the card's three alternative buttons: a root object to show or hide and a tap
// area laid over it. OnClicked is pure, so a new kind of button must state its own action, while
// Show, Hide and SetInteractable have a default that a subclass may extend.
class BuildingWarehouseBaseButtonView : public engine::Component {
 public:
  // Has to be called besides the subclass's own Configure, which fills just the subclass's field.
  // The place and unlock views need both calls.
  void ConfigureBase(engine::GameObject* root, engine::Button* buttonOverlay) {
    _root = root;
    _buttonOverlay = buttonOverlay;
  }
  virtual void OnClicked() = 0;
  virtual void Show();
  virtual void Hide();
  virtual void SetInteractable(bool interactable);
  bool IsShown() const;

 private:
  engine::GameObject* _root = nullptr;
  engine::Button* _buttonOverlay = nullptr;
};

class BuildingWarehousePlaceButtonView final : public BuildingWarehouseBaseButtonView {
 public:
  void Configure(LumoButton* button) { _button = button; }
  void Initialize(IslandBuildingWarehouseBuilder* builder, const WarehouseGroup& group, bool isNewBuilding);
  void OnClicked() override;
  void SetInteractable(bool interactable) override;

 private:
  LumoButton* _button = nullptr;
  IslandBuildingWarehouseBuilder* _buildingWarehouseBuilder = nullptr;
  // Empty until Initialize, because the view is attached when the card is built, before a building
  // is known for it.
  std::optional<WarehouseGroup> _groupedWarehouseBuildings;
  bool _isNewBuilding = false;
};

class BuildingWarehouseUnlockButtonView final : public BuildingWarehouseBaseButtonView {
 public:
  void Configure(CurrencyView* currencyView) { _currencyView = currencyView; }
  void Initialize(BuildingWarehouseManager& manager, const Currency& price);
  void OnClicked() override;
  void Show() override;

 private:
  CurrencyView* _currencyView = nullptr;
  BuildingWarehouseManager* _buildingWarehouseManager = nullptr;
};

class BuildingWarehouseUnlockedButtonView final : public BuildingWarehouseBaseButtonView {
 public:
  // The empty body is still needed: the base declares OnClicked pure, and without an override this
  // class could not be created.
  void OnClicked() override {}
  void Show() override;
};

// The list layout fills a card through one of the three Initialize methods, chosen by the
// element's content, and clears it through Deinitialize.
class BuildingWarehouseItemView : public engine::Component {
 public:
  enum class FrameType : int { Building = 0, Empty = 1, Locked = 2 };

  // Pointers to pieces built under the card, not owned here. They are null until SetParts, which
  // the card builder calls last with the finished struct.
  struct Parts {
    BuildingImage* buildingImage = nullptr;
    engine::GameObject* buildingFrameObject = nullptr;
    engine::GameObject* buildingImageBottomParent = nullptr;
    engine::GameObject* newBannerContainer = nullptr;
    BuildingWarehouseItemSlotView* slotView = nullptr;
    LevelLabelView* levelLabelView = nullptr;
    engine::GameObject* amountRoot = nullptr;
    LumoText* amountText = nullptr;
    engine::RectTransform* tutorialMaskTransform = nullptr;
    BuildingWarehouseUnlockButtonView* unlockButtonView = nullptr;
    BuildingWarehousePlaceButtonView* placeButtonView = nullptr;
    BuildingWarehouseUnlockedButtonView* unlockedButtonView = nullptr;
  };
  void SetParts(const Parts& parts) { _parts = parts; }
  const Parts& GetParts() const { return _parts; }
  // Null as long as SetParts has not run.
  engine::RectTransform* TutorialMaskTransform() const { return _parts.tutorialMaskTransform; }

  void InitializePopulatedSlot(IslandBuildingWarehouseBuilder* builder, const WarehouseGroup& group, bool isNewBuilding);
  void InitializeEmptySlot();
  void InitializeLockedSlot(BuildingWarehouseManager& manager, const Currency& price);
  void Deinitialize();

  // Bound to the card and to its info button.
  void OnItemClicked();
  void OnBuildingInfoClicked();

  // Null as long as no button has been made active.
  BuildingWarehouseBaseButtonView* ActiveButton() const { return _activeButton; }

 private:
  void ToggleFrame(FrameType frameType);
  void SetActiveButton(BuildingWarehouseBaseButtonView* button);

  Parts _parts;
  IslandBuildingWarehouseBuilder* _buildingWarehouseBuilder = nullptr;
  std::optional<WarehouseGroup> _groupedWarehouseBuildings;
  bool _isNewBuilding = false;
  // Shared ownership: an entry held here stays alive even if its other holders let go of it.
  std::shared_ptr<BuildingWarehouseManager::Entry> _storedBuilding;
  BuildingWarehouseBaseButtonView* _activeButton = nullptr;
};

}  // namespace isle
