/*
 * Fades the full-screen cover in and out with coroutines, and shares its state through
 * _fadeRoutine and _fadeCount. Each public routine stops whatever is running, takes a new number
 * from _fadeCount and starts an inner routine that animates opacity and scale. The inner routine
 * clears _fadeRoutine as its last act, which is what the public one polls for every frame. A
 * public routine whose number is no longer the latest stops waiting and leaves the cover to its
 * successor.
 */
#include "src/backend/world_map/cinematic_effect.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "src/foundations/tweener/tweener.h"
#include "src/gui/text/lumo_text.h"

namespace isle {

void CinematicEffect::SetSceneObjects(SceneObjects objects) {
  _sceneObjects = std::move(objects);
  SetOpacity(0);
  if (_sceneObjects.camera != nullptr) _sceneObjects.camera->SetEnabled(false);
  if (_sceneObjects.canvasGroup != nullptr) _sceneObjects.canvasGroup->SetBlocksRaycasts(false);
}

void CinematicEffect::Awake() {
  SingletonComponent<CinematicEffect>::Awake();
  // Applies the hidden state to the objects already held. The by-value parameter takes them out of
  // the member before they are assigned back, so this is not a self-move.
  SetSceneObjects(std::move(_sceneObjects));
}

void CinematicEffect::OnDestroy() { SingletonComponent<CinematicEffect>::OnDestroy(); }

// The camera's enabled state is the only record of showing, so without a camera this is always
// false.
bool CinematicEffect::IsShowing() const {
  return _sceneObjects.camera != nullptr && _sceneObjects.camera->enabled();
}

bool CinematicEffect::IsPlayingTransition() const {
  return (_sceneObjects.inTransitionTweener != nullptr && _sceneObjects.inTransitionTweener->IsPlaying()) ||
         (_sceneObjects.outTransitionTweener != nullptr && _sceneObjects.outTransitionTweener->IsPlaying());
}

float CinematicEffect::Opacity() const {
  return _sceneObjects.canvasGroup != nullptr ? _sceneObjects.canvasGroup->alpha() : 0;
}

float CinematicEffect::BackgroundScale() const {
  return _sceneObjects.background != nullptr ? _sceneObjects.background->localScale().x : 0;
}

// The event comes last so that listeners calling IsShowing get the new state. It fires on each
// call, even if the state did not change.
void CinematicEffect::SetActivated(bool activated) {
  if (_sceneObjects.camera != nullptr) _sceneObjects.camera->SetEnabled(activated);
  if (_sceneObjects.canvasGroup != nullptr) _sceneObjects.canvasGroup->SetBlocksRaycasts(activated);
  IsShowingChangedEvent.Fire();
}

void CinematicEffect::SetOpacity(float opacity) {
  if (_sceneObjects.canvasGroup != nullptr) _sceneObjects.canvasGroup->SetAlpha(opacity);
}

// A stopped inner routine never reaches its own reset, so the handle is cleared here. Otherwise
// the next public routine could wait on a fade that no longer runs.
void CinematicEffect::StopRunning() {
  if (_fadeRoutine) {
    StopCoroutine(*_fadeRoutine);
    _fadeRoutine.reset();
  }
  for (Tweener* tweener : {_sceneObjects.inTransitionTweener, _sceneObjects.outTransitionTweener}) {
    if (tweener != nullptr) tweener->StopAndReset(false);
  }
}

void CinematicEffect::StartFade(engine::Routine routine) {
  // Stored before the start, so the reset at the routine's end always comes after this assignment.
  _fadeRoutine = routine;
  StartCoroutine(std::move(routine));
}

engine::Routine CinematicEffect::FadeInEffectsRoutine(FadeEffect fadeEffect, TransitionEffect transitionEffect,
                                                      PlaneType planeType, std::optional<LocalizedString> loadingText) {
  SetActivated(true);
  StopRunning();
  // Marks this call as the latest. If a fade-in holds 1 and a fade-out then takes 2, the fade-in's
  // loop sees the difference and ends.
  const std::uint64_t fade = ++_fadeCount;
  SetOpacity(0);
  if (LumoText* text = _sceneObjects.loadingText) {
    // An absent text and one that resolves to an empty string are treated alike: the label is
    // hidden.
    const bool shown = loadingText.has_value() && !loadingText->ToString().empty();
    text->gameObject()->SetActive(shown);
    if (shown) text->SetLocalizedString(*loadingText);
  }
  // PlaneType::None gives no sprites, so the planes keep the pictures they had last.
  const PlaneSprites* sprites = planeType == PlaneType::Event            ? &_sceneObjects.eventPlaneSprites
                                : planeType == PlaneType::IslandVisiting ? &_sceneObjects.islandVisitingPlaneSprites
                                                                         : nullptr;
  if (sprites != nullptr) {
    if (_sceneObjects.topRightPlaneImage != nullptr) _sceneObjects.topRightPlaneImage->SetSprite(sprites->TopRight);
    if (_sceneObjects.bottomLeftPlaneImage != nullptr) _sceneObjects.bottomLeftPlaneImage->SetSprite(sprites->BottomLeft);
  }
  if (transitionEffect == TransitionEffect::AirplaneOut && _sceneObjects.outTransitionTweener != nullptr) {
    _sceneObjects.outTransitionTweener->PlayFromStart();
  } else if (transitionEffect == TransitionEffect::AirplaneIn && _sceneObjects.inTransitionTweener != nullptr) {
    _sceneObjects.inTransitionTweener->PlayFromStart();
  }
  // Both scaled fades end at LoadScale: ScaleUp grows from 3 to 5, ScaleDown shrinks from 7 to 5.
  // Instant starts no inner routine, so the wait below is for the airplanes alone.
  switch (fadeEffect) {
    case FadeEffect::ScaleUp: StartFade(ShowRoutine(MinScale)); break;
    case FadeEffect::ScaleDown: StartFade(ShowRoutine(MaxScale)); break;
    case FadeEffect::Instant: SetOpacity(1); break;
    default:
      engine::Log::ErrorFormat("Unknown {0} {1}", "FadeEffect", static_cast<std::int32_t>(fadeEffect));
      SetOpacity(1);
      break;
  }
  // A later fade takes over; this one then just ends.
  while (fade == _fadeCount && (_fadeRoutine || IsPlayingTransition())) co_yield nullptr;
}

engine::Routine CinematicEffect::FadeOutEffectsRoutine(FadeEffect fadeEffect) {
  StopRunning();
  const std::uint64_t fade = ++_fadeCount;
  // Starts from a full cover even if the fade-in before it was cut short.
  SetOpacity(1);
  if (_sceneObjects.loadingText != nullptr) _sceneObjects.loadingText->gameObject()->SetActive(false);
  // The scales are swapped compared with the fade-in, because the cover now leaves LoadScale:
  // ScaleUp grows from 5 to 7, ScaleDown shrinks from 5 to 3.
  switch (fadeEffect) {
    case FadeEffect::ScaleUp: StartFade(HideRoutine(MaxScale)); break;
    case FadeEffect::ScaleDown: StartFade(HideRoutine(MinScale)); break;
    case FadeEffect::Instant: SetOpacity(0); break;
    default:
      engine::Log::ErrorFormat("Unknown {0} {1}", "FadeEffect", static_cast<std::int32_t>(fadeEffect));
      SetOpacity(0);
      break;
  }
  while (fade == _fadeCount && _fadeRoutine) co_yield nullptr;
  // Cut short by a fade-in, the cover stays for it.
  if (fade == _fadeCount) SetActivated(false);
}

// Sets the look for one moment, where t = 0 is fully hidden and t = FadeDurationInSeconds fully
// shown. With t = 0.6 and fromScale 3, progress is 0.5 and the scale 3 + 0.5 * 2 = 4. The curve
// shapes opacity only; scale moves linearly. Opacity is clamped because a curve may overshoot.
void CinematicEffect::Apply(float t, float fromScale) {
  const float progress = t / FadeDurationInSeconds;
  SetOpacity(std::clamp(_sceneObjects.fadeCurve.Evaluate(progress), 0.0f, 1.0f));
  if (_sceneObjects.background != nullptr) {
    const float scale = fromScale + std::clamp(progress, 0.0f, 1.0f) * (LoadScale - fromScale);
    _sceneObjects.background->SetLocalScale({scale, scale, 1});
  }
}

// Waits for one flight and then the other, which takes as long as the longer of the two when both
// run.
engine::Routine CinematicEffect::WaitForTransitions() {
  while (_sceneObjects.inTransitionTweener != nullptr && _sceneObjects.inTransitionTweener->IsPlaying()) co_yield nullptr;
  while (_sceneObjects.outTransitionTweener != nullptr && _sceneObjects.outTransitionTweener->IsPlaying()) co_yield nullptr;
}

engine::Routine CinematicEffect::ShowRoutine(float fromScale) {
  // Unscaled time keeps the fade at its own pace when the game's time scale changes.
  for (float t = 0; t < FadeDurationInSeconds; t += engine::Time::unscaledDeltaTime()) {
    Apply(t, fromScale);
    co_yield nullptr;
  }
  // The loop ends without drawing its last moment, so the end scale is set here. The opacity is
  // then forced to 1, whatever value the curve ends on.
  Apply(FadeDurationInSeconds, fromScale);
  SetOpacity(1);
  co_yield WaitForTransitions();
  // Has to stay last: it tells FadeInEffectsRoutine that both the fade and the flights are over.
  _fadeRoutine.reset();
}

engine::Routine CinematicEffect::HideRoutine(float fromScale) {
  // Runs time backwards through the same Apply, so fromScale is the scale the cover ends at here,
  // not the one it starts from.
  for (float t = FadeDurationInSeconds; t > 0; t -= engine::Time::unscaledDeltaTime()) {
    Apply(t, fromScale);
    co_yield nullptr;
  }
  Apply(0, fromScale);
  SetOpacity(0);
  co_yield WaitForTransitions();
  _fadeRoutine.reset();
}

}  // namespace isle
