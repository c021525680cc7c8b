// The views of the first session's building steps. A build tutorial is led through the shop: the
// display's shop button, the tab that lists the building, its card (the list held still), then the
// purchase and placing popups, which show the tutorial's shortened construction time. The finished
// construction is pointed at until tapped, and the road tutorial points at the roads button, then at
// one tile after the other beside the building, then at the toolbar's apply button.
#pragma once

#include "engine/core/object_ref.h"
#include "src/economy/shop/shop_menu_tabs.h"
#include "src/services/localization/localized_string.h"
#include "src/tutorials/model/initial/initial_tutorials.h"
#include "src/tutorials/view/tutorial_shop_tab.h"
#include "src/tutorials/view/tutorial_view.h"

namespace isle {

class HUDButton;
class HUDRoadsButton;
class RoadSelectionPopup;
class ShopPopup;

class BuildingTutorialView : public TutorialView<BuildTutorial, BuildTutorial::TutorialState> {
 public:
  using State = BuildTutorial::TutorialState;
  void Deinitialize(bool isDestroyed) override;

 protected:
  // The advisor's words while the shop button is pointed at.
  virtual LocalizedString Text() const = 0;
  virtual ShopMenuTabs ShopMenuTab() const = 0;
  virtual bool ShowRoadsButton() const { return true; }

  void Initialize(BuildTutorial& tutorial, const TutorialViewDependencies& dependencies) override;
  HUDRegionFlags GetHUDRegionFlagsForState(State state) const override;
  InputHandlerFlags GetInputHandlerFlagsForState(State state) const override;
  // The shop button sits at the right, where the advisor would hide it.
  AdvisorPositionType GetAdvisorPositionForState(State /*state*/) const override { return AdvisorPositionType::Left; }
  bool CanShowState(State state) const override;
  void ShowState(State state, AdvisorPositionType advisorPosition) override;
  void OnPopupShown(Popup& popup) override;
  void OnPopupHidden(Popup& popup) override;

 private:
  // Tells the tutorial whether the open shop shows the building's tab; on it, the list holds still.
  void OnShopOpened();
  template <class TPopup>
  TPopup* TopPopup() const {
    PopupManagerView* popups = PopupsView();
    return popups != nullptr ? dynamic_cast<TPopup*>(popups->TopPopup()) : nullptr;
  }

  engine::ObjectRef<HUDButton> _shopButton;
  TutorialShopTab _shop;
};

class BuildResidentialTutorialView final : public BuildingTutorialView {
 public:
  TutorialType Type() const override { return TutorialType::BuildResidential; }

 protected:
  LocalizedString Text() const override;
  ShopMenuTabs ShopMenuTab() const override { return ShopMenuTabs::Residential; }
  // There is nothing to connect yet.
  bool ShowRoadsButton() const override { return false; }
};

class BuildCommercialTutorialView final : public BuildingTutorialView {
 public:
  TutorialType Type() const override { return TutorialType::BuildCommercial; }

 protected:
  LocalizedString Text() const override;
  ShopMenuTabs ShopMenuTab() const override { return ShopMenuTabs::Commercial; }
};

class BuildCommunityTutorialView final : public BuildingTutorialView {
 public:
  TutorialType Type() const override { return TutorialType::BuildCommunity; }

 protected:
  LocalizedString Text() const override;
  ShopMenuTabs ShopMenuTab() const override { return ShopMenuTabs::Community; }
};

class FinishConstructionTutorialView final
    : public TutorialView<FinishConstructionTutorial, FinishConstructionTutorial::TutorialState> {
 public:
  using State = FinishConstructionTutorial::TutorialState;
  TutorialType Type() const override { return TutorialType::FinishConstruction; }

 protected:
  HUDRegionFlags GetHUDRegionFlagsForState(State /*state*/) const override { return HUDRegionFlags::All(); }
  bool CanShowState(State /*state*/) const override { return CanShowOnIsland() && !IsPopupShowing(); }
  void ShowState(State state, AdvisorPositionType advisorPosition) override;
};

class BuildRoadTutorialView final : public TutorialView<BuildRoadTutorial, BuildRoadTutorial::TutorialState> {
 public:
  using State = BuildRoadTutorial::TutorialState;
  TutorialType Type() const override { return TutorialType::BuildRoad; }
  void Deinitialize(bool isDestroyed) override;

 protected:
  void Initialize(BuildRoadTutorial& tutorial, const TutorialViewDependencies& dependencies) override;
  HUDRegionFlags GetHUDRegionFlagsForState(State /*state*/) const override {
    return ~HUDRegionFlags{HUDRegionType::ShopButton, HUDRegionType::RoadsButton};
  }
  // The roads button and the toolbar's apply button sit at the right, where the advisor would hide them.
  AdvisorPositionType GetAdvisorPositionForState(State /*state*/) const override { return AdvisorPositionType::Left; }
  bool CanShowState(State state) const override;
  void ShowState(State state, AdvisorPositionType advisorPosition) override;
  void OnPopupShown(Popup& popup) override;

 private:
  RoadSelectionPopup* TopRoadSelectionPopup() const;

  engine::ObjectRef<HUDRoadsButton> _roadsButton;
  engine::ObjectRef<RoadSelectionPopup> _roadSelectionPopup;
};

}  // namespace isle
