/*
 * Lets the splash animation set the pace of the scene change. The start hooks trigger its intro
 * and outro, and the matching routines poll its state each frame until the phase is over. Without
 * an animation view both waits end at once.
 */
#include "src/core/scene_loading/core/splash_screen_loader.h"

#include "src/core/scene_loading/views/progress_bar_view.h"
#include "src/core/splash_screen/splash_screen_animation_view.h"

namespace isle {

using State = SplashScreenAnimationView::State;

void SplashScreenLoader::Initialize(SplashScreenAnimationView* splashScreenAnimationView,
                                    ProgressBarView* progressbar) {
  _splashScreenAnimationView = splashScreenAnimationView;
  _progressbar = progressbar;
}

void SplashScreenLoader::OnStartIntro() {
  if (_splashScreenAnimationView != nullptr) _splashScreenAnimationView->StartIntroAnimation();
}

// Ends only on the Loading state, so the old scenes stay until the animation has got there.
engine::Routine SplashScreenLoader::DoIntroAnimation() {
  while (_splashScreenAnimationView != nullptr && _splashScreenAnimationView->LoadingState() != State::Loading) {
    co_yield nullptr;
  }
}

void SplashScreenLoader::OnStartOutro() {
  if (_splashScreenAnimationView != nullptr) _splashScreenAnimationView->StartOutroAnimation();
}

void SplashScreenLoader::SetProgress(float normalisedProgress) {
  if (_progressbar != nullptr) _progressbar->SetValue(normalisedProgress);
}

// Relies on OnStartOutro having run just before; in any state other than Outro it returns at once.
engine::Routine SplashScreenLoader::DoOutroAnimation() {
  while (_splashScreenAnimationView != nullptr && _splashScreenAnimationView->LoadingState() == State::Outro) {
    co_yield nullptr;
  }
}

}  // namespace isle
