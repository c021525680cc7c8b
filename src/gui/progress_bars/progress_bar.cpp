/*
 * Turns requested values into fill fractions and label texts for the two kinds of bar. A direct
 * set stops any running animation, then records and draws the value. An animated one fixes its
 * start and target and gives the base class a callback, which stores the current value on each
 * call before drawing it. The stored value is where the next animation starts, even if the last
 * one was cut short. ProgressBarWithText takes the same path with whole amounts and derives both
 * the fraction and the label from them.
 */
#include "src/gui/progress_bars/progress_bar.h"

#include <algorithm>
#include <cmath>

#include "engine/base/time_span.h"
#include "src/gui/number_texts/amount_interpolation.h"
#include "src/gui/text/lumo_text.h"
#include "src/services/localization/localization.h"

namespace isle {

void ProgressBar::SetProgress(float progressPercentage, std::optional<float> backgroundPercentage) {
  // Stopped first, or a running animation would draw over this value on its next step.
  StopAnimateProgress();
  _currentPercentage = progressPercentage;
  SetFillAmount(progressPercentage, backgroundPercentage.value_or(progressPercentage));
}

void ProgressBar::AnimateProgress(float toPercentage, std::optional<float> backgroundPercentage,
                                  std::optional<AnimationSfxSettings> sfxSettings,
                                  AnimationProgressCallback animationProgressCallback) {
  // A fixed copy, because the callback overwrites _currentPercentage on each step. From 0.2 to
  // 0.7, a lerp of 0.5 gives 0.2 + 0.5 * 0.5 = 0.45.
  const float from = _currentPercentage;
  const float background = backgroundPercentage.value_or(toPercentage);
  BaseProgressBar::AnimateProgress(
      from, toPercentage, std::move(sfxSettings),
      [this, from, toPercentage, background, callback = std::move(animationProgressCallback)](float lerp, bool finished) {
        // The end shows exactly the target, not a sum that rounding may leave short of it.
        const float p = finished ? toPercentage : from + std::clamp(lerp, 0.0f, 1.0f) * (toPercentage - from);
        _currentPercentage = p;
        SetFillAmount(p, background);
        // Called last, so the caller's function already sees the new CurrentPercentage.
        if (callback) callback(lerp, finished);
      });
}

float ProgressBarWithText::Fraction(std::int64_t current, std::int64_t max) {
  // Tested before dividing: 0 / 0 would be NaN, which std::clamp passes through.
  if (max <= 0) return 1;
  const float fraction = static_cast<float>(current) / static_cast<float>(max);
  return std::clamp(fraction, 0.0f, 1.0f);
}

void ProgressBarWithText::SetProgress(std::int64_t current, std::int64_t max, std::optional<float> backgroundPercentage) {
  StopAnimateProgress();
  _currentPercentage = Fraction(current, max);
  SetFillAmount(_currentPercentage, backgroundPercentage.value_or(_currentPercentage));
  _currentAmount = current;
  UpdateLabel(current, max);
}

void ProgressBarWithText::AnimateProgress(std::int64_t toAmount, std::int64_t max,
                                          std::optional<float> backgroundPercentage,
                                          std::optional<AnimationSfxSettings> sfxSettings) {
  const std::int64_t fromAmount = _currentAmount;
  // The start is measured against the new maximum. A bar at 30 of 120 that animates with a maximum
  // of 60 starts at 0.5, not at 0.25.
  const float from = Fraction(fromAmount, max);
  const float to = Fraction(toAmount, max);
  const float background = backgroundPercentage.value_or(to);
  BaseProgressBar::AnimateProgress(from, to, std::move(sfxSettings),
                                   [this, from, to, background, fromAmount, toAmount, max](float lerp, bool finished) {
                                     const float p = finished ? to : from + std::clamp(lerp, 0.0f, 1.0f) * (to - from);
                                     _currentPercentage = p;
                                     SetFillAmount(p, background);
                                     // Interpolated between the whole amounts rather than computed
                                     // from p, since a float holds only 24 significant bits.
                                     _currentAmount = finished ? toAmount : LerpAmount(fromAmount, toAmount, lerp);
                                     UpdateLabel(_currentAmount, max);
                                   });
}

void ProgressBarWithText::UpdateLabel(std::int64_t current, std::int64_t max) {
  if (_label == nullptr) return;
  // The difference saturates: a label never wraps around for amounts at the 64-bit limits.
  const auto remaining = [&] {
    std::int64_t left = 0;
    if (__builtin_sub_overflow(max, current, &left)) left = max > current ? INT64_MAX : 0;
    return std::max<std::int64_t>(left, 0);
  };
  // The full text takes precedence over each format; with an empty key a full bar falls through to
  // its format.
  if (current >= max && !_fullLocalizationKey.empty()) {
    _label->SetLocalizedString(Localization::Key(_fullLocalizationKey));
    return;
  }
  switch (_textFormat) {
    case TextFormat::ShowCurrentAndMax:
      _label->SetLocalizedString(
          Localization::Format(Localization::Literal("{0}/{1}"), {Localization::Integer(current), Localization::Integer(max)}));
      return;
    case TextFormat::ShowTimer: {
      // Amounts count as seconds here, at ten million ticks each. The cap keeps the multiplication
      // below within the range of TimeSpan.
      const std::int64_t seconds = std::min<std::int64_t>(remaining(), engine::TimeSpan::MaxValue.Ticks() / 10'000'000 - 1);
      _label->SetLocalizedString(
          Localization::TimeSpan(engine::TimeSpan::FromTicks(seconds * 10'000'000), false, TimeSpanFormatting::TwoParts));
      return;
    }
    case TextFormat::ShowRemaining:
    // A value outside the enum still gets a label, the remaining amount.
    default:
      _label->SetLocalizedString(Localization::Format("amount_remaining", {Localization::Integer(remaining())}));
      return;
  }
}

}  // namespace isle
