// The part every popup view shares: the opening and closing animation, the focus flag, the
// analytics screen name pushed while open, the open and close sounds, the high frame rate while an
// animation runs, and the rules for closing by close button, modal background and back key.
#pragma once

#include <optional>
#include <string>

#include "engine/base/event.h"
#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "src/foundations/back_button_handler/back_button_receiver.h"

namespace isle {

class Tweener;

class BasePopup : public engine::Component, public IBackButtonReceiver {
 public:
  // Scene data, set by the template's builder; either may be absent. Without an open animation the
  // popup opens at once; with only an open animation it closes by playing it backwards.
  void SetOpenTweener(Tweener* tweener);
  void SetCloseTweener(Tweener* tweener);

  bool IsInFocus() const { return _isInFocus; }
  bool IsClosing() const { return _isClosing; }
  bool IsOpened() const { return _isOpened; }
  void SetFocus(bool inFocus);

  virtual std::string AnalyticsScreenName() const = 0;
  virtual bool IsOpen() const = 0;
  virtual bool CanPressCloseButton() const { return CanCloseManually(); }
  virtual bool CanPressModalBackground() const { return CanCloseManually(); }
  virtual bool CanPressBackButton() const { return CanCloseManually(); }
  virtual bool CanCloseManually() const { return IsOpen(); }

  // The window's close button; popups also call it to close as if the player had pressed it.
  void OnCloseClicked();
  void OnModalBackgroundClicked();
  void OnBackButtonPressed() final;

  // After a layout change: an open popup jumps to the end of its opening.
  void ResetOpenAnimationToEnd();
  bool CanPlayCloseAnimation() const;

  // Raised when an opening or closing animation has finished, with whether it was the closing.
  engine::Event<bool> OpenCloseTweenerStoppedPlayingEvent;

 protected:
  // Leaves the popup inactive and follows its animations.
  void Initialize();
  void OpenInternal();
  void CloseInternal(bool instant);

  void OnDestroy() override;
  virtual void OnPopupOpen() {}
  virtual void OnPopupOpened() { _isOpened = true; }
  virtual void OnPopupClose(bool /*instant*/) {}
  virtual void OnPopupClosed();
  virtual void OnFocusChanged() {}
  virtual void OnHandleCloseClicked() = 0;
  // Tells analytics the screen name again after it changed while open (a popup's tabs).
  void PushScreenView();

 private:
  void PopScreenView();
  void PlayCloseAnimation();
  void StopCloseAnimation();
  void OnOpenTweenerFinished();
  void OnCloseTweenerFinished();
  void Unsubscribe();

  engine::ObjectRef<Tweener> _openTweener;
  engine::ObjectRef<Tweener> _closeTweener;
  engine::EventHandle _openHandle = 0;
  engine::EventHandle _closeHandle = 0;
  std::optional<std::string> _lastScreenName;
  bool _isInFocus = false;
  bool _isClosing = false;
  bool _isOpened = false;
};

}  // namespace isle
