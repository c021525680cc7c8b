/*
 * Leads the player from the wheel's button through an explanation to a spin, and finishes when the
 * popup is closed after it. Popup events, the explanation's button and the wheel's SpinEvent each
 * set the state. The gift of one spin hangs on a saved flag, read in the constructor and written
 * in Serialize, rather than on the state, because the explanation can be shown many times.
 */
#include "src/tutorials/model/features/wheel_of_fortune_tutorial.h"

#include <memory>

#include "src/core/wallet/balance.h"
#include "src/economy/currencies/flying_currencies_data.h"
#include "src/economy/xp_levels/xp_level_unlockable_feature_manager.h"
#include "src/tutorials/model/tutorial_properties.h"
#include "src/wheel_of_fortune/model/wheel_of_fortune.h"
#include "src/wheel_of_fortune/model/wheel_of_fortune_popup_request.h"

namespace isle {

// The flag defaults to false when storage holds no value, so a new player is still due the gift.
WheelofFortuneTutorial::WheelofFortuneTutorial(const TutorialManager::GetTutorialStorage& storage,
                                               TutorialManager& manager, const TutorialDependencies& dependencies)
    : Tutorial(storage, TutorialType::WheelOfFortune,
               *dependencies.TutorialManagerProperties->ForTutorial(TutorialType::WheelOfFortune), manager,
               dependencies),
      _hasProvidedCurrencies(storage(TutorialType::WheelOfFortune).Get<bool>(HasProvidedCurrenciesKey, false)) {}

bool WheelofFortuneTutorial::HasMetSoftStartRequirements() const {
  const WheelOfFortune* wheel = Dependencies().WheelOfFortune;
  return Tutorial::HasMetSoftStartRequirements() && wheel != nullptr &&
         wheel->UnlockableFeatureLevelRequirement().IsUnlocked();
}

void WheelofFortuneTutorial::Begin() {
  Tutorial::Begin();
  if (!IsRunning()) return;
  if (WheelOfFortune* wheel = Dependencies().WheelOfFortune) {
    // The callback captures this, so Deinitialize must remove it before the tutorial goes away.
    _spinHandle = wheel->SpinEvent.Add([this](std::int32_t index) { OnSpin(index); });
  }
  SetCurrentState(TutorialState::OpenPopup);
}

void WheelofFortuneTutorial::Deinitialize() {
  if (_spinHandle != 0 && Dependencies().WheelOfFortune != nullptr) {
    Dependencies().WheelOfFortune->SpinEvent.Remove(_spinHandle);
  }
  _spinHandle = 0;
  Tutorial::Deinitialize();
}

void WheelofFortuneTutorial::TextDismissed() {
  WheelOfFortune* wheel = Dependencies().WheelOfFortune;
  // Without a wheel or a balance the flag stays false, so the gift remains due for a later tap;
  // the step moves on either way.
  if (!_hasProvidedCurrencies && wheel != nullptr && Dependencies().Balance != nullptr) {
    // Marked first, so that no answer to the earning can give it twice.
    _hasProvidedCurrencies = true;
    // The full price is given whatever the player already holds, unlike the upgrade tutorial,
    // which pays only what is missing.
    Dependencies().Balance->EarnCurrencies(wheel->NormalCost(), CurrenciesEarnedReason::TutorialGift,
                                           FlyingCurrenciesData(nullptr, 1, engine::Decimal::One));
  }
  SetCurrentState(TutorialState::TimeToSpin);
}

void WheelofFortuneTutorial::OnPopupOpened(const PopupManager::RequestPtr& request) {
  Tutorial::OnPopupOpened(request);
  if (dynamic_cast<const WheelOfFortunePopupRequest*>(request.get()) != nullptr) {
    // Reopening the popup shows the explanation again, but the flag keeps its button from paying a
    // second time.
    SetCurrentState(TutorialState::Explanation);
  }
}

void WheelofFortuneTutorial::OnPopupClosed(const PopupManager::RequestPtr& request, bool instant) {
  if (dynamic_cast<const WheelOfFortunePopupRequest*>(request.get()) != nullptr) {
    // ClosePopup is set only by a spin, so closing the popup without spinning returns to the
    // button.
    if (CurrentState() == TutorialState::ClosePopup) {
      Finish();
    } else {
      SetCurrentState(TutorialState::OpenPopup);
    }
  }
  Tutorial::OnPopupClosed(request, instant);
}

void WheelofFortuneTutorial::OnSpin(std::int32_t /*index*/) { SetCurrentState(TutorialState::ClosePopup); }

void WheelofFortuneTutorial::Serialize(StorageDictionary& storage) const {
  Tutorial::Serialize(storage);
  // Saved under the key the constructor reads, so a restart between the gift and the spin does not
  // pay again.
  storage.Set(HasProvidedCurrenciesKey, _hasProvidedCurrencies);
}

}  // namespace isle
