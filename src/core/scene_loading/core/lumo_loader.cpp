/*
 * Fades between the old scene, the loading screen and the new scene by setting the alpha of two
 * groups, frame by frame. The intro brings the overlay up, switches the loading screen on behind
 * it and takes the overlay away; the outro then fades the screen itself. Pause and quit notices go
 * to the auto saver, which is connected when the request carries a game's model. Each view may be
 * absent, and the timing stays the same without it.
 */
#include "src/core/scene_loading/core/lumo_loader.h"

#include <algorithm>
#include <utility>

#include "engine/core/time.h"
#include "src/core/managers/auto_saver.h"
#include "src/core/model/model.h"
#include "src/core/scene_loading/scene_requests/game_scene_request.h"
#include "src/storage/storage_controller/storage_controller.h"
#include "src/core/scene_loading/views/fade_group.h"
#include "src/core/scene_loading/views/progress_bar_view.h"

namespace isle {

// The smoothstep polynomial: 0.25 gives 0.0625 * 2.5 = 0.15625, and 0.5 gives 0.5. The clamp
// matters because the last frame of a fade usually overshoots.
float LumoLoader::EaseInOut(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

void LumoLoader::Initialize(FadeGroup* canvasGroup, FadeGroup* crossFadeGroup, ProgressBarView* loadingBar,
                            AutoSaver* autoSaver) {
  _canvasGroup = canvasGroup;
  _crossFadeGroup = crossFadeGroup;
  _loadingBar = loadingBar;
  _autoSaver = autoSaver;
}

void LumoLoader::Start() {
  Loader::Start();
  // The cast gives null for no request and for requests of another type; the saver is then left
  // unconnected.
  const auto* request = dynamic_cast<const GameSceneRequest*>(Loader::LastSceneRequest().get());
  if (_autoSaver != nullptr && request != nullptr && request->GetModel()) {
    _autoSaver->Initialize(request->GetModel()->GetStorageController());
  }
}

void LumoLoader::OnApplicationPause(bool paused) {
  if (_autoSaver != nullptr) _autoSaver->ApplicationPaused(paused);
}

void LumoLoader::OnApplicationQuit() {
  if (_autoSaver != nullptr) _autoSaver->ApplicationQuit();
}

void LumoLoader::SetFade(float fadeDuration, Curve fadeCurve) {
  _fadeDuration = fadeDuration;
  // An empty curve keeps the present one, so the fades can call it unchecked.
  if (fadeCurve) _fadeCurve = std::move(fadeCurve);
}

// The fades count real frame time, so a game stopped by its time scale still changes scene.
engine::Routine LumoLoader::DoIntroAnimation() {
  if (_canvasGroup != nullptr) _canvasGroup->SetAlpha(0);
  for (float t = 0; t < _fadeDuration;) {
    // Time is added before the curve is read, so the last frame reaches the end value. With 0.5
    // seconds and frames of 0.2, the curve gets 0.4, 0.8 and 1.2, so a custom curve must accept
    // values outside 0 to 1. A duration of zero skips the loop and with it the division.
    t += engine::Time::unscaledDeltaTime();
    if (_crossFadeGroup != nullptr) _crossFadeGroup->SetAlpha(_fadeCurve(t / _fadeDuration));
    co_yield nullptr;
  }
  // Switched on while the overlay is at its fullest, so the jump in alpha is hidden.
  if (_canvasGroup != nullptr) _canvasGroup->SetAlpha(1);
  for (float t = 0; t < _fadeDuration;) {
    t += engine::Time::unscaledDeltaTime();
    if (_crossFadeGroup != nullptr) _crossFadeGroup->SetAlpha(_fadeCurve(1 - t / _fadeDuration));
    co_yield nullptr;
  }
}

void LumoLoader::SetProgress(float normalisedProgress) {
  if (_loadingBar != nullptr) _loadingBar->SetValue(normalisedProgress);
}

engine::Routine LumoLoader::DoOutroAnimation() {
  for (float t = 0; t < _fadeDuration;) {
    t += engine::Time::unscaledDeltaTime();
    if (_canvasGroup != nullptr) _canvasGroup->SetAlpha(1 - _fadeCurve(t / _fadeDuration));
    co_yield nullptr;
  }
}

}  // namespace isle
