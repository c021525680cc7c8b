// A show animation for tests of views that animate in and out: it plays only until the test says
// it finished.
#pragma once

#include <string>

#include "engine/base/event.h"
#include "src/gui/visibility/i_show_tweener.h"

namespace isle::testing {

class ScriptedShowTweener : public IShowTweener {
 public:
  void Stop() override { playing = false; }
  void ResetToStart() override { at = "start"; }
  void ResetToEnd() override { at = "end"; }
  void PlayForward() override { Play(false); }
  void PlayReverse() override { Play(true); }
  engine::Event<bool>& FinishedPlayingEvent() override { return finished; }

  void Finish() {
    playing = false;
    at = reversed ? "start" : "end";
    finished.Fire(reversed);
  }

  bool playing = false;
  bool reversed = false;
  std::string at = "start";
  engine::Event<bool> finished;

 private:
  void Play(bool inReverse) {
    playing = true;
    reversed = inReverse;
  }
};

}  // namespace isle::testing
