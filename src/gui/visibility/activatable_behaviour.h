// The base of views that work only while they are both wanted and present (timer views, tabs, the
// watch-video button): the owner's wish to show is remembered, and the subclass's start and stop work
// runs when that wish meets the object's being active in the scene.
#pragma once

#include "engine/core/component.h"

namespace isle {

class ActivatableBehaviour : public engine::Component {
 public:
  // Starts the work at once when the object is active and CanShow allows it; a repeat does nothing.
  void Show();
  // Stops the work, also when it never started: HideInternal must be safe without ShowInternal.
  void Hide();

  bool IsShowing() const { return _isShowing; }

 protected:
  // Asked by Show only; the work resumes on activation whatever it says then.
  virtual bool CanShow() const { return true; }
  virtual void ShowInternal() = 0;
  virtual void HideInternal() = 0;

  void OnEnable() override;
  void OnDisable() override;

 private:
  bool _isShowing = false;
};

}  // namespace isle
