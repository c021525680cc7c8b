/*
 * Draws a bar's fill and runs its timed animation. AnimateProgress puts the state into _animation,
 * and a coroutine reports the progress to a callback frame by frame; the routine itself draws
 * nothing. Because the state lives outside the coroutine, disabling the object ends the routine
 * alone, and enabling it starts a new one at the time already reached.
 */
#include "src/gui/progress_bars/base_progress_bar.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/citylife/audio/audio_manager.h"
#include "src/citylife/audio/sfx_loop_settings.h"
#include "src/citylife/audio/shared_sfx_player.h"
#include "src/foundations/geometry/layout_rect_extensions.h"
#include "src/gui/progress_bars/progress_bar_style_asset_collection.h"
#include "src/gui/text/lumo_text.h"

namespace isle {

const ISfxLoopSettings& BaseProgressBar::AnimationSfxSettings::SfxLoopSettings() const {
  static const class isle::SfxLoopSettings kDefault;
  // The fallback is static because the method returns a reference that must outlive the call.
  return _loopSettings != nullptr ? *_loopSettings : kDefault;
}

void BaseProgressBar::ApplyStyle(ProgressBarType progressBarType) {
  if (progressBarType == ProgressBarType::None) return;
  ApplyStyle(ProgressBarStyleAssetCollection::GetAsset(progressBarType));
}

void BaseProgressBar::ApplyStyle(const std::shared_ptr<const ProgressBarStyleSettings>& settings) {
  if (settings == nullptr) return;
  if (_parts.backgroundImage != nullptr) _parts.backgroundImage->SetSprite(settings->BackgroundSprite());
  const engine::Sprite fill = settings->FillSprite();
  if (_parts.fillImage != nullptr) _parts.fillImage->SetSprite(fill);
  if (_parts.backgroundFillImage != nullptr) _parts.backgroundFillImage->SetSprite(fill);
  for (LumoText* text : _textElements) {
    if (text != nullptr) text->ApplyStyle(settings->TextStyle());
  }
}

// The event comes after both fills, so listeners find the bar already drawn; it carries the front
// value, not the background one.
void BaseProgressBar::SetFillAmount(float progressPercentage, float backgroundPercentage) {
  ApplyFill(_parts.backgroundFillMask, _parts.backgroundFillMaskTransform, backgroundPercentage);
  ApplyFill(_parts.fillMask, _parts.fillMaskTransform, progressPercentage);
  AnimationPercentageShownEvent.Fire(progressPercentage);
}

// Two ways to show a fill of 0.25: MaskFill keeps the mask at full width and lets its image show a
// quarter, while other types keep the image full and move the right anchor to a quarter of the
// parent.
void BaseProgressBar::ApplyFill(engine::Image* mask, engine::RectTransform* maskTransform, float fill) {
  const bool maskFill = _barType == BarType::MaskFill;
  if (mask != nullptr) mask->SetFillAmount(maskFill ? fill : 1);
  if (maskTransform != nullptr) {
    maskTransform->SetAnchorMax({maskFill ? 1 : fill, maskTransform->anchorMax().y});
    LayoutRectExtensions::SetLeft(*maskTransform, 0);
  }
}

// Replaces a running animation without a last callback for it.
void BaseProgressBar::AnimateProgress(float fromPercentage, float toPercentage,
                                      std::optional<AnimationSfxSettings> sfxSettings,
                                      AnimationProgressCallback callback) {
  if (_animationRoutine.IsValid()) StopCoroutine(_animationRoutine);
  _animationRoutine = {};
  _animation = std::make_unique<ProgressBarAnimation>();
  // The speed is in seconds per full bar: from 0.2 to 0.7 at 2 takes 1 second. The absolute value
  // lets a bar run backwards too.
  _animation->duration = std::fabs(toPercentage - fromPercentage) * _animationSpeed;
  _animation->sfxSettings = std::move(sfxSettings);
  _animation->callback = std::move(callback);
  // On an inactive object the animation just waits in _animation until OnEnable starts it.
  if (gameObject()->activeInHierarchy()) StartRoutine();
}

void BaseProgressBar::StopAnimateProgress() {
  if (_animationRoutine.IsValid()) StopCoroutine(_animationRoutine);
  _animationRoutine = {};
  // The clip is read from _animation, so the sound has to stop before the reset. The callback gets
  // no finishing call.
  if (_animation != nullptr && _animation->sfxSettings && AudioManager::Instance() != nullptr) {
    AudioManager::StopSharedAudioSource(_animation->sfxSettings->Clip());
  }
  _animation.reset();
}

void BaseProgressBar::StartRoutine() {
  // The first step runs at once and may end the animation, or even start the next one.
  const std::uint32_t token = ++_routineToken;
  const engine::Coroutine handle = StartCoroutine(AnimationRoutine());
  // If this start drew token 1 and the callback began another animation with token 2, the newer
  // handle is already stored and must not be overwritten by this one.
  if (token == _routineToken && _animation != nullptr) _animationRoutine = handle;
}

engine::Routine BaseProgressBar::AnimationRoutine() {
  // Runs at each start of the routine, so the sound returns after a disable that stopped it.
  if (_animation != nullptr && _animation->sfxSettings && AudioManager::Instance() != nullptr) {
    if (SharedSfxPlayer* player = AudioManager::GetOrCreateSharedAudioSource(_animation->sfxSettings->Clip())) {
      player->PlayLooping(_animation->sfxSettings->SfxLoopSettings());
    }
  }
  while (_animation != nullptr) {
    if (_animation->IsFinished()) {
      // Forgotten before the callback, which may start the next animation.
      std::unique_ptr<ProgressBarAnimation> finished = std::move(_animation);
      // Cleared too, or an AnimateProgress from the callback would try to stop the very routine
      // that is calling it.
      _animationRoutine = {};
      if (finished->sfxSettings && AudioManager::Instance() != nullptr) {
        AudioManager::StopSharedAudioSource(finished->sfxSettings->Clip());
      }
      if (finished->callback) finished->callback(1, true);
      // The callback may have put a new animation into _animation; going on with the loop would
      // drive it from two routines.
      co_return;
    }
    // Reports the share of the animation, not the fill, as the end values are not stored: for 0.2
    // to 0.7, a share of 0.5 means a fill of 0.45.
    if (_animation->callback) _animation->callback(_animation->Progress(), false);
    co_yield nullptr;
    // The callback or other code may have dropped the animation by now. Adding time after the
    // yield makes the first report come at time zero.
    if (_animation != nullptr) _animation->currentTime += engine::Time::deltaTime();
  }
}

void BaseProgressBar::OnEnable() {
  if (_animation != nullptr && !_animationRoutine.IsValid()) StartRoutine();
}

void BaseProgressBar::OnDisable() {
  if (AudioManager::Instance() != nullptr) AudioManager::StopSharedAudioSource(Clip::BarFill);
  if (_animationRoutine.IsValid()) StopCoroutine(_animationRoutine);
  // _animation is kept and the handle cleared, which is what OnEnable looks for to resume.
  _animationRoutine = {};
}

}  // namespace isle
