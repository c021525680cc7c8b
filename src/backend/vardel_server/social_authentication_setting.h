// The player's social sign-in switch as the backend's objects see it: the device settings sit above
// them, so they are handed this face of it.
#pragma once

#include "engine/base/event.h"

namespace isle {

class ISocialAuthenticationSetting {
 public:
  virtual ~ISocialAuthenticationSetting() = default;
  virtual bool SocialAuthenticationAllowed() const = 0;
  // Does nothing when the setting already has the value; a change raises the event.
  virtual void ToggleSocialAuthenticationAllowed(bool on) = 0;

  engine::Event<> SocialAuthenticationChangedEvent;
};

// A switch of its own, for tests and for a run without device settings.
class MemorySocialAuthenticationSetting : public ISocialAuthenticationSetting {
 public:
  explicit MemorySocialAuthenticationSetting(bool on = false) : _on(on) {}
  bool SocialAuthenticationAllowed() const override { return _on; }
  void ToggleSocialAuthenticationAllowed(bool on) override {
    if (_on == on) return;
    _on = on;
    SocialAuthenticationChangedEvent.Fire();
  }

 private:
  bool _on;
};

}  // namespace isle
