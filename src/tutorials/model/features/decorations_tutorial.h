// The decorations' introduction for a player who has built enough but no decoration: a text, the hand
// on the shop button, the shop's decorations tab, then three texts over its list.
#pragma once

#include <cstdint>

#include "src/grid/island/island.h"
#include "src/tutorials/model/tutorial.h"

namespace isle {

enum class DecorationsTutorialState : std::int32_t {
  None = 0,
  IntroText = 1,
  OpenShop = 2,
  SelectTab = 3,
  YouCanBuildThemText = 4,
  TheyAreCheapText = 5,
  OutroText = 6,
};

class DecorationsTutorial final : public Tutorial<BuildingsBuiltTutorialProperties, DecorationsTutorialState, Island> {
  using Base = Tutorial<BuildingsBuiltTutorialProperties, DecorationsTutorialState, Island>;

 public:
  using TutorialState = DecorationsTutorialState;

  DecorationsTutorial(const TutorialManager::GetTutorialStorage& storage, TutorialManager& manager,
                      const TutorialDependencies& dependencies);

  void Begin() override;
  // The player tapped a text's continue button.
  void TextDismissed();
  // The shop shows another tab than the decorations', or the decorations'.
  void ShopPopupWrongTabOpened() { SetCurrentState(TutorialState::SelectTab); }
  void ShopPopupCorrectTabOpened() { SetCurrentState(TutorialState::YouCanBuildThemText); }

 protected:
  bool HasMetSoftStartRequirements() const override;
  void OnIslandOpened(Island& /*island*/) override {}
  void OnIslandClosed(Island& /*island*/) override {}
  void OnPopupClosed(const PopupManager::RequestPtr& request, bool instant) override;
};

}  // namespace isle
