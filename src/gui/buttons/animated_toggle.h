// An on/off switch whose tweener's end is the on look, with a label for each state.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object_ref.h"

namespace isle {

class LumoText;
class Tweener;

class AnimatedToggle : public engine::Component {
 public:
  // Scene data, set by the builder.
  void SetParts(Tweener* tweener, LumoText* onText, LumoText* offText);

  void Toggle(bool active, bool animated);
  // Plays to the new state; the state it already has does nothing at all.
  void ToggleAnimated(bool active);
  void ToggleInstant(bool active);
  bool isActive() const { return _isActive; }

 private:
  void ShowLabels();

  engine::ObjectRef<Tweener> _tweener;
  engine::ObjectRef<LumoText> _onText;
  engine::ObjectRef<LumoText> _offText;
  bool _isActive = false;
};

}  // namespace isle
