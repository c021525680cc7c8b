// What a heads-up display region needs of a flying-currency destination inside it: whether an icon
// is on its way there, so the region must show, and a signal when that changes.
#pragma once

#include "engine/base/event.h"

namespace isle {

class ICurrencyAnimationTarget {
 public:
  virtual bool ShouldBeVisible() const = 0;
  virtual engine::Event<>& VisibilityChangedEvent() = 0;

 protected:
  ~ICurrencyAnimationTarget() = default;
};

}  // namespace isle
