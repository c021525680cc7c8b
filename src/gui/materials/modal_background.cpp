/*
 * Plays one tweener forwards to show the layer and in reverse to hide it. Awake subscribes to the
 * tweener's finish, and that handler ends a fade-out by switching the object off. With no tweener
 * set, Show and Hide switch the object at once.
 */
#include "src/gui/materials/modal_background.h"

#include "engine/core/game_object.h"
#include "src/foundations/tweener/tweener.h"

namespace isle {

void ModalBackground::Awake() {
  gameObject()->SetActive(false);
  if (Tweener* tweener = _showTweener.get()) {
    _finishedHandle = tweener->FinishedPlaying.Add([this](Tweener& finished) { OnTweenerFinished(finished); });
  }
}

void ModalBackground::OnDestroy() {
  // The handler captures this, so it must come off a tweener that may outlive the component.
  if (Tweener* tweener = _showTweener.get()) tweener->FinishedPlaying.Remove(_finishedHandle);
  _finishedHandle = 0;
}

void ModalBackground::Show() {
  Tweener* tweener = _showTweener.get();
  const bool fadingOut = tweener != nullptr && tweener->IsPlaying() && tweener->IsPlaybackReversed();
  if (gameObject()->activeInHierarchy() && !fadingOut) return;
  gameObject()->SetActive(true);
  if (tweener == nullptr) return;
  tweener->StopAndReset(false);
  tweener->Play();
}

void ModalBackground::Hide() {
  if (!gameObject()->activeInHierarchy()) return;
  Tweener* tweener = _showTweener.get();
  if (tweener == nullptr) {
    gameObject()->SetActive(false);
    return;
  }
  tweener->StopAndReset(true);
  tweener->PlayReverse();
}

void ModalBackground::Toggle(bool show) {
  if (show) {
    Show();
  } else {
    Hide();
  }
}

void ModalBackground::OnTweenerFinished(Tweener& tweener) {
  // A finished fade-in arrives here too and must leave the object on.
  if (tweener.IsPlaybackReversed()) gameObject()->SetActive(false);
}

}  // namespace isle
