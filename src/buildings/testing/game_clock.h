// The game's clocks on a trusted clock that a test drives, with a loop for routines.
#pragma once

#include <memory>

#include "src/foundations/testing/fake_trusted_clock.h"
#include "src/foundations/timing/timing.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle::testing {

class GameClock {
 public:
  GameClock() {
    trusted.Start();
    _timing = std::make_unique<Timing>(_branch, trusted.clock());
  }

  const Timing& timing() const { return *_timing; }
  // One frame of that many seconds of play.
  void Play(double seconds) { trusted.Play(seconds); }
  // The game is saved, closed for that long and started again.
  void Restart(double awaySeconds) {
    _timing->Serialize();
    trusted.Reset();
    trusted.Away(awaySeconds);
    trusted.Start();
    _timing = std::make_unique<Timing>(_branch, trusted.clock());
  }

  FakeTrustedClock trusted;

 private:
  StorageDictionary _branch;
  std::unique_ptr<Timing> _timing;
};

}  // namespace isle::testing
