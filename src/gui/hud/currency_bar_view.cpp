/*
 * Counts the wallet's numbers up and down on screen and walks the level bar through the levels
 * gained. A currency bar takes a loss, or a gain without icons, straight into _endValue, holds a
 * gain with icons back until they land, and tweens the shown number towards _endValue. The level
 * bar goes round a loop of fill, celebration and popup until the shown level has caught up with
 * the model. _progressTweening, _celebrationLeft and _isWaitingForPopup mark the step in progress,
 * and UpdateTweening leaves a running step alone. Initialize subscribes the bars to the model, and
 * Deinitialize must run before that model goes away.
 */
#include "src/gui/hud/currency_bar_view.h"

#include "src/economy/one_time_offer/one_time_offer.h"
#include "src/economy/one_time_offer/one_time_offer_popup_request.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "src/gui/hud/level_extra_xp_event_view.h"
#include "src/liveops/views/live_ops_event_ui_element.h"
#include "src/citylife/audio/audio_manager.h"
#include "src/core/wallet/balance.h"
#include "src/economy/currencies/currencies.h"
#include "src/economy/xp_levels/popup/level_up_popup_request.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/foundations/utilities/lumo_utilities.h"
#include "src/gui/currency_views/currency_views.h"
#include "src/gui/hud/currency_animation_target.h"
#include "src/gui/hud/flying_object_data.h"
#include "src/gui/input/input_disable_request_handler.h"
#include "src/gui/level_views/level_views.h"
#include "src/gui/number_texts/number_text_view.h"
#include "src/gui/text/lumo_text.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/popup_manager/popup_sequence.h"
#include "src/popups/shop_popup/shop_popup_request.h"
#include "src/services/localization/localization.h"

namespace isle {

namespace {

// Cuts off the fraction that a running tween produces: 10.9 is still shown as 10, and 11 appears
// only once the value has reached it.
std::int64_t WholePart(const engine::Decimal& value) {
  return LumoUtilities::ToLongSafe(engine::Decimal::Truncate(value));
}

}  // namespace

// Starts from the wallet's present value without a tween. Deinitialize runs first, so that a
// second call replaces the old subscriptions; with both in place each change would be counted
// twice.
void CurrencyBarView::Initialize(Balance& balance, PopupManager& popupManager) {
  Deinitialize();
  _balance = &balance;
  _popupManager = &popupManager;
  if (_objects.currencyIconView != nullptr) _objects.currencyIconView->Initialize(_objects.currencyType);
  _endValue = engine::Decimal(balance.GetValue(_objects.currencyType));
  // Icons already in the air were counted in the wallet read above.
  _awaitedFlyingValue = 0;
  SetValue(_endValue);
  _balanceHandle = balance.BalanceChangedEvent.Add(
      [this](const Currencies& oldBalance, const Currencies& newBalance, const FlyingCurrenciesData& data) {
        OnBalanceChanged(oldBalance, newBalance, data);
      });
  if (_objects.currencyAnimationTarget != nullptr) {
    _targetHandle = _objects.currencyAnimationTarget->FlyingCurrencyFinishedPlayingEvent.Add(
        [this](const FlyingObjectData& data) { OnFlyingCurrencyFinished(data); });
  }
}

// May run repeatedly, since Initialize and OnDestroy both call it: cleared pointers and handles
// leave a repeat with nothing to unsubscribe.
void CurrencyBarView::Deinitialize() {
  if (_objects.currencyAnimationTarget != nullptr && _targetHandle != 0) {
    _objects.currencyAnimationTarget->FlyingCurrencyFinishedPlayingEvent.Remove(_targetHandle);
  }
  _targetHandle = 0;
  if (_objects.numberTweener != nullptr) _objects.numberTweener->StopTweening();
  if (_balance != nullptr) _balance->BalanceChangedEvent.Remove(_balanceHandle);
  _balanceHandle = 0;
  _balance = nullptr;
  _popupManager = nullptr;
}

// The label stops at 0 while _currentValue keeps its sign, because _endValue can fall below zero
// for a while. With an empty wallet, a gain of 100 still in the air and 80 of it spent, _endValue
// is -80 and the label shows 0; once the 100 lands the bar ends at 20.
void CurrencyBarView::SetValue(const engine::Decimal& value) {
  _currentValue = value;
  if (_objects.currencyLabel != nullptr) {
    _objects.currencyLabel->SetLocalizedString(Localization::Integer(std::max<std::int64_t>(0, WholePart(value))));
  }
}

// Receives the steps of the tween. The tick depends on the whole number on the label growing, not
// on the step itself: 10.4 to 10.9 is silent, 10.9 to 11.2 ticks, and a jump from 11 to 15 ticks
// once. A falling number is silent.
void CurrencyBarView::OnSetValue(const engine::Decimal& value) {
  const std::int64_t shown = std::max<std::int64_t>(0, WholePart(_currentValue));
  const std::int64_t next = std::max<std::int64_t>(0, WholePart(value));
  if (_objects.playIncrementSfx && shown < next) {
    ++_tickCount;
    AudioManager::PlayClip(Clip::BarTick, 1);
  }
  SetValue(value);
}

// Works with the difference between the two wallet states, because the new total already includes
// gains whose icons are still flying. A loss is applied at once, even while such a gain is
// awaited.
void CurrencyBarView::OnBalanceChanged(const Currencies& oldBalance, const Currencies& newBalance,
                                       const FlyingCurrenciesData& data) {
  const std::int64_t delta = newBalance.GetValue(_objects.currencyType) - oldBalance.GetValue(_objects.currencyType);
  if (delta == 0) return;
  if (delta > 0 && data.AmountOfFlyingCurrencies >= 1) {  // the icons bring it
    _awaitedFlyingValue += delta;
    return;
  }
  _endValue += engine::Decimal(delta);
  Tween();
}

// With 100 awaited, an icon carrying 0 returns early and leaves the running count alone; one
// carrying 100 raises _endValue by 100 and leaves nothing awaited. One carrying 150 would still
// add only 100.
void CurrencyBarView::OnFlyingCurrencyFinished(const FlyingObjectData& data) {
  // Only what the bar has waited for: a gain paid before the bar was set up is in its start value.
  const std::int64_t landed = std::clamp<std::int64_t>(data.Value(), 0, _awaitedFlyingValue);
  if (landed == 0) return;
  _awaitedFlyingValue -= landed;
  _endValue += engine::Decimal(landed);
  Tween();
}

// Starts from the number now shown, so a change in the middle of a count carries on from there
// instead of jumping back. Without a tweener the bar goes straight to the end value and makes no
// tick.
void CurrencyBarView::Tween() {
  if (_objects.numberTweener == nullptr) {
    SetValue(_endValue);
    return;
  }
  _objects.numberTweener->StartTweening(_currentValue, _endValue,
                                        [this](const engine::Decimal& value) { OnSetValue(value); });
}

// A count that was still running when the bar was hidden is not resumed. SetValue is used rather
// than OnSetValue, so the jump to the end value is silent.
void CurrencyBarView::OnEnable() {
  if (_objects.numberTweener != nullptr && _objects.numberTweener->IsTweening()) {
    _objects.numberTweener->StopTweening();
    SetValue(_endValue);
  }
}

void CurrencyBarView::OnPlusClicked() {
  // Null before Initialize and after Deinitialize; a tap then does nothing.
  if (_popupManager == nullptr) return;
  _popupManager->RequestInActiveSequence(std::make_shared<ShopPopupRequest>(_objects.currencyType));
}

// Starts from the last rewarded level, not the level reached, so a level-up still owed its reward
// is played again. With level 6 reached and 5 rewarded, the label starts at 5 over an empty bar
// that fills towards 6; with both at 6 the bar takes the real progress without a tween.
void LevelBarView::Initialize(XPLevel& xpLevel, PopupManager& popupManager,
                              std::shared_ptr<InputDisableRequestHandler> inputDisableRequestHandler,
                              LiveOpsEventQuery* extraXpEventQuery) {
  Deinitialize();
  if (_objects.levelExtraXPEventView != nullptr && extraXpEventQuery != nullptr) {
    _objects.levelExtraXPEventView->Initialize(*extraXpEventQuery);
  }
  if (_objects.xpNeededTooltip != nullptr) _objects.xpNeededTooltip->Initialize(xpLevel, popupManager);
  _xpLevel = &xpLevel;
  _popupManager = &popupManager;
  _inputDisableRequestHandler = std::move(inputDisableRequestHandler);
  _currentlyShowingLevel = xpLevel.LastRewardedLevel();
  SetLevelLabel();
  if (_currentlyShowingLevel < xpLevel.Level()) {
    SetProgress(0);
    UpdateTweening();
  } else {
    SetProgress(xpLevel.LevelProgress());
  }
  // The match is by popup type, and a null request counts as some other popup. Other popups matter
  // as well: one of them may have held a level-up back, which is tried again when it closes.
  _popupClosedHandle = popupManager.PopupClosedEvent.Add([this](const PopupManager::RequestPtr& request, bool) {
    OnPopupClosed(request && request->PopupType() == PopupType(LevelUpPopupRequest::PopupTypeName));
  });
  if (_objects.numberTweener != nullptr) {
    _tweenFinishedHandle = _objects.numberTweener->FinishedTweeningEvent.Add([this] { OnProgressTweenFinished(); });
  }
  // If the model's level is already above the shown one when an icon leaves, the flow starts then,
  // and input is blocked before the icon has landed.
  if (_objects.currencyAnimationTarget != nullptr) {
    _targetStartedHandle = _objects.currencyAnimationTarget->FlyingCurrencyStartedPlayingEvent.Add(
        [this](const FlyingObjectData&) { TryStartLevelUpFlow(); });
    _targetFinishedHandle = _objects.currencyAnimationTarget->FlyingCurrencyFinishedPlayingEvent.Add(
        [this](const FlyingObjectData& data) {
          // Unlike a currency bar, this adds up nothing from the icons: the target is read from
          // the model, so the first icon to land can already bring the bar to its final progress.
          UpdateTweening();
          AudioManager::PlayClip(Clip::XpReceived, 1);
          if (_objects.levelExtraXPEventView != nullptr) _objects.levelExtraXPEventView->FlyingCurrencyFinishedPlaying(data);
          if (_objects.xpNeededTooltip != nullptr) _objects.xpNeededTooltip->UpdateVisuals();
        });
  }
}

void LevelBarView::Deinitialize() {
  if (_popupManager != nullptr) _popupManager->PopupClosedEvent.Remove(_popupClosedHandle);
  if (_objects.numberTweener != nullptr) {
    // Removed before StopTweening, so that stopping the tween cannot push the level flow on.
    _objects.numberTweener->FinishedTweeningEvent.Remove(_tweenFinishedHandle);
    _objects.numberTweener->StopTweening();
  }
  if (_objects.currencyAnimationTarget != nullptr) {
    _objects.currencyAnimationTarget->FlyingCurrencyStartedPlayingEvent.Remove(_targetStartedHandle);
    _objects.currencyAnimationTarget->FlyingCurrencyFinishedPlayingEvent.Remove(_targetFinishedHandle);
  }
  _popupClosedHandle = _tweenFinishedHandle = _targetStartedHandle = _targetFinishedHandle = 0;
  if (_objects.levelExtraXPEventView != nullptr) _objects.levelExtraXPEventView->Deinitialize();
  _popupManager = nullptr;
  // A flow cut short here still holds its input request, and without this release the island, the
  // world map and the HUD would stay blocked. It has to come before _isLevelingUp and the handler
  // are cleared below.
  if (_objects.showLevelup && _inputDisableRequestHandler && _isLevelingUp) {
    _inputDisableRequestHandler->RequestEnableInput(_inputDisableRequest);
  }
  _isLevelingUp = false;
  _inputDisableRequestHandler = nullptr;
  _xpLevel = nullptr;
}

void LevelBarView::SetProgress(float progress) {
  _currentProgress = std::clamp(progress, 0.0f, 1.0f);
  if (_objects.levelProgressBar != nullptr) _objects.levelProgressBar->SetFillAmount(_currentProgress);
}

void LevelBarView::SetLevelLabel() {
  if (_objects.levelLabel != nullptr) _objects.levelLabel->SetLocalizedString(Localization::Integer(_currentlyShowingLevel));
}

// Picks the next target: a full bar while the shown level is behind, otherwise the model's
// progress. With level 6 reached and 4 shown, the target is 1 for level 5, 1 again for level 6,
// and then the progress within level 6.
void LevelBarView::UpdateTweening() {
  if (_xpLevel == nullptr || _progressTweening || _celebrationLeft >= 0 || _isWaitingForPopup) return;
  if (_currentlyShowingLevel < _xpLevel->Level()) {
    TryStartLevelUpFlow();
    TweenProgressTo(1);
  } else {
    StopLevelUpFlow();
    TweenProgressTo(_xpLevel->LevelProgress());
  }
}

void LevelBarView::TweenProgressTo(float target) {
  if (_objects.numberTweener == nullptr) {
    SetProgress(target);
    OnProgressTweenFinished();
    return;
  }
  // Set before the tween starts, so that a finish reported from within StartTweening would still
  // clear it.
  _progressTweening = true;
  _objects.numberTweener->StartTweening(engine::Decimal::FromFloat(_currentProgress), engine::Decimal::FromFloat(target),
                                        [this](const engine::Decimal& value) {
                                          SetProgress(static_cast<float>(value.ToDouble()));
                                        });
}

// An open popup holds the flow back. The bar can still fill to 1 through UpdateTweening and rests
// there; when the popup closes, this method runs again and tweens from 1 to 1, and the end of that
// tween starts the celebration.
void LevelBarView::TryStartLevelUpFlow() {
  if (!_objects.showLevelup || _isLevelingUp || _xpLevel == nullptr || _popupManager == nullptr) return;
  if (_currentlyShowingLevel >= _xpLevel->Level() || _popupManager->IsShowingPopup()) return;
  SetIsLevelingUp(true);
  // Requested once per flow: _isLevelingUp guards both this call and the releases, so each request
  // is matched by one release.
  if (_inputDisableRequestHandler) _inputDisableRequestHandler->RequestDisableInput(_inputDisableRequest);
  if (!_progressTweening) TweenProgressTo(1);
}

// Turns a full bar into the next level. With 4 shown and 4 rewarded the label goes to 5; if the
// popup for 5 closes without a reward, the next round takes the greater of 5 and 4 and goes to 6.
void LevelBarView::OnProgressTweenFinished() {
  _progressTweening = false;
  // A tween that ended at 0.7, or a bar that filled up while a popup held the flow back, is not a
  // level gained and stops here.
  if (!_isLevelingUp || _xpLevel == nullptr || _currentProgress < 1.0f) return;
  SetProgress(0);
  // Normally the shown level is the last rewarded one; a popup that closed without rewarding must
  // not make the same level come round again.
  _currentlyShowingLevel = std::max(_currentlyShowingLevel, _xpLevel->LastRewardedLevel()) + 1;
  SetLevelLabel();
  AudioManager::PlayClip(Clip::XpReceived, 1);
  _celebrationLeft = std::max(0.0f, _objects.levelUpSeconds);
  if (_celebrationLeft == 0) {
    // -1 means that no celebration is running. It is set before the call because UpdateTweening,
    // which may be reached from there, returns for any value from 0 up.
    _celebrationLeft = -1;
    OnLevelUpTweenerFinished();
  }
}

void LevelBarView::Update() {
  // Closing every popup at once drops a level-up still queued without announcing it: the bar would
  // wait for it, with the island's input off, for good.
  if (_isWaitingForPopup && _popupManager != nullptr && !_popupManager->IsPopupRequested(_levelUpPopupRequest)) {
    OnPopupClosed(true);
  }
  if (_celebrationLeft < 0) return;
  _celebrationLeft -= engine::Time::deltaTime();
  // The label swells and settles while the new level is celebrated.
  if (_objects.levelLabel != nullptr) {
    // Runs from 0 to 1 over the celebration; the floor of 0.01 keeps the divisor above zero.
    const float t = std::clamp(1 - _celebrationLeft / std::max(0.01f, _objects.levelUpSeconds), 0.0f, 1.0f);
    // A parabola that is 1 at both ends and highest in the middle: with 0.6 s in all and 0.3 s
    // left, t is 0.5 and the scale is 1 + 0.35 * 4 * 0.25 = 1.35.
    const float s = 1 + 0.35f * 4 * t * (1 - t);
    _objects.levelLabel->transform()->SetLocalScale({s, s, 1});
  }
  if (_celebrationLeft <= 0) {
    _celebrationLeft = -1;
    if (_objects.levelLabel != nullptr) _objects.levelLabel->transform()->SetLocalScale({1, 1, 1});
    OnLevelUpTweenerFinished();
  }
}

void LevelBarView::OnLevelUpTweenerFinished() {
  if (_xpLevel == nullptr || _popupManager == nullptr) return;
  const XPLevelProperties* properties = _xpLevel->GetLevelProperties(_currentlyShowingLevel);
  if (properties == nullptr) {
    // Without its properties the level cannot be celebrated; go on so input is not left blocked.
    engine::Log::WarningFormat("No level properties for level {0}; its level-up popup is skipped.",
                               _currentlyShowingLevel);
    UpdateTweening();
    return;
  }
  _isWaitingForPopup = true;
  // One sequence serves all levels of a flow and is made again only after StopLevelUpFlow has let
  // go of it. The request is kept as well, because Update uses it to ask whether the popup is
  // still wanted.
  if (!_levelUpPopupSequence) _levelUpPopupSequence = std::make_shared<PopupSequence>(false);
  _levelUpPopupRequest = std::make_shared<LevelUpPopupRequest>(*properties);
  _popupManager->RequestInSequence(_levelUpPopupSequence, _levelUpPopupRequest);
}

void LevelBarView::OnPopupClosed(bool wasLevelUpPopup) {
  if (!wasLevelUpPopup) {
    TryStartLevelUpFlow();
    return;
  }
  // Cleared first, since UpdateTweening returns as long as it is set.
  _isWaitingForPopup = false;
  _levelUpPopupRequest = nullptr;
  if (_xpLevel != nullptr && _currentlyShowingLevel >= _xpLevel->Level()) StopLevelUpFlow();
  UpdateTweening();
}

// The guard makes a repeated call harmless, which matters because OnPopupClosed may call this just
// before UpdateTweening does. The offer is looked up for the last level shown only: a flow from 4
// to 6 asks for 6 and not for 5.
void LevelBarView::StopLevelUpFlow() {
  if (!_isLevelingUp) return;
  SetIsLevelingUp(false);
  if (_inputDisableRequestHandler) _inputDisableRequestHandler->RequestEnableInput(_inputDisableRequest);
  // The flow ends with the offer of the level just shown, in the same sequence.
  if (_levelUpPopupSequence && _oneTimeOfferManager != nullptr && _popupManager != nullptr) {
    if (OneTimeOfferBase* offer = _oneTimeOfferManager->GetAvailableOffer(_currentlyShowingLevel)) {
      _popupManager->RequestInSequence(_levelUpPopupSequence, std::make_shared<OneTimeOfferPopupRequest>(*offer));
    }
  }
  if (_levelUpPopupSequence) {
    // Comes after the offer has been queued, as the bar drops its hold on the sequence here.
    _levelUpPopupSequence->SetDisposable();
    _levelUpPopupSequence = nullptr;
  }
}

void LevelBarView::SetIsLevelingUp(bool value) {
  // Listeners hear of real changes only, never of the same value twice in a row.
  if (_isLevelingUp == value) return;
  _isLevelingUp = value;
  IsLevelingUpChangedEvent.Fire(value);
}

void LevelBarView::OnEnable() {
  if (_xpLevel == nullptr) return;
  if (_objects.numberTweener != nullptr) _objects.numberTweener->StopTweening();
  _progressTweening = false;
  _celebrationLeft = -1;
  _currentlyShowingLevel = _xpLevel->LastRewardedLevel();
  // A bar that is behind is set to full, so the tween that follows has nothing left to fill and
  // the celebration need not wait for the fill to replay.
  _currentProgress = _currentlyShowingLevel < _xpLevel->Level() ? 1.0f : _xpLevel->LevelProgress();
  SetLevelLabel();
  UpdateTweening();
}

void HUDCurrencyBar::Initialize(Balance& balance, PopupManager& popupManager, LiveOpsEventQuery* currencySaleQuery) {
  if (_currencyBarView != nullptr) _currencyBarView->Initialize(balance, popupManager);
  // Without a sale query the banner is neither initialised nor shown.
  if (_currencySaleEventBanner != nullptr && currencySaleQuery != nullptr) {
    _currencySaleEventBanner->Initialize(*currencySaleQuery);
    _currencySaleEventBanner->Show();
  }
}

void HUDCurrencyBar::Deinitialize() {
  if (_currencyBarView != nullptr) _currencyBarView->Deinitialize();
  if (_currencySaleEventBanner != nullptr) _currencySaleEventBanner->Deinitialize();
}

}  // namespace isle
