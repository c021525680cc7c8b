// A count on a button (new items, waiting rewards): hidden at zero, smaller from three digits.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "src/gui/text/lumo_text.h"

namespace isle {

class LumoText;

class BadgeView : public engine::Component {
 public:
  // Scene data, set by the builder.
  void SetText(LumoText* text) { _text = text; }

  void SetAmount(int amount) { SetAmount(amount > 0, amount); }
  void SetAmount(bool active, int amount);

 private:
  engine::ObjectRef<LumoText> _text;
};

}  // namespace isle
