// What makes an SDK's screen behave as a phone's own dialog: while it is up it holds the device's input
// in any scene (the splash and loading scenes have no event system of the game's), its own event system
// reads the device, nothing of the game beneath sees a touch or a key, and the back key (Escape) closes
// it where it has a close.
#pragma once

#include <functional>

#include "engine/core/component.h"

namespace sdk::overlay {

class SystemScreen : public engine::Component {
 public:
  // What the back key does on this screen while it is the top one; unset, the key does nothing.
  void SetBack(std::function<void()> back) { _back = std::move(back); }
  // The screen above all others, whose event system reads the device now.
  bool IsTop() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  std::function<void()> _back;
  bool _holding = false;
};

}  // namespace sdk::overlay
