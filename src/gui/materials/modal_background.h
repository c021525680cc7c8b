// The dimmed layer behind dialogs: fades in with its tweener, fades out by playing it in reverse,
// and switches its object off once faded out. It starts switched off.
#pragma once

#include "engine/base/event.h"
#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "src/foundations/tweener/tweener.h"

namespace isle {

class Tweener;

class ModalBackground : public engine::Component {
 public:
  // Scene data, set by the builder before the object wakes.
  void SetShowTweener(Tweener* tweener) { _showTweener = tweener; }

  // Does nothing while shown or fading in; a fade-out is turned into a fade-in from the start.
  void Show();
  // Only while active: fades out from the end.
  void Hide();
  void Toggle(bool show);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnTweenerFinished(Tweener& tweener);

  engine::ObjectRef<Tweener> _showTweener;
  engine::EventHandle _finishedHandle = 0;
};

}  // namespace isle
