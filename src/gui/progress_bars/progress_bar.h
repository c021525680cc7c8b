// A bar that shows and animates a fraction.
#pragma once

#include "src/gui/progress_bars/base_progress_bar.h"

namespace isle {

class ProgressBar : public BaseProgressBar {
 public:
  float CurrentPercentage() const { return _currentPercentage; }

  // The background fill shows backgroundPercentage, or the same value when none is given.
  void SetProgress(float progressPercentage, std::optional<float> backgroundPercentage = std::nullopt);
  // From the current value; the background fill jumps to its target (or toPercentage) at once.
  void AnimateProgress(float toPercentage, std::optional<float> backgroundPercentage = std::nullopt,
                       std::optional<AnimationSfxSettings> sfxSettings = std::nullopt,
                       AnimationProgressCallback animationProgressCallback = {});

 private:
  float _currentPercentage = 0;
};

// A bar that shows an amount out of a maximum, with a label: what remains, the amount and the
// maximum, or the remaining seconds as a time span.
class ProgressBarWithText : public BaseProgressBar {
 public:
  enum class TextFormat : std::int32_t { ShowRemaining = 0, ShowCurrentAndMax = 1, ShowTimer = 2 };

  void SetLabel(LumoText* label) { _label = label; }
  void SetTextFormat(TextFormat format) { _textFormat = format; }
  // Shown when the amount reaches the maximum; empty for none.
  void SetFullLocalizationKey(std::string key) { _fullLocalizationKey = std::move(key); }

  float CurrentPercentage() const { return _currentPercentage; }
  std::int64_t CurrentAmount() const { return _currentAmount; }

  void SetProgress(std::int64_t current, std::int64_t max, std::optional<float> backgroundPercentage = std::nullopt);
  void AnimateProgress(std::int64_t toAmount, std::int64_t max, std::optional<float> backgroundPercentage = std::nullopt,
                       std::optional<AnimationSfxSettings> sfxSettings = std::nullopt);

  // Clamped to 0..1; a maximum of 0 or less counts as full.
  static float Fraction(std::int64_t current, std::int64_t max);

 private:
  void UpdateLabel(std::int64_t current, std::int64_t max);

  LumoText* _label = nullptr;
  TextFormat _textFormat = TextFormat::ShowRemaining;
  std::string _fullLocalizationKey;
  float _currentPercentage = 0;
  std::int64_t _currentAmount = 0;
};

}  // namespace isle
