/*
 * Draws one slice of the wheel and plays its flashes. Initialize binds a reward, shapes three
 * images into the same slice and ends in the neutral look. SetNeutral, SetDisabled and
 * SetHighlight then switch between looks, and Fade lays black over the slice. Flashes run as a
 * single coroutine held in _highlight, so starting a new one or going back to a plain look stops
 * the old one. Deinitialize unbinds the reward, after which the same object can be initialized
 * again.
 */
#include "src/wheel_of_fortune/popup/wheel_of_fortune_partition.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/citylife/asset_collections/views/currency_sprite_asset_collection.h"
#include "src/citylife/audio/audio_manager.h"
#include "src/gui/currency_views/currency_views.h"
#include "src/gui/hud/currency_animation_target.h"
#include "src/gui/text/lumo_text.h"
#include "src/services/localization/localization.h"

namespace isle {

namespace {
void Show(engine::Image* image, bool shown) {
  if (image != nullptr) image->gameObject()->SetActive(shown);
}
void Tint(engine::Image* image, engine::Color color) {
  if (image != nullptr) image->SetColor(color);
}
// Cuts a full disc down to one slice. With slices of 45 degrees the fill is 0.125 and the image is
// turned by 22.5, so the slice reaches 22.5 degrees to either side of the top.
void FillSlice(engine::Image* image, float sliceDegrees) {
  if (image == nullptr) return;
  image->SetType(engine::Image::Type::Filled);
  image->SetFillMethod(engine::Image::FillMethod::Radial360);
  image->SetFillOrigin(static_cast<int>(engine::Image::Origin360::Top));
  image->SetFillClockwise(true);
  image->SetFillAmount(sliceDegrees / 360.0f);
  // The slice runs clockwise from the top: turned back by half, it is centred on the top.
  image->rectTransform()->transform()->SetLocalEulerAngles({0, 0, sliceDegrees / 2});
}
}  // namespace

void WheelOfFortunePartition::Initialize(const Currency& reward, const engine::Decimal& xpMultiplier,
                                         float sliceDegrees, float rotationDegrees) {
  _reward = reward;
  // Without settings for the currency, _colors keeps its previous value, which on a reused
  // partition comes from the reward before.
  if (auto settings = CurrencySpriteAssetCollection::GetAsset(reward)) _colors = settings->WheelOfFortuneColorScheme();
  GetComponent<engine::RectTransform>()->transform()->SetLocalEulerAngles({0, 0, rotationDegrees});
  FillSlice(_parts.background, sliceDegrees);
  FillSlice(_parts.fadeOverlay, sliceDegrees);
  FillSlice(_parts.highlightOverlay, sliceDegrees);
  if (_parts.currencyView != nullptr) _parts.currencyView->Initialize(reward);
  if (_parts.animationSource != nullptr) _parts.animationSource->Initialize(transform());
  // Both conditions must hold: an XP reward at a multiplier of exactly 1 shows no badge.
  const bool badge = xpMultiplier > engine::Decimal::One && reward.ToCurrencyType() == CurrencyType::XP;
  if (_parts.textBadge != nullptr) _parts.textBadge->SetActive(badge);
  if (badge && _parts.textBadgeText != nullptr) {
    _parts.textBadgeText->SetLocalizedString(Localization::Literal("x" + xpMultiplier.ToString()));
  }
  SetNeutral();
}

void WheelOfFortunePartition::Deinitialize() {
  StopHighlight();
  if (_parts.animationSource != nullptr) _parts.animationSource->Deinitialize();
  // With an invalid reward SetHighlight plays no sound and StartCollectAnimation leaves the
  // currency view alone.
  _reward = Currency::Invalid;
}

void WheelOfFortunePartition::SetNeutral() {
  StopHighlight();
  Tint(_parts.background, _colors.Normal);
  Show(_parts.fadeOverlay, false);
  if (_parts.shine != nullptr) _parts.shine->SetActive(false);
}

void WheelOfFortunePartition::SetDisabled() {
  StopHighlight();
  Tint(_parts.background, _colors.Normal);
  Show(_parts.fadeOverlay, true);
  Tint(_parts.fadeOverlay, engine::Color{0, 0, 0, 0.5f});
  if (_parts.shine != nullptr) _parts.shine->SetActive(false);
}

void WheelOfFortunePartition::SetHighlight() {
  Tint(_parts.background, _colors.Highlight);
  Show(_parts.fadeOverlay, false);
  if (_reward.IsValid()) AudioManager::PlayClip(Clip::RewardPling);
  StartHighlight(1, true);
}

void WheelOfFortunePartition::StartCollectAnimation() {
  if (_reward.IsValid() && _parts.currencyView != nullptr) _parts.currencyView->Initialize(_reward.Name(), 0);
  if (_parts.shine != nullptr) _parts.shine->SetActive(false);
  // Three flashes of 0.25 seconds last about 0.75 seconds. Callers can wait for them through
  // IsHighlighting, and the shine stays off afterwards.
  StartHighlight(3, false);
}

// An amount of 0 leaves the overlay active but clear; SetNeutral or SetHighlight is what hides it
// again.
void WheelOfFortunePartition::Fade(float amount) {
  Show(_parts.fadeOverlay, true);
  Tint(_parts.fadeOverlay, engine::Color{0, 0, 0, std::clamp(amount, 0.0f, 1.0f)});
}

void WheelOfFortunePartition::StartHighlight(int flashes, bool followUp) {
  StopHighlight();
  _highlighting = true;
  // Flashes go on while the object is hidden, so the routine is stepped only while active.
  if (!gameObject()->activeInHierarchy()) {
    // Cleared so that a caller polling IsHighlighting does not wait for flashes that never run.
    // The shine comes on at once, giving the same end look.
    _highlighting = false;
    if (followUp && _parts.shine != nullptr) _parts.shine->SetActive(true);
    return;
  }
  _highlight = HighlightRoutine(flashes, followUp);
  StartCoroutine(_highlight);
}

void WheelOfFortunePartition::StopHighlight() {
  if (!_highlight.IsEmpty()) StopCoroutine(_highlight);
  _highlight = engine::Routine();
  _highlighting = false;
  // A routine stopped midway never reaches its own line that hides the overlay, so it is hidden
  // here.
  Show(_parts.highlightOverlay, false);
}

engine::Routine WheelOfFortunePartition::HighlightRoutine(int flashes, bool followUp) {
  Show(_parts.highlightOverlay, true);
  for (int flash = 0; flash < flashes; ++flash) {
    // Unscaled time keeps the flash running at the same speed whatever the game's time scale.
    for (float elapsed = 0; elapsed < HighlightFlashDuration; elapsed += engine::Time::unscaledDeltaTime()) {
      // Up and down once per flash.
      const float t = elapsed / HighlightFlashDuration;
      // Alpha is 0.5 at a quarter of the flash, 1 at the middle and 0.5 again at three quarters.
      Tint(_parts.highlightOverlay, engine::Color{0.5f, 0.5f, 0.5f, std::clamp(1.0f - std::abs(2 * t - 1), 0.0f, 1.0f)});
      co_yield nullptr;
    }
  }
  if (followUp && _parts.shine != nullptr) _parts.shine->SetActive(true);
  Show(_parts.highlightOverlay, false);
  _highlighting = false;
  _highlight = engine::Routine();
}

void WheelOfFortunePartition::OnDestroy() { StopHighlight(); }

}  // namespace isle
