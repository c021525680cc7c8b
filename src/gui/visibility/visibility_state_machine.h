// The base of views that animate in and out (tooltips, heads-up display regions, icons, balloons):
// a five-valued state, the object switched on and off at the right moments, OnShown and OnHidden at
// the end of each path, and an event on every change. Without a show animation every change is
// instant. Reversing a running animation jumps straight to the opposite end state.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/base/event.h"
#include "engine/core/component.h"

namespace isle {

class IShowTweener;
class ShowTweener;
class Tweener;

class VisibilityStateMachine : public engine::Component {
 public:
  VisibilityStateMachine();
  ~VisibilityStateMachine() override;

  enum class VisibilityStatus : std::int32_t {
    None = 0,  // never shown or hidden since creation
    Hidden = 1,
    AnimatingToShow = 2,
    Showing = 3,
    AnimatingToHide = 4,
  };

  // The show animation, set by the builder; it must outlive this component. None: instant changes.
  // Followed from creation (Awake) to OnDestroy.
  void SetTweener(IShowTweener* tweener);
  // The same with the in-house tweener (on this object or under it), which the machine wraps.
  void SetShowAnimation(Tweener* tweener);

  void Show();
  void ShowInstant() { SetShowing(); }
  void Hide();
  void HideInstant() { SetHidden(); }
  void Toggle(bool isVisible, bool instant);

  VisibilityStatus VisibilityState() const { return _visibilityState; }
  // During the show animation and while shown.
  bool IsVisible() const {
    return _visibilityState == VisibilityStatus::AnimatingToShow || _visibilityState == VisibilityStatus::Showing;
  }

  engine::Event<VisibilityStatus> VisibilityStateChangedEvent;

 protected:
  // A subclass that replaces these calls them first.
  void Awake() override;
  void OnDestroy() override;
  // Hides instantly; a subclass that replaces it calls it.
  void OnDisable() override;
  virtual void OnStateChanged(VisibilityStatus /*status*/) {}
  virtual void OnShown() {}
  // May run twice for one hide (the object's deactivation hides again): keep it repeatable.
  virtual void OnHidden() {}

 private:
  void SetVisibilityState(VisibilityStatus state);
  void SetShowing();
  void SetHidden();
  void OnTweenerFinishedPlaying(bool reversed);
  void Subscribe();
  void Unsubscribe();

  IShowTweener* _tweener = nullptr;
  // The wrapper of a tweener given to SetShowAnimation.
  std::unique_ptr<ShowTweener> _ownedTweener;
  engine::EventHandle _tweenerHandle = 0;
  // Between Awake and OnDestroy: the engine pairs the two, so a machine never woken never subscribes.
  bool _created = false;
  VisibilityStatus _visibilityState = VisibilityStatus::None;
};

}  // namespace isle
