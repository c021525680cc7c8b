/*
 * Takes a popup view through opening and closing. Opening resets the animations, activates the
 * object and lets the subclass fill it before the motion starts; closing drops the focus and then
 * either plays an animation or ends at once. When a motion finishes, the tweener's event completes
 * the change of state. The tweeners must therefore be set before Initialize, which subscribes to
 * them.
 */
#include "src/popups/popup_views/base_popup.h"

#include "engine/core/game_object.h"
#include "src/adsanalytics/analytics/screen_view.h"
#include "src/citylife/audio/audio_manager.h"
#include "src/core/managers/fps_limiter.h"
#include "src/foundations/tweener/tweener.h"

namespace isle {

void BasePopup::SetOpenTweener(Tweener* tweener) { _openTweener = tweener; }
void BasePopup::SetCloseTweener(Tweener* tweener) { _closeTweener = tweener; }

void BasePopup::Initialize() {
  gameObject()->SetActive(false);
  // Dropping earlier handles first keeps a repeated Initialize from running the finished handlers
  // twice.
  Unsubscribe();
  if (Tweener* open = _openTweener.get()) {
    _openHandle = open->FinishedPlaying.Add([this](Tweener&) { OnOpenTweenerFinished(); });
  }
  if (Tweener* close = _closeTweener.get()) {
    _closeHandle = close->FinishedPlaying.Add([this](Tweener&) { OnCloseTweenerFinished(); });
  }
}

void BasePopup::Unsubscribe() {
  if (Tweener* open = _openTweener.get(); open != nullptr && _openHandle != 0) open->FinishedPlaying.Remove(_openHandle);
  if (Tweener* close = _closeTweener.get(); close != nullptr && _closeHandle != 0) {
    close->FinishedPlaying.Remove(_closeHandle);
  }
  _openHandle = 0;
  _closeHandle = 0;
}

void BasePopup::SetFocus(bool inFocus) {
  if (_isInFocus == inFocus) return;
  _isInFocus = inFocus;
  OnFocusChanged();
}

void BasePopup::OnCloseClicked() {
  if (CanPressCloseButton()) OnHandleCloseClicked();
}

void BasePopup::OnModalBackgroundClicked() {
  if (CanPressModalBackground()) OnHandleCloseClicked();
}

void BasePopup::OnBackButtonPressed() {
  if (CanPressBackButton()) OnHandleCloseClicked();
}

bool BasePopup::CanPlayCloseAnimation() const { return _closeTweener.get() != nullptr || _openTweener.get() != nullptr; }

void BasePopup::ResetOpenAnimationToEnd() {
  if (!IsOpen()) return;
  if (Tweener* open = _openTweener.get()) open->StopAndReset(true);
}

void BasePopup::OpenInternal() {
  _isClosing = false;
  StopCloseAnimation();
  gameObject()->SetActive(true);
  SetFocus(true);
  // Popup stays open by IsOpen during an animated close and only _isClosing tells of it, while an
  // instant close makes IsOpen false. The check below needs both.
  OnPopupOpen();
  // Filling the view may have closed it again.
  if (!IsOpen() || _isClosing) return;
  PushScreenView();
  if (Tweener* open = _openTweener.get()) {
    open->StopAndReset(false);
    open->Play();
    FPSLimiter::PushUnlimitedFPSRequest(FPSLimitRequestSource::BasePopup);
  } else {
    // Without a tweener no finished event will arrive to set this.
    _isOpened = true;
  }
  AudioManager::PlayClip(Clip::PopupOpen);
}

void BasePopup::CloseInternal(bool instant) {
  PopScreenView();
  _isOpened = false;
  SetFocus(false);
  OnPopupClose(instant);
  if (!instant && CanPlayCloseAnimation()) {
    // Returning here leaves OnPopupClosed to the finished handler, so the object stays active, and
    // Popup keeps its request, until the motion ends.
    _isClosing = true;
    PlayCloseAnimation();
    return;
  }
  StopCloseAnimation();
  _isClosing = false;
  OnPopupClosed();
}

void BasePopup::OnPopupClosed() {
  gameObject()->SetActive(false);
  _isClosing = false;
}

void BasePopup::PushScreenView() {
  const std::string name = AnalyticsScreenName();
  // An unset name equals no string, so a first push goes through. A tab change from "shop" to
  // "gifts" passes both names on, and repeating "gifts" does nothing.
  if (_lastScreenName == name) return;
  ScreenView::UpdateScreenView(_lastScreenName.value_or(std::string()), name);
  _lastScreenName = name;
}

void BasePopup::PopScreenView() {
  if (!_lastScreenName || _lastScreenName->empty()) return;
  ScreenView::PopScreenView(*_lastScreenName);
  _lastScreenName.reset();
}

void BasePopup::PlayCloseAnimation() {
  if (Tweener* close = _closeTweener.get()) {
    close->StopAndReset(false);
    close->Play();
  } else if (Tweener* open = _openTweener.get()) {
    // Jumps to the fully open state first, so the reverse run starts there even if the opening was
    // cut off halfway.
    open->StopAndReset(true);
    open->PlayReverse();
  }
  FPSLimiter::PushUnlimitedFPSRequest(FPSLimitRequestSource::BasePopup);
}

void BasePopup::StopCloseAnimation() {
  if (Tweener* close = _closeTweener.get()) close->StopAndReset(true);
  // The opening is reset after the closing, so its start values win where both drive the same
  // property.
  if (Tweener* open = _openTweener.get()) open->StopAndReset(false);
  FPSLimiter::PopUnlimitedFPSRequest(FPSLimitRequestSource::BasePopup);
}

void BasePopup::OnOpenTweenerFinished() {
  Tweener* open = _openTweener.get();
  // The open tweener also plays closings when there is no close tweener, so its direction tells
  // which of the two has ended.
  const bool closing = open != nullptr && open->IsPlaybackReversed();
  if (closing) {
    OnPopupClosed();
  } else {
    OnPopupOpened();
  }
  FPSLimiter::PopUnlimitedFPSRequest(FPSLimitRequestSource::BasePopup);
  // Fired last, so listeners find the popup's state already updated.
  OpenCloseTweenerStoppedPlayingEvent.Fire(closing);
}

void BasePopup::OnCloseTweenerFinished() {
  OnPopupClosed();
  FPSLimiter::PopUnlimitedFPSRequest(FPSLimitRequestSource::BasePopup);
  OpenCloseTweenerStoppedPlayingEvent.Fire(true);
}

void BasePopup::OnDestroy() {
  // Comes first so that the tweeners can no longer call into a popup being destroyed.
  Unsubscribe();
  FPSLimiter::PopUnlimitedFPSRequest(FPSLimitRequestSource::BasePopup);
  PopScreenView();
}

}  // namespace isle
