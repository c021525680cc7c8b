// The wheel of fortune's introduction once it unlocks: point at its button, explain the wheel in its
// popup and give the price of one normal spin (once, even across restarts), then let the player spin
// and close the popup.
#pragma once

#include <cstdint>
#include <string_view>

#include "src/grid/island/island.h"
#include "src/tutorials/model/tutorial.h"

namespace isle {

enum class WheelofFortuneTutorialState : std::int32_t {
  None = 0,
  OpenPopup = 1,
  Explanation = 2,
  TimeToSpin = 3,
  ClosePopup = 4,
};

class WheelofFortuneTutorial final : public Tutorial<TutorialProperties, WheelofFortuneTutorialState, Island> {
 public:
  using TutorialState = WheelofFortuneTutorialState;
  static constexpr std::string_view HasProvidedCurrenciesKey = "HasProvidedCurrencies";

  WheelofFortuneTutorial(const TutorialManager::GetTutorialStorage& storage, TutorialManager& manager,
                         const TutorialDependencies& dependencies);

  void Begin() override;
  // The player tapped the explanation's button.
  void TextDismissed();
  bool HasProvidedCurrencies() const { return _hasProvidedCurrencies; }

 protected:
  bool HasMetSoftStartRequirements() const override;
  void Deinitialize() override;
  void OnIslandOpened(Island& /*island*/) override {}
  void OnIslandClosed(Island& /*island*/) override {}
  void OnPopupOpened(const PopupManager::RequestPtr& request) override;
  void OnPopupClosed(const PopupManager::RequestPtr& request, bool instant) override;
  void Serialize(StorageDictionary& storage) const override;

 private:
  void OnSpin(std::int32_t index);

  bool _hasProvidedCurrencies = false;
  engine::EventHandle _spinHandle = 0;
};

}  // namespace isle
