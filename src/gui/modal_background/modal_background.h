// The dimming picture behind whatever asks the player to look only at it.
#pragma once

#include "engine/core/component.h"

namespace isle {

class ModalBackground : public engine::Component {
 public:
  // Scene data: the object that dims; the component itself stays on so it can show it again.
  void SetBackground(engine::GameObject* background) { _background = background; }

  void Show() { Toggle(true); }
  void Hide() { Toggle(false); }
  void Toggle(bool show);
  bool IsShown() const;

 private:
  engine::GameObject* _background = nullptr;
};

}  // namespace isle
