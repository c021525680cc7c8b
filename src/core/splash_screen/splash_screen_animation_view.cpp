/*
 * Runs at most one clip at a time: Play stores its name and length, and Update advances it and
 * sets the group's alpha until the length is reached. The end of a clip moves the loading state
 * on, and listeners hear of each change through LoadingStateChangedEvent.
 */
#include "src/core/splash_screen/splash_screen_animation_view.h"

#include <algorithm>

#include "engine/core/time.h"
#include "src/core/scene_loading/views/fade_group.h"

namespace isle {

void SplashScreenAnimationView::Initialize(FadeGroup* splashGroup, float introSeconds, float outroSeconds) {
  _splashGroup = splashGroup;
  _introSeconds = std::max(0.0f, introSeconds);
  _outroSeconds = std::max(0.0f, outroSeconds);
}

void SplashScreenAnimationView::SetLoadingState(State state) {
  _loadingState = state;
  FireLoadingStateChangedEvent(state);
}

void SplashScreenAnimationView::StartIntroAnimation() {
  SetLoadingState(State::Intro);
  Play(StartState, _introSeconds);
}

void SplashScreenAnimationView::StartOutroAnimation() {
  SetLoadingState(State::Outro);
  Play(FadeState, _outroSeconds);
}

void SplashScreenAnimationView::FinishedIntro() { SetLoadingState(State::Loading); }

void SplashScreenAnimationView::FinishedOutro() { SetLoadingState(State::Finished); }

void SplashScreenAnimationView::Play(std::string_view clip, float seconds) {
  _playingClip = clip;
  _clipSeconds = seconds;
  _clipElapsed = 0;
  ShowClipAt(0);
}

void SplashScreenAnimationView::ShowClipAt(float elapsed) {
  if (_splashGroup == nullptr) return;
  // A clip of zero length counts as complete, which also avoids dividing by zero. At 0.25 s of a
  // 0.5 s clip t is 0.5; past the end it stays at 1.
  const float t = _clipSeconds > 0 ? std::min(1.0f, elapsed / _clipSeconds) : 1.0f;
  _splashGroup->SetAlpha(_playingClip == StartState ? t : 1 - t);
}

// Real frame time, as the loading it covers does not stop with the game's time.
void SplashScreenAnimationView::Update() {
  if (_playingClip.empty()) return;
  _clipElapsed += engine::Time::unscaledDeltaTime();
  ShowClipAt(_clipElapsed);
  if (_clipElapsed < _clipSeconds) return;
  const bool intro = _playingClip == StartState;
  // Cleared before the end is reported, because a listener may start the next clip from inside the
  // event.
  _playingClip.clear();
  if (intro) {
    FinishedIntro();
    // A clip started by a listener of Loading is not restarted here.
    if (_outroFollowsIntro && _playingClip.empty()) StartOutroAnimation();
  } else {
    FinishedOutro();
  }
}

}  // namespace isle
