/*
 * Presents one warehouse card in one of three states: a group of stored buildings, an empty slot
 * or a locked slot. Each state's initializer switches the frame, fills in its contents and then
 * picks the one button that belongs to it. A tap on the card goes to that active button, so the
 * card itself need not know whether it places a building or unlocks a slot. Cards can be moved
 * from one state to another without a Deinitialize in between, because each initializer sets or
 * clears the stored group.
 */
#include "src/popups/building_warehouse_popup/building_warehouse_item_view.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "src/builder/building_renderer/building_image.h"
#include "src/citylife/asset_collections/views/material_asset_collection.h"
#include "src/economy/currencies/currency.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/currency_views/currency_views.h"
#include "src/gui/level_views/level_views.h"
#include "src/gui/text/lumo_text.h"
#include "src/services/localization/localization.h"

namespace isle {

namespace {

// Lets a card go without some of its pieces: an unset object is skipped.
void SetActive(engine::GameObject* object, bool active) {
  if (object != nullptr) object->SetActive(active);
}

}  // namespace

void BuildingWarehouseItemSlotView::Initialize(bool locked) {
  gameObject()->SetActive(true);
  SetActive(_addIcon, locked);
  SetActive(_insertIcon, !locked);
  if (_text != nullptr) _text->SetLocalizedString(Localization::Key(locked ? "extra_slot" : "slot_empty"));
}

void BuildingWarehouseItemSlotView::Deinitialize() { gameObject()->SetActive(false); }

void BuildingWarehouseBaseButtonView::Show() { SetActive(_root, true); }
void BuildingWarehouseBaseButtonView::Hide() { SetActive(_root, false); }
// Called by the derived buttons from their own Show, after the root is made visible.
void BuildingWarehouseBaseButtonView::SetInteractable(bool interactable) {
  // The overlay catches taps only while the card can be pressed.
  if (_buttonOverlay != nullptr) _buttonOverlay->gameObject()->SetActive(interactable);
}
bool BuildingWarehouseBaseButtonView::IsShown() const { return _root != nullptr && _root->activeSelf(); }

void BuildingWarehousePlaceButtonView::Initialize(IslandBuildingWarehouseBuilder* builder, const WarehouseGroup& group,
                                                  bool isNewBuilding) {
  _buildingWarehouseBuilder = builder;
  // Keeps the group itself, not a pointer into the caller's list, because the filter replaces its
  // list of groups at each change. The shared pointers inside keep the stored buildings alive.
  _groupedWarehouseBuildings = group;
  _isNewBuilding = isNewBuilding;
}

void BuildingWarehousePlaceButtonView::OnClicked() {
  if (_buildingWarehouseBuilder == nullptr || !_groupedWarehouseBuildings) return;
  // One tap hands over one building, the first of the group, whatever the amount shown.
  _buildingWarehouseBuilder->BuildFromWarehouse(_groupedWarehouseBuildings->GetStoredBuilding(), _isNewBuilding);
}

void BuildingWarehousePlaceButtonView::SetInteractable(bool interactable) {
  BuildingWarehouseBaseButtonView::SetInteractable(interactable);
  if (_button != nullptr) _button->SetInteractable(interactable);
}

void BuildingWarehouseUnlockButtonView::Initialize(BuildingWarehouseManager& manager, const Currency& price) {
  _buildingWarehouseManager = &manager;
  // The price is only displayed; the unlock call in OnClicked passes none along.
  if (_currencyView != nullptr) _currencyView->Initialize(price);
}

void BuildingWarehouseUnlockButtonView::OnClicked() {
  if (_buildingWarehouseManager != nullptr) _buildingWarehouseManager->UnlockSlot();
}

void BuildingWarehouseUnlockButtonView::Show() {
  BuildingWarehouseBaseButtonView::Show();
  SetInteractable(true);
}

// An empty slot shows this button as a mere state, with the overlay off, whereas the unlock button
// turns its overlay on.
void BuildingWarehouseUnlockedButtonView::Show() {
  BuildingWarehouseBaseButtonView::Show();
  SetInteractable(false);
}

void BuildingWarehouseItemView::ToggleFrame(FrameType frameType) {
  const bool building = frameType == FrameType::Building;
  SetActive(_parts.buildingFrameObject, building);
  SetActive(_parts.buildingImageBottomParent, building);
  // The slot view stands in for the building frame, so it is switched off for a building and shown
  // for the other two states, with the locked look for Locked only.
  if (_parts.slotView != nullptr) {
    if (building) {
      _parts.slotView->Deinitialize();
    } else {
      _parts.slotView->Initialize(frameType == FrameType::Locked);
    }
  }
}

void BuildingWarehouseItemView::SetActiveButton(BuildingWarehouseBaseButtonView* button) {
  // All three are hidden first, so a card that changes state does not keep its former button. A
  // null button leaves none shown, and OnItemClicked then does nothing.
  for (BuildingWarehouseBaseButtonView* each : std::initializer_list<BuildingWarehouseBaseButtonView*>{
           _parts.unlockButtonView, _parts.placeButtonView, _parts.unlockedButtonView}) {
    if (each != nullptr) each->Hide();
  }
  _activeButton = button;
  if (button != nullptr) button->Show();
}

void BuildingWarehouseItemView::InitializePopulatedSlot(IslandBuildingWarehouseBuilder* builder,
                                                        const WarehouseGroup& group, bool isNewBuilding) {
  _buildingWarehouseBuilder = builder;
  _groupedWarehouseBuildings = group;
  _isNewBuilding = isNewBuilding;
  _storedBuilding = group.GetStoredBuilding();
  ToggleFrame(FrameType::Building);

  const BuildingProperties& properties = _storedBuilding->BuildingProperties();
  // Must be read before SetHasViewed at the end, which marks the same shared buildings.
  SetActive(_parts.newBannerContainer, !group.WasViewed());
  if (_parts.buildingImage != nullptr) {
    _parts.buildingImage->Initialize(&properties, &_storedBuilding->BuildingImageData(), MaterialType::UI_Clip);
  }
  // The badge appears from two buildings upward: a group of one hides it, a group of four shows
  // it.
  SetActive(_parts.amountRoot, group.Amount() > 1);
  if (_parts.amountText != nullptr) {
    _parts.amountText->SetLocalizedString(Localization::Integer(group.Amount(), NumberFormatting::XTimes));
  }
  if (_parts.levelLabelView != nullptr) {
    // A new building has no level worth showing yet, and neither has one whose maximum level is 0.
    const bool showLevel = !isNewBuilding && properties.MaximumLevel() > 0;
    _parts.levelLabelView->gameObject()->SetActive(showLevel);
    if (showLevel) _parts.levelLabelView->Initialize(group.Level());
  }
  // Filled before SetActiveButton shows it, so the button does not appear with the group of an
  // earlier card.
  if (_parts.placeButtonView != nullptr) _parts.placeButtonView->Initialize(builder, group, isNewBuilding);
  SetActiveButton(_parts.placeButtonView);
  _groupedWarehouseBuildings->SetHasViewed();
}

void BuildingWarehouseItemView::InitializeEmptySlot() {
  _groupedWarehouseBuildings.reset();
  // Clearing the stored building also silences OnBuildingInfoClicked, since the builder pointer
  // from an earlier populated state stays set.
  _storedBuilding.reset();
  ToggleFrame(FrameType::Empty);
  SetActiveButton(_parts.unlockedButtonView);
}

void BuildingWarehouseItemView::InitializeLockedSlot(BuildingWarehouseManager& manager, const Currency& price) {
  _groupedWarehouseBuildings.reset();
  _storedBuilding.reset();
  ToggleFrame(FrameType::Locked);
  if (_parts.unlockButtonView != nullptr) _parts.unlockButtonView->Initialize(manager, price);
  SetActiveButton(_parts.unlockButtonView);
}

void BuildingWarehouseItemView::Deinitialize() {
  if (_parts.slotView != nullptr) _parts.slotView->Deinitialize();
  if (_parts.buildingImage != nullptr) _parts.buildingImage->Deinitialize();
  _groupedWarehouseBuildings.reset();
  _storedBuilding.reset();
}

void BuildingWarehouseItemView::OnItemClicked() {
  if (_activeButton != nullptr) _activeButton->OnClicked();
}

void BuildingWarehouseItemView::OnBuildingInfoClicked() {
  // Both are set only by InitializePopulatedSlot, so the info button answers on cards that hold a
  // building.
  if (_buildingWarehouseBuilder != nullptr && _storedBuilding != nullptr) {
    _buildingWarehouseBuilder->ShowBuildingInfo(_storedBuilding, _isNewBuilding);
  }
}

}  // namespace isle
