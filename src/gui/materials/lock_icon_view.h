// A lock in four states, from locked through unlocking (with a timer) and the unlock animation to
// unlocked, where it is gone.
#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/object_ref.h"

namespace engine {
class GameObject;
}

namespace isle {

class Tweener;

class LockIconView : public engine::Component {
 public:
  enum class LockState : std::int32_t { Locked = 0, Unlocking = 1, UnlockedAnimation = 2, Unlocked = 3 };

  // Scene data, set by the builder; every part may be missing.
  void SetParts(engine::GameObject* root, engine::GameObject* lockedRoot, Tweener* lockTweener,
                engine::GameObject* timerIcon, Tweener* timerTweener, engine::GameObject* unlockAnimationRoot);

  void Show(LockState state, bool animated);
  void Hide();

 private:
  void ResetTweeners();

  engine::ObjectRef<engine::GameObject> _root;
  engine::ObjectRef<engine::GameObject> _lockedRoot;
  engine::ObjectRef<Tweener> _lockTweener;
  engine::ObjectRef<engine::GameObject> _timerIcon;
  engine::ObjectRef<Tweener> _timerTweener;
  engine::ObjectRef<engine::GameObject> _unlockAnimationRoot;
};

}  // namespace isle
