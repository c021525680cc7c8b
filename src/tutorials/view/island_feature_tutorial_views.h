// The views of the tutorials that introduce a feature on the island: the warehouse's (its display
// button, then a building stored through its popup and the warehouse's slot for sale), the
// expansion's (a block's buy sign, then its gold button) and the currency conversion's (a commercial
// building, then its popup's offers).
#pragma once

#include "engine/core/object_ref.h"
#include "src/tutorials/model/features/currency_conversion_tutorial.h"
#include "src/tutorials/model/features/expansion_tutorial.h"
#include "src/tutorials/model/features/warehouse_tutorials.h"
#include "src/tutorials/view/tutorial_view.h"

namespace engine {
class RectTransform;
}

namespace isle {

class BuildingPopup;
class BuildingWarehousePopup;
class BuyExpansionPopup;
class HUDWarehouseButton;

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

}  // namespace isle
