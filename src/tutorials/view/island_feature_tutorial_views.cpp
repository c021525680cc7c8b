#include "src/tutorials/view/island_feature_tutorial_views.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/buildings/expansion_chests/expansion_sign.h"
#include "src/buildings/kinds/commercial_building.h"
#include "src/grid/expansions/buy_expansion_popup_request.h"
#include "src/grid/expansions/expansion_block.h"
#include "src/gui/hud/hud_buttons.h"
#include "src/gui/hud/hud_view.h"
#include "src/popups/building_popup/building_popup.h"
#include "src/popups/building_popup/building_popup_conversion_contents.h"
#include "src/popups/building_popup/building_popup_request.h"
#include "src/popups/building_warehouse_popup/building_warehouse_popup.h"
#include "src/popups/building_warehouse_popup/building_warehouse_popup_request.h"
#include "src/popups/buy_expansion_popup/buy_expansion_popup.h"
#include "src/services/localization/localization.h"
#include "src/tutorials/view/tutorial_island_guide.h"

namespace isle {

namespace {

engine::RectTransform* RectOf(const engine::Component* component) {
  return component != nullptr ? component->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
}

void Spot(const TutorialViewDependencies& dependencies, engine::RectTransform* rect, bool point = true) {
  if (rect == nullptr) return;
  if (TutorialMask* mask = dependencies.TutorialMask) mask->Show(TutorialTarget::OnUI(*rect), true);
  if (TutorialPointer* pointer = dependencies.TutorialPointer; point && pointer != nullptr) {
    pointer->Show(TutorialTarget::OnUI(*rect), 0, 60);
  }
}

template <class TPopup>
TPopup* TopPopupOf(PopupManagerView* popups) {
  return popups != nullptr ? dynamic_cast<TPopup*>(popups->TopPopup()) : nullptr;
}

template <class TPopup>
TPopup* PopupOfType(PopupManagerView* popups, std::string_view type) {
  return popups != nullptr ? dynamic_cast<TPopup*>(popups->GetPopup(std::string(type))) : nullptr;
}

HUDWarehouseButton* WarehouseButtonOf(const TutorialViewDependencies& dependencies) {
  return dependencies.HUDView != nullptr ? dependencies.HUDView->Objects().warehouseButton : nullptr;
}

}  // namespace

// ---- the small warehouse introduction

void WarehouseTutorialView::Initialize(WarehouseTutorial& tutorial, const TutorialViewDependencies& dependencies) {
  _warehouseButton = WarehouseButtonOf(dependencies);
  if (HUDWarehouseButton* button = _warehouseButton.get()) button->SetFirstTimeBadgeShown(true);
  _buildingWarehousePopup =
      PopupOfType<BuildingWarehousePopup>(dependencies.PopupManagerView, BuildingWarehousePopupRequest::PopupTypeName);
  if (BuildingWarehousePopup* popup = _buildingWarehousePopup.get()) popup->SetActiveTab(BuildingWarehouseTab::Rewarded);
  TutorialView::Initialize(tutorial, dependencies);
}

void WarehouseTutorialView::Deinitialize(bool isDestroyed) {
  if (HUDWarehouseButton* button = _warehouseButton.get(); !isDestroyed && button != nullptr) {
    button->SetFirstTimeBadgeShown(false);
  }
  _warehouseButton = nullptr;
  _buildingWarehousePopup = nullptr;
  TutorialView::Deinitialize(isDestroyed);
}

bool WarehouseTutorialView::CanShowState(State /*state*/) const {
  return CanShowOnIsland() && !IsPopupShowing();
}

void WarehouseTutorialView::ShowState(State state, AdvisorPositionType advisorPosition) {
  if (state != State::OpenDialog) return;
  Spot(Dependencies(), RectOf(_warehouseButton.get()));
  if (TutorialDialog* dialogs = Dependencies().TutorialDialog) {
    dialogs->ShowDialog(TutorialDialogRequest(advisorPosition, DialogPositionType::Top,
                                              Localization::Key("tutorial.buildingwarehouse_new_building"),
                                              CharacterType::Rudo));
  }
}

// ---- the big warehouse introduction

void BigWarehouseTutorialView::OnContinueClicked() {
  if (BigWarehouseTutorial* tutorial = Tutorial()) tutorial->TextDismissed();
}

void BigWarehouseTutorialView::Initialize(BigWarehouseTutorial& tutorial, const TutorialViewDependencies& dependencies) {
  _warehouseButton = WarehouseButtonOf(dependencies);
  _buildingPopup = PopupOfType<BuildingPopup>(dependencies.PopupManagerView, BuildingPopupRequest::PopupTypeName);
  _buildingWarehousePopup =
      PopupOfType<BuildingWarehousePopup>(dependencies.PopupManagerView, BuildingWarehousePopupRequest::PopupTypeName);
  if (BuildingWarehousePopup* popup = _buildingWarehousePopup.get()) popup->SetActiveTab(BuildingWarehouseTab::Stored);
  TutorialView::Initialize(tutorial, dependencies);
}

BuildingPopup* BigWarehouseTutorialView::TopBuildingPopup() const {
  BuildingPopup* top = TopPopupOf<BuildingPopup>(PopupsView());
  return top != nullptr && top == _buildingPopup.get() ? top : nullptr;
}

BuildingWarehousePopup* BigWarehouseTutorialView::TopWarehousePopup() const {
  BuildingWarehousePopup* top = TopPopupOf<BuildingWarehousePopup>(PopupsView());
  return top != nullptr && top == _buildingWarehousePopup.get() ? top : nullptr;
}

bool BigWarehouseTutorialView::CanShowState(State state) const {
  if (!CanShowOnIsland()) return false;
  switch (state) {
    case State::IntroText1:
    case State::IntroText2:
    case State::OpenBuilding:
    case State::OpenWarehouse:
      return !IsPopupShowing();
    case State::WarehouseOpened1:
    case State::WarehouseOpened2:
    case State::FinishText:
      return TopWarehousePopup() != nullptr;
    case State::BuildingOpened:
      return TopBuildingPopup() != nullptr;
    default:
      return false;
  }
}

void BigWarehouseTutorialView::ShowState(State state, AdvisorPositionType advisorPosition) {
  const TutorialViewDependencies& dependencies = Dependencies();
  TutorialDialog* dialogs = dependencies.TutorialDialog;
  auto text = [&](std::string_view key, bool overlay) {
    if (dialogs == nullptr) return;
    dialogs->ShowDialog(TutorialDialogRequest(advisorPosition, DialogPositionType::Top, Localization::Key(key), CharacterType::Rudo)
                            .WithButton([this] { OnContinueClicked(); })
                            .SetOverlay(overlay));
  };
  switch (state) {
    case State::IntroText1: text("tutorial.warehouse_1", true); break;
    case State::IntroText2: text("tutorial.warehouse_2", true); break;
    case State::OpenBuilding: {
      BigWarehouseTutorial* tutorial = Tutorial();
      BaseIslandView* island = SubscribedIsland();
      if (tutorial == nullptr || tutorial->Building() == nullptr || island == nullptr) break;
      PointToGridArea(*island, tutorial->Building()->Area(), dependencies.TutorialMask, dependencies.TutorialPointer);
      ScrollToGridArea(*island, tutorial->Building()->Area(), TutorialZoom::Max);
      break;
    }
    case State::BuildingOpened:
      if (BuildingPopup* popup = TopBuildingPopup()) Spot(dependencies, popup->WarehouseButtonTutorialMask());
      text("tutorial.warehouse_3", false);
      break;
    case State::OpenWarehouse: Spot(dependencies, RectOf(_warehouseButton.get())); break;
    case State::WarehouseOpened1: text("tutorial.warehouse_4", true); break;
    case State::WarehouseOpened2:
      if (BuildingWarehousePopup* popup = TopWarehousePopup()) {
        if (BuildingWarehouseItemView* slot = popup->ScrollToBuyExtraSlotElement()) Spot(dependencies, slot->TutorialMaskTransform());
      }
      text("tutorial.warehouse_5", false);
      break;
    case State::FinishText: text("tutorial.warehouse_6", false); break;
    default: break;
  }
}

// ---- the expansion introduction

void ExpansionTutorialView::OnContinueClicked() {
  if (ExpansionTutorial* tutorial = Tutorial()) tutorial->TextDismissed();
}

void ExpansionTutorialView::Initialize(ExpansionTutorial& tutorial, const TutorialViewDependencies& dependencies) {
  _buyExpansionPopup = PopupOfType<BuyExpansionPopup>(dependencies.PopupManagerView, BuyExpansionPopupRequest::PopupTypeName);
  TutorialView::Initialize(tutorial, dependencies);
}

BuyExpansionPopup* ExpansionTutorialView::TopBuyExpansionPopup() const {
  BuyExpansionPopup* top = TopPopupOf<BuyExpansionPopup>(PopupsView());
  return top != nullptr && top == _buyExpansionPopup.get() ? top : nullptr;
}

bool ExpansionTutorialView::CanShowState(State state) const {
  const ExpansionTutorial* tutorial = Tutorial();
  if (!CanShowOnIsland() || tutorial == nullptr || tutorial->ExpansionBlock() == nullptr) return false;
  switch (state) {
    case State::IntroText1:
    case State::IntroText2:
    case State::IntroText3:
    case State::IntroText4:
    case State::OpenExpansion:
    case State::FinishText:
      return !IsPopupShowing();
    case State::BuyExpansion:
      return TopBuyExpansionPopup() != nullptr;
    default:
      return false;
  }
}

void ExpansionTutorialView::ShowState(State state, AdvisorPositionType advisorPosition) {
  const TutorialViewDependencies& dependencies = Dependencies();
  auto text = [&](std::string_view key) {
    if (TutorialDialog* dialogs = dependencies.TutorialDialog) {
      dialogs->ShowDialog(TutorialDialogRequest(advisorPosition, DialogPositionType::Top, Localization::Key(key), CharacterType::Rudo)
                              .WithButton([this] { OnContinueClicked(); })
                              .SetOverlay(true));
    }
  };
  switch (state) {
    case State::IntroText1: text("tutorial.expansion_1"); break;
    case State::IntroText2: text("tutorial.expansion_2"); break;
    case State::IntroText3: text("tutorial.show_you"); break;
    case State::IntroText4: text("tutorial.expansion_3"); break;
    case State::OpenExpansion: {
      ExpansionSign* sign = Tutorial()->ExpansionBlock()->BuySign();
      BaseIslandView* island = SubscribedIsland();
      if (sign == nullptr || island == nullptr) break;
      PointToGridArea(*island, sign->Area(), dependencies.TutorialMask, dependencies.TutorialPointer);
      ScrollToGridArea(*island, sign->Area(), TutorialZoom::Center);
      break;
    }
    case State::BuyExpansion:
      if (BuyExpansionPopup* popup = TopBuyExpansionPopup()) Spot(dependencies, popup->BuyWithGoldMaskTransform());
      break;
    case State::FinishText: text("tutorial.well_done"); break;
    default: break;
  }
}

// ---- the currency conversion introduction

void CurrencyConversionTutorialView::OnContinueClicked() {
  if (CurrencyConversionTutorial* tutorial = Tutorial()) tutorial->TextDismissed();
}

void CurrencyConversionTutorialView::Initialize(CurrencyConversionTutorial& tutorial,
                                                const TutorialViewDependencies& dependencies) {
  _buildingPopup = PopupOfType<BuildingPopup>(dependencies.PopupManagerView, BuildingPopupRequest::PopupTypeName);
  TutorialView::Initialize(tutorial, dependencies);
}

BuildingPopup* CurrencyConversionTutorialView::TopCommercialBuildingPopup() const {
  BuildingPopup* top = TopPopupOf<BuildingPopup>(PopupsView());
  if (top == nullptr || top != _buildingPopup.get()) return nullptr;
  return dynamic_cast<const CommercialBuilding*>(top->Building()) != nullptr ? top : nullptr;
}

bool CurrencyConversionTutorialView::CanShowState(State state) const {
  if (!CanShowOnIsland()) return false;
  switch (state) {
    case State::IntroText:
    case State::OpenBuilding:
      return !IsPopupShowing();
    case State::ShowButtons:
      return TopCommercialBuildingPopup() != nullptr;
    default:
      return false;
  }
}

void CurrencyConversionTutorialView::ShowState(State state, AdvisorPositionType advisorPosition) {
  const TutorialViewDependencies& dependencies = Dependencies();
  TutorialDialog* dialogs = dependencies.TutorialDialog;
  auto dialog = [&](std::string_view key, DialogPositionType position) {
    return TutorialDialogRequest(advisorPosition, position, Localization::Key(key), CharacterType::Rudo);
  };
  switch (state) {
    case State::IntroText:
      if (dialogs != nullptr) {
        dialogs->ShowDialog(dialog("tutorial_currency_conversion_unlocked", DialogPositionType::Top)
                                .WithButton([this] { OnContinueClicked(); })
                                .SetOverlay(true));
      }
      break;
    case State::OpenBuilding: {
      CommercialBuilding* building = Tutorial()->Building();
      BaseIslandView* island = SubscribedIsland();
      if (building != nullptr && island != nullptr) {
        PointToGridArea(*island, building->Area(), dependencies.TutorialMask, dependencies.TutorialPointer);
        ScrollToGridArea(*island, building->Area(), TutorialZoom::Max);
      }
      if (dialogs != nullptr) dialogs->ShowDialog(dialog("tutorial_currency_conversion_click_building", DialogPositionType::Bottom));
      break;
    }
    case State::ShowButtons: {
      BuildingPopup* popup = TopCommercialBuildingPopup();
      BuildingPopupCurrencyConversionsContent* content = popup != nullptr ? popup->CurrencyConversionsContent() : nullptr;
      if (content != nullptr) Spot(dependencies, content->CurrencyConversionsTutorialMask(), false);
      if (dialogs != nullptr) {
        dialogs->ShowDialog(dialog("tutorial_currency_conversion_popup_explanation", DialogPositionType::Top)
                                .WithButton([this] { OnContinueClicked(); }));
      }
      break;
    }
    default: break;
  }
}

}  // namespace isle
