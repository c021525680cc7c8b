/*
 * Turns a lock state into an on or off choice for each part of the lock, and replays or resets its
 * two tweeners. Show sets every part on each call, so states can follow one another in any order.
 * The small helpers skip a missing part, which lets both public methods run on a half-filled lock.
 */
#include "src/gui/materials/lock_icon_view.h"

#include "engine/core/game_object.h"
#include "src/foundations/tweener/tweener.h"

namespace isle {

namespace {

void SetActive(engine::GameObject* object, bool active) {
  if (object != nullptr) object->SetActive(active);
}

void Replay(Tweener* tweener) {
  if (tweener != nullptr) tweener->PlayFromStart();
}

void ResetToStart(Tweener* tweener) {
  if (tweener != nullptr) tweener->StopAndReset(false);
}

}  // namespace

void LockIconView::SetParts(engine::GameObject* root, engine::GameObject* lockedRoot, Tweener* lockTweener,
                            engine::GameObject* timerIcon, Tweener* timerTweener,
                            engine::GameObject* unlockAnimationRoot) {
  _root = root;
  _lockedRoot = lockedRoot;
  _lockTweener = lockTweener;
  _timerIcon = timerIcon;
  _timerTweener = timerTweener;
  _unlockAnimationRoot = unlockAnimationRoot;
}

void LockIconView::Show(LockState state, bool animated) {
  SetActive(_root.get(), state != LockState::Unlocked);
  // For Unlocking this leaves the root, the locked part and the timer on, and the unlock animation
  // off.
  SetActive(_lockedRoot.get(), state == LockState::Locked || state == LockState::Unlocking);
  SetActive(_timerIcon.get(), state == LockState::Unlocking);
  SetActive(_unlockAnimationRoot.get(), state == LockState::UnlockedAnimation);
  if (animated) {
    Replay(_lockTweener.get());
    Replay(_timerTweener.get());
  } else {
    ResetTweeners();
  }
}

void LockIconView::Hide() {
  // Only the root is switched off; the other parts keep their own flags until the next Show.
  SetActive(_root.get(), false);
  ResetTweeners();
}

void LockIconView::ResetTweeners() {
  ResetToStart(_lockTweener.get());
  ResetToStart(_timerTweener.get());
}

}  // namespace isle
