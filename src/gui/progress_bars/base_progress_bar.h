// Every progress display of the game: a fill showing a fraction from 0 to 1, optionally a lighter
// background fill behind it that already shows where the bar is going, and texts styled with the
// bar. It jumps to a value or animates towards one on game time, at a speed proportional to the
// distance, with an optional looping sound. ProgressBar animates fractions, ProgressBarWithText
// amounts out of a maximum with a label.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/event.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "src/citylife/audio/clip.h"
#include "src/gui/progress_bars/progress_bar_type.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace isle {

class ISfxLoopSettings;
class LumoText;
class ProgressBarStyleSettings;

class BaseProgressBar : public engine::Component {
 public:
  enum class BarType : std::int32_t { MaskFill = 0, TransformAnchor = 1 };

  // A looping sound played while a bar fills.
  class AnimationSfxSettings {
   public:
    AnimationSfxSettings(isle::Clip clip, std::shared_ptr<const ISfxLoopSettings> loopSettings)
        : _clip(clip), _loopSettings(std::move(loopSettings)) {}
    isle::Clip Clip() const { return _clip; }
    const ISfxLoopSettings& SfxLoopSettings() const;

   private:
    isle::Clip _clip;
    std::shared_ptr<const ISfxLoopSettings> _loopSettings;
  };

  // (lerp, isFinished): lerp runs from 0 to 1; the last call is (1, true).
  using AnimationProgressCallback = std::function<void(float, bool)>;

  struct Parts {
    engine::Image* backgroundImage = nullptr;
    engine::Image* fillMask = nullptr;
    engine::Image* fillImage = nullptr;
    engine::RectTransform* fillMaskTransform = nullptr;
    engine::Image* backgroundFillMask = nullptr;
    engine::Image* backgroundFillImage = nullptr;
    engine::RectTransform* backgroundFillMaskTransform = nullptr;
  };

  // Scene data, set by the builder.
  void SetParts(const Parts& parts) { _parts = parts; }
  void SetBarType(BarType type) { _barType = type; }
  BarType barType() const { return _barType; }
  // Seconds per whole bar.
  void SetAnimationSpeed(float secondsPerBar) { _animationSpeed = secondsPerBar; }
  void SetTextElements(std::vector<LumoText*> texts) { _textElements = std::move(texts); }

  // None and an unknown type change nothing.
  void ApplyStyle(ProgressBarType progressBarType);
  void ApplyStyle(const std::shared_ptr<const ProgressBarStyleSettings>& settings);

  bool IsAnimating() const { return _animation != nullptr; }

  // Raised with the foreground fraction every time the fills are drawn.
  engine::Event<float> AnimationPercentageShownEvent;

 protected:
  void OnEnable() override;
  void OnDisable() override;

  // Draws what it is given, unclamped.
  void SetFillAmount(float progressPercentage, float backgroundPercentage);
  void AnimateProgress(float fromPercentage, float toPercentage, std::optional<AnimationSfxSettings> sfxSettings,
                       AnimationProgressCallback callback);
  void StopAnimateProgress();

 private:
  struct ProgressBarAnimation {
    float duration = 0;
    float currentTime = 0;
    std::optional<AnimationSfxSettings> sfxSettings;
    AnimationProgressCallback callback;
    float Progress() const { return currentTime / duration; }
    bool IsFinished() const { return duration <= currentTime; }
  };

  void ApplyFill(engine::Image* mask, engine::RectTransform* maskTransform, float fill);
  void StartRoutine();
  engine::Routine AnimationRoutine();

  Parts _parts;
  std::vector<LumoText*> _textElements;
  BarType _barType = BarType::MaskFill;
  float _animationSpeed = 5;
  std::unique_ptr<ProgressBarAnimation> _animation;
  engine::Coroutine _animationRoutine;
  std::uint32_t _routineToken = 0;
};

}  // namespace isle
