/*
 * Runs one offer from opening to closing. OnPopupOpen copies what it needs from the request,
 * readies the button and the currency views and starts the countdown. The countdown and the button
 * both end in WatchAd, whose answer arrives in OnAdWatched; a watched ad then asks for the popup
 * to close. The caller's callback is called from OnPopupClosed alone, with the _adWatched flag
 * left by that answer.
 */
#include "src/popups/rewarded_interstitial_popup/rewarded_interstitial_popup.h"

#include <utility>

#include "engine/base/time_span.h"
#include "engine/core/custom_yield_instruction.h"
#include "engine/core/game_object.h"
#include "src/core/ads/base_ads_manager.h"
#include "src/economy/currencies/currencies.h"
#include "src/gui/currency_views/currency_views.h"
#include "src/gui/purchase_buttons/purchase_buttons.h"
#include "src/gui/text/lumo_text.h"
#include "src/popups/rewarded_interstitial_popup/rewarded_interstitial_popup_request.h"
#include "src/services/localization/localization.h"

namespace isle {

void RewardedInterstitialPopup::OnPopupOpen(const std::shared_ptr<PopupRequest>& request) {
  ToggleableInteractionPopup::OnPopupOpen(request);
  auto typed = GetRequest<RewardedInterstitialPopupRequest>();
  _callback = typed->Callback();
  _videoSource = typed->VideoSource();
  _rewardedInterstitialAdsManager = &typed->RewardedInterstitialAdsManager();
  if (_parts.titleText != nullptr) _parts.titleText->SetLocalizedString(typed->Title());
  if (_parts.descriptionText != nullptr) _parts.descriptionText->SetLocalizedString(typed->Description());
  _adWatched = false;
  // A new handle for each opening. Callbacks hold it weakly, so one left from an earlier opening
  // no longer locks and cannot act on this one.
  _self = std::make_shared<RewardedInterstitialPopup*>(this);
  if (_parts.watchCountdownVideoButton != nullptr && GetPopupManager() != nullptr) {
    std::weak_ptr<RewardedInterstitialPopup*> self = _self;
    _parts.watchCountdownVideoButton->Initialize(*_rewardedInterstitialAdsManager, *GetPopupManager(), [self] {
      const auto alive = self.lock();
      return alive != nullptr && *alive != nullptr && (*alive)->OnWatchAdClicked();
    });
    _parts.watchCountdownVideoButton->Show();
  }
  // Keeps a reopened popup from adding its currencies to views still left from before.
  ReleaseCurrencyViews();
  if (_parts.currencyTemplate && _parts.currencyListParent != nullptr) {
    const Currencies& currencies = typed->Currencies();
    for (size_t i = 0; i < currencies.KeyCount(); ++i) {
      const Currency currency = currencies[i];
      CurrencyView* view = _parts.currencyTemplate(*_parts.currencyListParent);
      if (view == nullptr) continue;
      view->Initialize(currency);
      _currencyViews.emplace_back(view);
    }
  }
  _currentSecondsPassed = 0;
  StartCoroutine(CountdownRoutine());
}

engine::Routine RewardedInterstitialPopup::CountdownRoutine() {
  ShowCountdown();
  RewardedInterstitialAdsManager* ads = _rewardedInterstitialAdsManager;
  // Until an ad is ready the text stays at the full count; once counting begins, readiness is not
  // asked again.
  co_yield engine::WaitWhile([ads] { return !ads->IsReady(); });
  while (_currentSecondsPassed < ads->CountdownSeconds()) {
    // Counted before the wait: with 5 seconds the text drops to 4 as soon as an ad is ready,
    // reaches 0 four seconds later and stays there one more second before the ad starts.
    ++_currentSecondsPassed;
    ShowCountdown();
    co_yield engine::WaitForSecondsRealtime(1);
  }
  WatchAd();
}

void RewardedInterstitialPopup::ShowCountdown() {
  if (_parts.videoCountdownText == nullptr || _rewardedInterstitialAdsManager == nullptr) return;
  const int left = _rewardedInterstitialAdsManager->CountdownSeconds() - _currentSecondsPassed;
  _parts.videoCountdownText->SetLocalizedString(Localization::Format(
      Localization::Key("video_will_start_in"),
      {Localization::TimeSpan(engine::TimeSpan::FromSeconds(left), true, TimeSpanFormatting::TwoParts)}));
}

bool RewardedInterstitialPopup::OnWatchAdClicked() {
  SetInteractable(false);
  // Ends the countdown, which would otherwise run out and ask for a second ad.
  StopAllCoroutines();
  return WatchAd();
}

bool RewardedInterstitialPopup::WatchAd() {
  if (_rewardedInterstitialAdsManager == nullptr) return false;
  std::weak_ptr<RewardedInterstitialPopup*> self = _self;
  return _rewardedInterstitialAdsManager->ShowAd(
      [self](bool watched) {
        const auto alive = self.lock();
        if (alive != nullptr && *alive != nullptr) (*alive)->OnAdWatched(watched);
      },
      _videoSource);
}

void RewardedInterstitialPopup::OnAdWatched(bool watched) {
  // An answer that finds the popup no longer open changes nothing, _adWatched included.
  if (!IsOpen()) return;
  if (!watched) {
    // An ad that failed or was skipped leaves the offer as it was, so the player can try again or
    // leave with the back key rather than being held by a popup that can no longer close.
    SetInteractable(true);
    return;
  }
  // Set before the close request, as OnPopupClosed reports this flag to the caller.
  _adWatched = true;
  SetInteractable(false);
  ClosePopupRequest(!CanPlayCloseAnimation());
}

void RewardedInterstitialPopup::ReleaseCurrencyViews() {
  for (const engine::ObjectRef<CurrencyView>& view : _currencyViews) {
    if (CurrencyView* alive = view) engine::Destroy(alive->gameObject());
  }
  _currencyViews.clear();
}

void RewardedInterstitialPopup::OnPopupClosed() {
  StopAllCoroutines();
  ReleaseCurrencyViews();
  if (_parts.watchCountdownVideoButton != nullptr) {
    _parts.watchCountdownVideoButton->Hide();
    _parts.watchCountdownVideoButton->Deinitialize();
  }
  _self.reset();
  // Moved out before the call, so a repeated close finds nothing to call. With no ad watched the
  // caller still hears false.
  std::function<void(bool)> callback = std::exchange(_callback, nullptr);
  if (callback) callback(_adWatched);
  _rewardedInterstitialAdsManager = nullptr;
  ToggleableInteractionPopup::OnPopupClosed();
}

void RewardedInterstitialPopup::OnDestroy() {
  // A popup destroyed without being closed drops the callback uncalled, and a late ad answer no
  // longer finds it.
  _self.reset();
  _callback = nullptr;
  ToggleableInteractionPopup::OnDestroy();
}

}  // namespace isle
