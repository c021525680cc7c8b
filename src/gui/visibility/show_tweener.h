// The show animation of a visibility state machine played by the in-house tweener: forward to show,
// in reverse to hide. A tweener that is gone plays nothing and never finishes.
#pragma once

#include "engine/base/event.h"
#include "engine/core/object_ref.h"
#include "src/gui/visibility/i_show_tweener.h"

namespace isle {

class Tweener;

class ShowTweener final : public IShowTweener {
 public:
  explicit ShowTweener(Tweener* tweener);
  ~ShowTweener() override;
  ShowTweener(const ShowTweener&) = delete;
  ShowTweener& operator=(const ShowTweener&) = delete;

  void Stop() override;
  void ResetToStart() override;
  void ResetToEnd() override;
  void PlayForward() override;
  void PlayReverse() override;
  engine::Event<bool>& FinishedPlayingEvent() override { return _finished; }

  Tweener* tweener() const { return _tweener.get(); }

 private:
  engine::ObjectRef<Tweener> _tweener;
  engine::EventHandle _handle = 0;
  engine::Event<bool> _finished;
};

}  // namespace isle
