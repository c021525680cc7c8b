// The currency conversion's introduction once it unlocks: a text, the hand on a commercial building
// that is free to convert and has a road, then its popup's offers explained.
#pragma once

#include <cstdint>

#include "src/buildings/kinds/commercial_building.h"
#include "src/grid/island/island.h"
#include "src/tutorials/model/kinds/building_tutorial.h"

namespace isle {

enum class CurrencyConversionTutorialState : std::int32_t { None = 0, IntroText = 1, OpenBuilding = 2, ShowButtons = 3 };

class CurrencyConversionTutorial final
    : public BuildingTutorial<TutorialProperties, CurrencyConversionTutorialState, CommercialBuilding> {
  using Base = BuildingTutorial<TutorialProperties, CurrencyConversionTutorialState, CommercialBuilding>;

 public:
  using TutorialState = CurrencyConversionTutorialState;

  CurrencyConversionTutorial(const TutorialManager::GetTutorialStorage& storage, TutorialManager& manager,
                             const TutorialDependencies& dependencies);

  void Begin() override;
  // The player tapped a text's continue button.
  void TextDismissed();

 protected:
  bool HasMetHardStartRequirements() const override;
  bool CanInteractWithBuildings() const override { return CurrentState() == TutorialState::OpenBuilding; }
  bool BuildingPredicate(const CommercialBuilding& building) const override;
  void OnPopupOpened(const PopupManager::RequestPtr& request) override;
  void OnPopupClosed(const PopupManager::RequestPtr& request, bool instant) override;
};

}  // namespace isle
