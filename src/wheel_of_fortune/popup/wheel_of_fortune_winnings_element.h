// One line of the wheel's winnings: a currency won while the popup is open, counted up as its flying
// icons land, with the multiplier popping up over the icon when an icon brings more than its face.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/event.h"
#include "engine/base/vector.h"
#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "src/gui/hud/pling.h"

namespace isle {

class CurrencyAnimationTarget;
class CurrencyView;
class FlyingObjectData;

class WheelOfFortuneWinningsElement : public engine::Component {
 public:
  struct Parts {
    CurrencyView* currencyView = nullptr;
    CurrencyAnimationTarget* target = nullptr;
    PlingManager::PlingTemplate plingTemplate;
    // From the icon's middle: beside it, so that the multiplier rises clear of the amount.
    engine::Vector3 plingOffset;
  };
  void SetParts(Parts parts) { _parts = std::move(parts); }

  // Starts at nothing: the amount comes with the icons.
  void Initialize(const std::string& currencyName);
  const std::string& CurrencyName() const { return _currencyName; }
  std::int64_t ShownAmount() const { return _shownAmount; }
  CurrencyAnimationTarget* Target() const { return _parts.target; }

 protected:
  void OnDestroy() override;

 private:
  void Unsubscribe();
  void OnArrived(const FlyingObjectData& data);

  Parts _parts;
  std::string _currencyName;
  std::int64_t _shownAmount = 0;
  // The target is on a child, which may go first.
  engine::ObjectRef<CurrencyAnimationTarget> _subscribedTarget;
  engine::EventHandle _arrivedHandle = 0;
};

}  // namespace isle
