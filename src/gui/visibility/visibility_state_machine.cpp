/*
 * Moves a view between hidden and shown, through an animation when one is set. Show and Hide pick
 * a path by the current state; the paths end in SetShowing or SetHidden, called directly or from
 * the animation's finished event, and both report through SetVisibilityState. Callbacks and
 * deactivation can come back in the middle of a change, so the state is stored first and read
 * again afterwards.
 */
#include "src/gui/visibility/visibility_state_machine.h"

#include "engine/core/game_object.h"
#include "src/gui/visibility/i_show_tweener.h"
#include "src/gui/visibility/show_tweener.h"

namespace isle {

VisibilityStateMachine::VisibilityStateMachine() = default;
VisibilityStateMachine::~VisibilityStateMachine() = default;

void VisibilityStateMachine::SetTweener(IShowTweener* tweener) {
  // The handle belongs to the old animation's event, so it is given back before the pointer
  // changes and before an old wrapper may be destroyed.
  Unsubscribe();
  _tweener = tweener;
  if (_ownedTweener != nullptr && _ownedTweener.get() != tweener) _ownedTweener.reset();
  if (_created) Subscribe();
}

void VisibilityStateMachine::SetShowAnimation(Tweener* tweener) {
  if (tweener == nullptr) {
    SetTweener(nullptr);
    return;
  }
  auto wrapper = std::make_unique<ShowTweener>(tweener);
  IShowTweener* shown = wrapper.get();
  // The old wrapper goes only after the machine has left its event.
  std::unique_ptr<ShowTweener> old = std::move(_ownedTweener);
  // SetTweener finds this same pointer in _ownedTweener and so keeps the wrapper; given another
  // animation later, it drops it.
  _ownedTweener = std::move(wrapper);
  SetTweener(shown);
}

// A machine never shown or hidden counts as hidden here and as shown in Hide, so its first call
// takes the full path.
void VisibilityStateMachine::Show() {
  switch (_visibilityState) {
    case VisibilityStatus::None:
    case VisibilityStatus::Hidden:
      // Active first, so that the animation can run.
      gameObject()->SetActive(true);
      if (_tweener == nullptr) {
        SetShowing();
        return;
      }
      SetVisibilityState(VisibilityStatus::AnimatingToShow);
      _tweener->Stop();
      _tweener->ResetToStart();
      _tweener->PlayForward();
      return;
    case VisibilityStatus::AnimatingToHide:
      SetShowing();
      return;
    case VisibilityStatus::AnimatingToShow:
    case VisibilityStatus::Showing:
      return;
  }
}

void VisibilityStateMachine::Hide() {
  switch (_visibilityState) {
    case VisibilityStatus::None:
    case VisibilityStatus::Showing:
      if (_tweener == nullptr) {
        SetHidden();
        return;
      }
      SetVisibilityState(VisibilityStatus::AnimatingToHide);
      _tweener->Stop();
      _tweener->ResetToEnd();
      _tweener->PlayReverse();
      return;
    case VisibilityStatus::AnimatingToShow:
      SetHidden();
      return;
    case VisibilityStatus::Hidden:
    case VisibilityStatus::AnimatingToHide:
      return;
  }
}

void VisibilityStateMachine::Toggle(bool isVisible, bool instant) {
  if (isVisible && instant) {
    ShowInstant();
  } else if (isVisible) {
    Show();
  } else if (instant) {
    HideInstant();
  } else {
    Hide();
  }
}

void VisibilityStateMachine::Awake() {
  _created = true;
  Subscribe();
}

void VisibilityStateMachine::OnDestroy() {
  Unsubscribe();
  _created = false;
}

void VisibilityStateMachine::OnDisable() { SetHidden(); }

void VisibilityStateMachine::SetVisibilityState(VisibilityStatus state) {
  if (state == _visibilityState) return;
  _visibilityState = state;
  OnStateChanged(state);
  // Read again: the subclass may have moved the state on from its callback.
  VisibilityStateChangedEvent.Fire(_visibilityState);
}

void VisibilityStateMachine::SetShowing() {
  if (_tweener != nullptr) {
    _tweener->Stop();
    _tweener->ResetToEnd();
  }
  gameObject()->SetActive(true);
  SetVisibilityState(VisibilityStatus::Showing);
  if (_visibilityState == VisibilityStatus::Showing) OnShown();
}

void VisibilityStateMachine::SetHidden() {
  if (_tweener != nullptr) {
    _tweener->Stop();
    _tweener->ResetToStart();
  }
  // Stored before the object is switched off: deactivation runs OnDisable, which comes back here,
  // finds the state already Hidden and raises no second event.
  SetVisibilityState(VisibilityStatus::Hidden);
  // A callback or listener that showed the view again has the last word; going on would switch off
  // a view that is shown.
  if (_visibilityState != VisibilityStatus::Hidden) return;
  gameObject()->SetActive(false);
  OnHidden();
}

void VisibilityStateMachine::OnTweenerFinishedPlaying(bool reversed) {
  if (reversed) {
    SetHidden();
  } else {
    SetShowing();
  }
}

void VisibilityStateMachine::Subscribe() {
  // A handle of zero means not subscribed. SetTweener and Awake may both come here, yet the
  // finished event is heard once.
  if (_tweener == nullptr || _tweenerHandle != 0) return;
  _tweenerHandle = _tweener->FinishedPlayingEvent().Add([this](bool reversed) { OnTweenerFinishedPlaying(reversed); });
}

void VisibilityStateMachine::Unsubscribe() {
  if (_tweener != nullptr && _tweenerHandle != 0) _tweener->FinishedPlayingEvent().Remove(_tweenerHandle);
  _tweenerHandle = 0;
}

}  // namespace isle
