/*
 * Adds up what flying icons bring to one winnings line. Initialize zeroes the line and subscribes
 * to its target; from then on each landing runs OnArrived, which adds the value and redraws the
 * amount. Unsubscribe ends this, on destruction or before a new start.
 */
#include "src/wheel_of_fortune/popup/wheel_of_fortune_winnings_element.h"

#include "engine/core/transform.h"
#include "src/gui/currency_views/currency_views.h"
#include "src/gui/hud/currency_animation_target.h"
#include "src/gui/hud/flying_object_data.h"

namespace isle {

void WheelOfFortuneWinningsElement::Initialize(const std::string& currencyName) {
  // Otherwise a second Initialize would leave two handlers on the target and each icon would count
  // twice.
  Unsubscribe();
  _currencyName = currencyName;
  _shownAmount = 0;
  if (_parts.currencyView != nullptr) _parts.currencyView->Initialize(_currencyName, 0);
  if (_parts.target != nullptr) {
    // Kept apart from the parts, so that the handle goes back to the target it came from even if
    // SetParts changes them.
    _subscribedTarget = _parts.target;
    _arrivedHandle =
        _parts.target->FlyingCurrencyFinishedPlayingEvent.Add([this](const FlyingObjectData& data) { OnArrived(data); });
  }
}

void WheelOfFortuneWinningsElement::OnArrived(const FlyingObjectData& data) {
  _shownAmount += data.Value();
  if (_parts.currencyView != nullptr) _parts.currencyView->Initialize(_currencyName, _shownAmount);
  const auto* currency = dynamic_cast<const FlyingCurrencyData*>(&data);
  // Other flying objects, and a multiplier of exactly one, are counted above but show no pling.
  if (currency == nullptr || !(currency->Multiplier() > engine::Decimal::One) || !_parts.plingTemplate) return;
  const engine::Decimal multiplier = currency->Multiplier();
  PlingManager::ShowPling(_parts.plingTemplate, PlingType::Text, *transform(), _parts.target->transform()->TransformPoint(_parts.plingOffset),
                          [&multiplier](PlingComponent& component) {
                            if (auto* text = dynamic_cast<TextPling*>(&component)) {
                              text->Initialize(multiplier, TextStyleType::None);
                            }
                          });
}

void WheelOfFortuneWinningsElement::Unsubscribe() {
  if (_subscribedTarget) _subscribedTarget->FlyingCurrencyFinishedPlayingEvent.Remove(_arrivedHandle);
  _subscribedTarget = nullptr;
  _arrivedHandle = 0;
}

void WheelOfFortuneWinningsElement::OnDestroy() { Unsubscribe(); }

}  // namespace isle
