/*
 * Passes play, stop and reset calls on to the tweener, looked up afresh each time, and turns its
 * FinishedPlaying into an event that tells whether the play ran in reverse.
 */
#include "src/gui/visibility/show_tweener.h"

#include "src/foundations/tweener/tweener.h"

namespace isle {

ShowTweener::ShowTweener(Tweener* tweener) : _tweener(tweener) {
  if (tweener == nullptr) return;
  _handle = tweener->FinishedPlaying.Add([this](Tweener& finished) { _finished.Fire(finished.IsPlaybackReversed()); });
}

// The handler captures this, so it must leave a tweener that lives on after the wrapper.
ShowTweener::~ShowTweener() {
  if (Tweener* tweener = _tweener.get()) tweener->FinishedPlaying.Remove(_handle);
}

void ShowTweener::Stop() {
  if (Tweener* tweener = _tweener.get()) tweener->StopIfPlaying();
}

void ShowTweener::ResetToStart() {
  if (Tweener* tweener = _tweener.get()) tweener->StopAndReset(false);
}

void ShowTweener::ResetToEnd() {
  if (Tweener* tweener = _tweener.get()) tweener->StopAndReset(true);
}

void ShowTweener::PlayForward() {
  if (Tweener* tweener = _tweener.get()) tweener->Play();
}

void ShowTweener::PlayReverse() {
  if (Tweener* tweener = _tweener.get()) tweener->PlayReverse();
}

}  // namespace isle
