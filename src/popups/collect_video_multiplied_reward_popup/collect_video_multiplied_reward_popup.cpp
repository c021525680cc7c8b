/*
 * Runs one showing of a reward that a video can multiply, from open to close. OnPopupOpen takes
 * the reward and the collect action from the request, sets up the views and listens for the
 * multiplied event. That event, or a reward already multiplied on opening, swaps the buttons and
 * starts a coroutine that counts the amount up. A collect press starts a second coroutine that
 * plays the celebration, runs the action and asks for the popup to close. Closing stops both
 * coroutines and drops the reward pointer, so that the popup can be opened again with another
 * request.
 */
#include "src/popups/collect_video_multiplied_reward_popup/collect_video_multiplied_reward_popup.h"
#include "src/core/ads/base_ads_manager.h"

#include "engine/core/custom_yield_instruction.h"
#include "engine/core/game_object.h"
#include "src/citylife/audio/audio_manager.h"
#include "src/economy/currencies/reward/video_multiplied_reward.h"
#include "src/foundations/tweener/tweener.h"
#include "src/gui/currency_views/currency_views.h"
#include "src/gui/purchase_buttons/purchase_buttons.h"
#include "src/popups/collect_video_multiplied_reward_popup/collect_video_multiplied_reward_popup_request.h"

namespace isle {

void CollectVideoMultipliedRewardPopup::OnPopupOpen(const std::shared_ptr<PopupRequest>& request) {
  ToggleableInteractionPopup::OnPopupOpen(request);
  auto typed = GetRequest<CollectVideoMultipliedRewardPopupRequest>();
  // This is a plain pointer to an object reached through the request, so Unsubscribe clears it on
  // close and on destroy.
  _videoMultipliedReward = &typed->VideoMultipliedReward();
  _onCollect = typed->OnCollect();
  _collecting = false;
  if (_parts.closeButton != nullptr) _parts.closeButton->SetActive(request->Dismissable() != PopupDismissableType::None);
  if (_parts.watchVideoButton != nullptr && GetPopupManager() != nullptr) {
    // Ends the guard of any earlier showing before a new one is taken, so an old callback cannot
    // act on the reward of this one.
    _shownLifetime.Cancel();
    _parts.watchVideoButton->Initialize(_videoMultipliedReward->VideoAdsManager(), *GetPopupManager(),
                                        [this, guard = _shownLifetime.guard()] { return guard && OnMultiplyClicked(); });
    _parts.watchVideoButton->Show();
  }
  if (_parts.currencyViews != nullptr) {
    // Both sides start with the base amount; the higher one appears only when DoubleRewardRoutine
    // sets it.
    _parts.currencyViews->Initialize(_videoMultipliedReward->DividedCurrency(), _videoMultipliedReward->DividedCurrency());
  }
  UpdateLook();
  if (_parts.multiplierBadge != nullptr) _parts.multiplierBadge->Hide();
  // A reward multiplied before the popup opened is handled here, because the event is only
  // subscribed to on the next line.
  if (_videoMultipliedReward->IsMultiplied()) StartDoubleReward();
  _multipliedHandle = _videoMultipliedReward->RewardMultipliedEvent.Add([this] { OnRewardMultiplied(); });
}

// Starts the video and returns the outcome to the button. The look does not change here but in
// OnRewardMultiplied, when the reward reports it.
bool CollectVideoMultipliedRewardPopup::OnMultiplyClicked() {
  return _videoMultipliedReward != nullptr && _videoMultipliedReward->MultiplyWithVideo();
}

// The video offer with its small collect button and the big collect button exclude each other.
// Without a reward the look is that of one not multiplied.
void CollectVideoMultipliedRewardPopup::UpdateLook() {
  const bool multiplied = _videoMultipliedReward != nullptr && _videoMultipliedReward->IsMultiplied();
  if (_parts.watchVideoGroup != nullptr) _parts.watchVideoGroup->SetActive(!multiplied);
  if (_parts.smallCollectButton != nullptr) _parts.smallCollectButton->SetActive(!multiplied);
  if (_parts.bigCollectButton != nullptr) _parts.bigCollectButton->SetActive(multiplied);
}

void CollectVideoMultipliedRewardPopup::OnRewardMultiplied() {
  UpdateLook();
  // A count already under way is left alone, so a repeated event cannot start a second one over
  // it.
  if (!_doubleRewardRunning) StartDoubleReward();
}

void CollectVideoMultipliedRewardPopup::StartDoubleReward() {
  // On an inactive object the count is skipped altogether; the buttons are still right, as both
  // callers run UpdateLook first.
  if (_videoMultipliedReward == nullptr || !gameObject()->activeInHierarchy()) return;
  _doubleRewardRunning = true;
  // The amounts are copied into the coroutine, so it counts between the same two numbers
  // throughout. A base of 50 doubled passes 50 and 100.
  _doubleRewardAnimationRoutine = StartCoroutine(DoubleRewardRoutine(_videoMultipliedReward->DividedCurrency().Value(),
                                                                     _videoMultipliedReward->Currency().Value()));
}

engine::Routine CollectVideoMultipliedRewardPopup::DoubleRewardRoutine(std::int64_t startingValue,
                                                                       std::int64_t doubledValue) {
  UpdateLook();
  co_yield engine::WaitForSeconds(0.2f);
  AnimatedCurrencyAmountView* counting = nullptr;
  if (_parts.currencyViews != nullptr) {
    if (CurrencyView* old = _parts.currencyViews->OldCurrencyView()) {
      if (auto* amount = old->GetCurrencyComponent<CurrencyAmountView>()) amount->SetAmount(startingValue);
    }
    if (CurrencyView* shown = _parts.currencyViews->NewCurrencyView()) {
      // The animated view is preferred and is waited for below. A plain amount view shows the
      // final number at once, and the routine goes on without that wait.
      counting = shown->GetCurrencyComponent<AnimatedCurrencyAmountView>();
      if (counting != nullptr) {
        counting->SetAmount(doubledValue);
      } else if (auto* amount = shown->GetCurrencyComponent<CurrencyAmountView>()) {
        amount->SetAmount(doubledValue);
      }
    }
  }
  if (counting != nullptr) co_yield engine::WaitWhile([counting] { return counting->IsAnimating(); });
  if (_parts.collectTweener != nullptr) {
    // Resetting first makes the punch play from its beginning even if an earlier one is still
    // running.
    _parts.collectTweener->StopAndReset(false);
    _parts.collectTweener->Play();
  }
  co_yield engine::WaitForSeconds(0.2f);
  // The reward is checked again because time has passed in the waits above and Unsubscribe may
  // have cleared it.
  if (_parts.multiplierBadge != nullptr && _videoMultipliedReward != nullptr) {
    _parts.multiplierBadge->ShowMultiplier(_videoMultipliedReward->Multiplier(), true);
  }
  _doubleRewardAnimationRoutine = {};
  _doubleRewardRunning = false;
}

void CollectVideoMultipliedRewardPopup::OnCollectClicked() {
  // Both collect buttons end up here. The flag stays set until the next opening, so a second press
  // during the celebration does nothing.
  if (!Interactable() || _collecting || !IsOpen()) return;
  SetInteractable(false);
  _collecting = true;
  _collectAnimationRoutine = StartCoroutine(CollectRoutine());
}

engine::Routine CollectVideoMultipliedRewardPopup::CollectRoutine() {
  AudioManager::PlayClip(Clip::QuestComplete, 1, 0);
  Tweener* tweener = _parts.collectTweener;
  if (tweener != nullptr) {
    tweener->StopAndReset(false);
    tweener->Play();
    co_yield engine::WaitWhile([tweener] { return tweener->IsPlaying(); });
  }
  co_yield engine::WaitForSeconds(0.5f);
  // The action and the routine handle are cleared before the action runs. It can therefore run
  // only once, and if it closes the popup itself, OnPopupClosed finds no handle and does not try
  // to stop the coroutine it is being called from.
  std::function<void()> onCollect = std::move(_onCollect);
  _onCollect = nullptr;
  _collectAnimationRoutine = {};
  if (onCollect) onCollect();
  ClosePopupRequest(!CanPlayCloseAnimation());
}

// Can be called repeatedly, as happens when a close is followed by a destroy: a handle of 0 means
// nothing is subscribed. The event is reached through the reward, so the handler has to be removed
// before the pointer is cleared.
void CollectVideoMultipliedRewardPopup::Unsubscribe() {
  if (_videoMultipliedReward != nullptr && _multipliedHandle != 0) {
    _videoMultipliedReward->RewardMultipliedEvent.Remove(_multipliedHandle);
  }
  _multipliedHandle = 0;
  _videoMultipliedReward = nullptr;
}

void CollectVideoMultipliedRewardPopup::OnPopupClosed() {
  // The coroutines are stopped first, so neither can show the badge or restart the tweener after
  // the views below are reset.
  if (_doubleRewardAnimationRoutine.IsValid()) StopCoroutine(_doubleRewardAnimationRoutine);
  if (_collectAnimationRoutine.IsValid()) StopCoroutine(_collectAnimationRoutine);
  _doubleRewardAnimationRoutine = {};
  _collectAnimationRoutine = {};
  _doubleRewardRunning = false;
  if (_parts.multiplierBadge != nullptr) _parts.multiplierBadge->Hide();
  if (_parts.currencyViews != nullptr) {
    if (CurrencyView* shown = _parts.currencyViews->NewCurrencyView()) {
      if (auto* counting = shown->GetCurrencyComponent<AnimatedCurrencyAmountView>()) counting->StopAnimating();
    }
  }
  if (_parts.watchVideoButton != nullptr) {
    _parts.watchVideoButton->Hide();
    _parts.watchVideoButton->Deinitialize();
  }
  _shownLifetime.Cancel();
  Unsubscribe();
  // If the close comes before CollectRoutine has taken the action, the action is dropped without
  // being run.
  _onCollect = nullptr;
  ToggleableInteractionPopup::OnPopupClosed();
}

// Covers a destroy without a close before it. It lets go of the callbacks and the subscription but
// leaves the child views alone.
void CollectVideoMultipliedRewardPopup::OnDestroy() {
  _shownLifetime.Cancel();
  Unsubscribe();
  _onCollect = nullptr;
  ToggleableInteractionPopup::OnDestroy();
}

}  // namespace isle
