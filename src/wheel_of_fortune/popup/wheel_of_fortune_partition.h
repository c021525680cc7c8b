// One partition of the wheel: a slice of the disc in its currency's colour with the reward on it,
// rotated into its place around the hub. It dims while another partition won and flashes when it won.
#pragma once

#include "engine/base/decimal.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "src/economy/currencies/currency.h"
#include "src/economy/currencies/views/currency_asset_settings.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

namespace isle {

class CurrencyAnimationSource;
class CurrencyView;
class LumoText;

class WheelOfFortunePartition : public engine::Component {
 public:
  static constexpr float HighlightFlashDuration = 0.25f;

  struct Parts {
    engine::Image* background = nullptr;  // the disc, filled radially to one slice
    engine::Image* fadeOverlay = nullptr;
    engine::Image* highlightOverlay = nullptr;
    engine::GameObject* shine = nullptr;
    CurrencyView* currencyView = nullptr;
    engine::RectTransform* particleAnchor = nullptr;
    engine::GameObject* textBadge = nullptr;
    LumoText* textBadgeText = nullptr;
    // Where the won currencies start their flight (keyed by the partition's transform).
    CurrencyAnimationSource* animationSource = nullptr;
  };
  void SetParts(Parts parts) { _parts = parts; }
  const Parts& GetParts() const { return _parts; }

  // sliceDegrees: the angle of one partition; rotationDegrees: where this one sits.
  void Initialize(const Currency& reward, const engine::Decimal& xpMultiplier, float sliceDegrees,
                  float rotationDegrees);
  void Deinitialize();
  const Currency& Reward() const { return _reward; }
  bool IsHighlighting() const { return _highlighting; }
  engine::RectTransform* ParticlePosition() const { return _parts.particleAnchor; }

  void SetNeutral();
  void SetDisabled();
  void SetHighlight();
  void StartCollectAnimation();
  void Fade(float amount);

 protected:
  void OnDestroy() override;

 private:
  void StartHighlight(int flashes, bool followUp);
  void StopHighlight();
  engine::Routine HighlightRoutine(int flashes, bool followUp);

  Parts _parts;
  Currency _reward = Currency::Invalid;
  WheelOfFortuneColorScheme _colors;
  engine::Routine _highlight;
  bool _highlighting = false;
};

}  // namespace isle
