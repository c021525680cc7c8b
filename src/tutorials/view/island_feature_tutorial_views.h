// The views of the tutorials that introduce a feature on the island: the warehouse's (its display
// button, then a building stored through its popup and the warehouse's slot for sale), the
// expansion's (a block's buy sign, then its gold button), the currency conversion's (a commercial
// building, then its popup's offers), the building variations' (two looks of one house, in turn), the
// decorations' (the shop button, then the shop's decorations tab held still), the portal's (the
// portal, then its island dialog's parts), the new island's (the world map button, then the second
// island's marker on the map) and the treasure chests' (the shop button, the chests tab, the chest).
#pragma once

#include "engine/core/object_ref.h"
#include "src/tutorials/model/features/building_variations_tutorial.h"
#include "src/tutorials/model/features/currency_conversion_tutorial.h"
#include "src/tutorials/model/features/decorations_tutorial.h"
#include "src/tutorials/model/features/expansion_tutorial.h"
#include "src/tutorials/model/features/island_unlock_tutorials.h"
#include "src/tutorials/model/features/treasure_chest_tutorials.h"
#include "src/tutorials/model/features/upgrade_building_tutorial.h"
#include "src/tutorials/model/features/warehouse_tutorials.h"
#include "src/tutorials/view/tutorial_shop_tab.h"
#include "src/tutorials/view/tutorial_view.h"

namespace engine {
class RectTransform;
}

namespace isle {

class BuildingPopup;
class BuildingWarehousePopup;
class BuyExpansionPopup;
class HUDButton;
class ShopPopup;
class ShopPopupBuildingContent;
class ShopPopupTreasureChestContent;
class HUDWarehouseButton;
class HUDWorldMapButton;
class IslandPopup;
class WorldMapIslandView;

class WarehouseTutorialView final : public TutorialView<WarehouseTutorial, WarehouseTutorial::TutorialState> {
 public:
  using State = WarehouseTutorial::TutorialState;
  TutorialType Type() const override { return TutorialType::Warehouse; }
  void Deinitialize(bool isDestroyed) override;

 protected:
  void Initialize(WarehouseTutorial& tutorial, const TutorialViewDependencies& dependencies) override;
  AdvisorPositionType GetAdvisorPositionForState(State /*state*/) const override { return AdvisorPositionType::Left; }
  bool CanShowState(State state) const override;
  void ShowState(State state, AdvisorPositionType advisorPosition) override;

 private:
  engine::ObjectRef<HUDWarehouseButton> _warehouseButton;
  engine::ObjectRef<BuildingWarehousePopup> _buildingWarehousePopup;
};

class BigWarehouseTutorialView final : public TutorialView<BigWarehouseTutorial, BigWarehouseTutorial::TutorialState> {
 public:
  using State = BigWarehouseTutorial::TutorialState;
  TutorialType Type() const override { return TutorialType::BigWarehouse; }
  // Bound to the texts' buttons.
  void OnContinueClicked();

 protected:
  void Initialize(BigWarehouseTutorial& tutorial, const TutorialViewDependencies& dependencies) override;
  AdvisorPositionType GetAdvisorPositionForState(State /*state*/) const override { return AdvisorPositionType::Right; }
  bool CanShowState(State state) const override;
  void ShowState(State state, AdvisorPositionType advisorPosition) override;

 private:
  BuildingPopup* TopBuildingPopup() const;
  BuildingWarehousePopup* TopWarehousePopup() const;

  engine::ObjectRef<HUDWarehouseButton> _warehouseButton;
  engine::ObjectRef<BuildingPopup> _buildingPopup;
  engine::ObjectRef<BuildingWarehousePopup> _buildingWarehousePopup;
};

// Leads the player to an upgradable building, then to its popup's upgrade buttons.
class UpgradeBuildingTutorialView final
    : public TutorialView<UpgradeBuildingTutorial, UpgradeBuildingTutorial::TutorialState> {
 public:
  using State = UpgradeBuildingTutorial::TutorialState;
  TutorialType Type() const override { return TutorialType::UpgradeBuilding; }
  // Bound to the texts' buttons.
  void OnContinueClicked();

 protected:
  void Initialize(UpgradeBuildingTutorial& tutorial, const TutorialViewDependencies& dependencies) override;
  AdvisorPositionType GetAdvisorPositionForState(State /*state*/) const override { return AdvisorPositionType::Left; }
  bool CanShowState(State state) const override;
  void ShowState(State state, AdvisorPositionType advisorPosition) override;

 private:
  BuildingPopup* TopBuildingPopup() const;

  engine::ObjectRef<BuildingPopup> _buildingPopup;
};

class ExpansionTutorialView final : public TutorialView<ExpansionTutorial, ExpansionTutorial::TutorialState> {
 public:
  using State = ExpansionTutorial::TutorialState;
  TutorialType Type() const override { return TutorialType::Expansion; }
  // Bound to the texts' buttons.
  void OnContinueClicked();

 protected:
  void Initialize(ExpansionTutorial& tutorial, const TutorialViewDependencies& dependencies) override;
  bool CanShowState(State state) const override;
  void ShowState(State state, AdvisorPositionType advisorPosition) override;

 private:
  BuyExpansionPopup* TopBuyExpansionPopup() const;

  engine::ObjectRef<BuyExpansionPopup> _buyExpansionPopup;
};

class CurrencyConversionTutorialView final
    : public TutorialView<CurrencyConversionTutorial, CurrencyConversionTutorial::TutorialState> {
 public:
  using State = CurrencyConversionTutorial::TutorialState;
  TutorialType Type() const override { return TutorialType::CurrencyConversion; }
  // Bound to the texts' buttons.
  void OnContinueClicked();

 protected:
  void Initialize(CurrencyConversionTutorial& tutorial, const TutorialViewDependencies& dependencies) override;
  bool CanShowState(State state) const override;
  void ShowState(State state, AdvisorPositionType advisorPosition) override;

 private:
  // The building popup on top while it shows a commercial building.
  BuildingPopup* TopCommercialBuildingPopup() const;

  engine::ObjectRef<BuildingPopup> _buildingPopup;
};

class BuildingVariationsTutorialView final
    : public TutorialView<BuildingVariationsTutorial, BuildingVariationsTutorial::TutorialState> {
 public:
  using State = BuildingVariationsTutorial::TutorialState;
  TutorialType Type() const override { return TutorialType::BuildingVariations; }
  // Bound to the texts' buttons.
  void OnContinueClicked();

 protected:
  // The island's icons would hide the looks being compared.
  InputHandlerFlags GetInputHandlerFlagsForState(State /*state*/) const override {
    return InputHandlerFlags::Tutorial | InputHandlerFlags::IslandOverlayVisibility;
  }
  bool CanShowState(State /*state*/) const override { return CanShowOnIsland() && !IsPopupShowing(); }
  void ShowState(State state, AdvisorPositionType advisorPosition) override;
};

class DecorationsTutorialView final : public TutorialView<DecorationsTutorial, DecorationsTutorial::TutorialState> {
 public:
  using State = DecorationsTutorial::TutorialState;
  TutorialType Type() const override { return TutorialType::Decorations; }
  void Deinitialize(bool isDestroyed) override;
  // Bound to the texts' buttons.
  void OnContinueClicked();

 protected:
  void Initialize(DecorationsTutorial& tutorial, const TutorialViewDependencies& dependencies) override;
  InputHandlerFlags GetInputHandlerFlagsForState(State state) const override;
  // On the right until the shop opens; the shop's cards then leave the left side free.
  AdvisorPositionType GetAdvisorPositionForState(State state) const override {
    return state == State::IntroText || state == State::OpenShop ? AdvisorPositionType::Right
                                                                  : AdvisorPositionType::Left;
  }
  bool CanShowState(State state) const override;
  void ShowState(State state, AdvisorPositionType advisorPosition) override;
  void OnPopupShown(Popup& popup) override;
  void OnPopupHidden(Popup& popup) override;

 private:
  // Tells the tutorial whether the shop shows the decorations.
  void UpdateShop();
  ShopPopup* TopShopPopup() const;

  TutorialShopTab _shop;
  engine::ObjectRef<HUDButton> _shopButton;
};

class PortalBuildingTutorialView final
    : public TutorialView<PortalBuildingTutorial, PortalBuildingTutorial::TutorialState> {
 public:
  using State = PortalBuildingTutorial::TutorialState;
  TutorialType Type() const override { return TutorialType::PortalBuilding; }
  void Deinitialize(bool isDestroyed) override;
  // Bound to the texts' buttons.
  void OnContinueClicked();

 protected:
  void Initialize(PortalBuildingTutorial& tutorial, const TutorialViewDependencies& dependencies) override;
  // The texts over the island dialog are read, not its buttons pressed.
  InputHandlerFlags GetInputHandlerFlagsForState(State state) const override {
    return TutorialView::GetInputHandlerFlagsForState(state) | InputHandlerFlags::Popups;
  }
  AdvisorPositionType GetAdvisorPositionForState(State /*state*/) const override { return AdvisorPositionType::Left; }
  bool CanShowState(State state) const override;
  void ShowState(State state, AdvisorPositionType advisorPosition) override;

 private:
  IslandPopup* TopIslandPopup() const;

  engine::ObjectRef<IslandPopup> _islandPopup;
};

class NewIslandTutorialView final : public TutorialView<NewIslandTutorial, NewIslandTutorial::TutorialState> {
 public:
  using State = NewIslandTutorial::TutorialState;
  TutorialType Type() const override { return TutorialType::NewIsland; }
  void Deinitialize(bool isDestroyed) override;
  // Bound to the texts' buttons.
  void OnContinueClicked();

 protected:
  void Initialize(NewIslandTutorial& tutorial, const TutorialViewDependencies& dependencies) override;
  bool CanShowState(State state) const override;
  void ShowState(State state, AdvisorPositionType advisorPosition) override;

 private:
  engine::ObjectRef<HUDWorldMapButton> _worldMapButton;
  engine::ObjectRef<WorldMapIslandView> _worldMapIslandView;
};

// One view for the four chests; the leaves name their tutorial and the chest family's texts.
class TreasureChestTutorialView : public TutorialView<TreasureChestTutorial, TreasureChestTutorial::TutorialState> {
 public:
  using State = TreasureChestTutorial::TutorialState;
  void Deinitialize(bool isDestroyed) override;
  // Bound to the texts' buttons.
  void OnContinueClicked();

 protected:
  virtual LocalizedString OpenShopPopupDialog() const = 0;
  virtual LocalizedString OpenChestTabDialog() const = 0;
  virtual LocalizedString OpenChestDialog() const = 0;

  void Initialize(TreasureChestTutorial& tutorial, const TutorialViewDependencies& dependencies) override;
  AdvisorPositionType GetAdvisorPositionForState(State state) const override;
  bool CanShowState(State state) const override;
  void ShowState(State state, AdvisorPositionType advisorPosition) override;
  void OnPopupShown(Popup& popup) override;
  void OnPopupHidden(Popup& popup) override;

 private:
  ShopPopup* TopShopPopup() const;
  // Tells the tutorial which tab the open shop shows.
  void ReportShopTab();

  engine::ObjectRef<HUDButton> _shopButton;
  engine::ObjectRef<ShopPopup> _shopPopup;
  engine::ObjectRef<engine::RectTransform> _shopTabTarget;
  engine::ObjectRef<ShopPopupTreasureChestContent> _shopPopupTreasureChestContent;
  engine::EventHandle _tabHandle = 0;
};

// The wooden chest, opened with a video.
class VideoTreasureChestTutorialView : public TreasureChestTutorialView {
 protected:
  LocalizedString OpenShopPopupDialog() const override;
  LocalizedString OpenChestTabDialog() const override { return OpenShopPopupDialog(); }
  LocalizedString OpenChestDialog() const override { return OpenShopPopupDialog(); }
};

// The chests paid with keys.
class KeysTreasureChestTutorialView : public TreasureChestTutorialView {
 protected:
  LocalizedString OpenShopPopupDialog() const override;
  LocalizedString OpenChestTabDialog() const override { return OpenShopPopupDialog(); }
  LocalizedString OpenChestDialog() const override;
};

class WoodenTreasureChestTutorialView final : public VideoTreasureChestTutorialView {
 public:
  TutorialType Type() const override { return TutorialType::WoodenTreasureChest; }
};

class SilverTreasureChestTutorialView final : public KeysTreasureChestTutorialView {
 public:
  TutorialType Type() const override { return TutorialType::SilverTreasureChest; }
};

class GoldTreasureChestTutorialView final : public KeysTreasureChestTutorialView {
 public:
  TutorialType Type() const override { return TutorialType::GoldTreasureChest; }
};

class DiamondTreasureChestTutorialView final : public KeysTreasureChestTutorialView {
 public:
  TutorialType Type() const override { return TutorialType::DiamondTreasureChest; }
};

}  // namespace isle
